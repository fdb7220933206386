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
                week/import | week/import-ics) _filedir dtw ;;
                week/export) _filedir json ;;
                *) _filedir '@(json|csv|ics)' ;;
            esac
            return
            ;;
        --cacert)
            _filedir '@(pem|crt|cer|der)'
            return
            ;;
        --date | --title | --user | --caldav | --alarm | --untitled | --week-of | --from)
            return
            ;;
    esac

    if ((cword == 1)); then
        COMPREPLY=($(compgen -W 'show check export import publish calendars week --help --version' \
            -- "$cur"))
        return
    fi
    if [[ $command == week && cword -eq 2 ]]; then
        COMPREPLY=($(compgen -W 'show export import import-ics count publish --help' -- "$cur"))
        return
    fi

    local options
    case $command/$action in
        show/ | check/) options='--help' ;;
        export/) options='--format --date -o --output --help' ;;
        import/) options='--format --date -o --output --title --fill-gaps --cut --untitled
            --timed-only --caldav --user --cacert --help' ;;
        publish/) options='--caldav --date --user --alarm --cacert --help' ;;
        calendars/) options='--caldav --user --cacert --help' ;;
        week/export | week/import) options='-o --output --format --help' ;;
        week/import-ics) options='--week-of -o --output --title --fill-gaps --cut --untitled
            --timed-only --help' ;;
        week/publish) options='--caldav --from --user --alarm --cacert --help' ;;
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
        week/import-ics) _filedir ics ;;
        week/*) _filedir dtw ;;
    esac
} &&
    complete -F _tdmk tdmk
