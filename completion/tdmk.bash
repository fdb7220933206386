# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion of tdmk: its commands, each command's options, the formats and the
# kinds of file each argument takes (folders always complete).

_tdmk() {
    local cur prev words cword
    _init_completion || return

    local command=${words[1]} action=
    [[ $command == week ]] && action=${words[2]}

    case $prev in
        --format)
            if [[ $command == week ]]; then
                COMPREPLY=($(compgen -W 'json' -- "$cur"))
            else
                COMPREPLY=($(compgen -W 'json csv ics' -- "$cur"))
            fi
            return
            ;;
        -o | --output)
            case $command/$action in
                import/) _filedir dts ;;
                week/import) _filedir dtw ;;
                week/export) _filedir json ;;
                *) _filedir '@(json|csv|ics)' ;;
            esac
            return
            ;;
        --date | --title | --user | --caldav | --alarm)
            return
            ;;
    esac

    if ((cword == 1)); then
        COMPREPLY=($(compgen -W 'show check export import publish calendars week --help --version' \
            -- "$cur"))
        return
    fi
    if [[ $command == week && cword -eq 2 ]]; then
        COMPREPLY=($(compgen -W 'show export import count --help' -- "$cur"))
        return
    fi

    local options
    case $command/$action in
        show/ | check/) options='--help' ;;
        export/) options='--format --date -o --output --help' ;;
        import/) options='--format --date -o --output --title --fill-gaps --caldav --user --help' ;;
        publish/) options='--caldav --date --user --alarm --help' ;;
        calendars/) options='--caldav --user --help' ;;
        week/export | week/import) options='-o --output --format --help' ;;
        week/*) options='--help' ;;
        *) return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    case $command/$action in
        show/) _filedir '@(dts|dtw|dev)' ;;
        check/ | export/ | publish/) _filedir dts ;;
        import/) _filedir '@(json|csv|ics)' ;;
        week/import) _filedir json ;;
        week/*) _filedir dtw ;;
    esac
} &&
    complete -F _tdmk tdmk
