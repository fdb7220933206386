#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tdmk's bash completion offers the commands, each command's own options, the formats and
# only the files of the kind an argument takes.
# Usage: tdmk_completion_test.sh COMPLETION_SCRIPT
set -u
source /usr/share/bash-completion/bash_completion
source "$1"
status=0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" && touch day.dts week.dtw day.json day.csv day.ics notes.txt && mkdir folder

# complete_line "WORDS..." EXPECTED: the completions of the line's last word, sorted.
complete_line() {
  local line=$1 expected=$2
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *' ' ]] && COMP_WORDS+=('')
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  _tdmk tdmk "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)
  if [[ $got != "$expected" ]]; then
    echo "tdmk completion of \"$line\": got \"$got\", expected \"$expected\""
    status=1
  fi
}

complete_line "tdmk " "--help --version calendars check export import publish show week"
complete_line "tdmk we" "week"
complete_line "tdmk week " "--help count export import import-ics publish show"
complete_line "tdmk export day.dts --" "--date --format --help --output"
complete_line "tdmk import day.csv --f" "--fill-gaps --format"
complete_line "tdmk publish day.dts --" "--alarm --cacert --caldav --date --help --user"
complete_line "tdmk calendars --" "--cacert --caldav --help --user"
complete_line "tdmk calendars --caldav " ""
complete_line "tdmk import day.ics --t" "--timed-only --title"
complete_line "tdmk week import-ics " "day.ics folder"
complete_line "tdmk week import-ics day.ics --w" "--week-of"
complete_line "tdmk week import-ics day.ics -o " "folder week.dtw"
complete_line "tdmk week publish week.dtw --" "--alarm --cacert --caldav --from --help --user"
complete_line "tdmk week publish " "folder week.dtw"
complete_line "tdmk export day.dts --format " "csv ics json"
complete_line "tdmk week export week.dtw --format " "json"
complete_line "tdmk check " "day.dts folder"
complete_line "tdmk show " "day.dts folder week.dtw"
complete_line "tdmk import " "day.csv day.ics day.json folder"
complete_line "tdmk import day.csv -o " "day.dts folder"
complete_line "tdmk export day.dts -o " "day.csv day.ics day.json folder"
complete_line "tdmk week count " "folder week.dtw"
complete_line "tdmk week import day.json -o " "folder week.dtw"
complete_line "tdmk publish day.dts --caldav " ""
exit $status
