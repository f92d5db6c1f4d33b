#!/bin/sh
# A script file that is written to while the driver runs it (the next run's script under the same name) adds no
# command to the run. DRIVE is the driver; it runs from the top of the tree.
#
# The driver's output goes into a pipe that is left unread after its first line. The script prints far more than a
# pipe holds, so the driver is still at its commands when the line is appended, whatever the speed of either side.
set -u
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

script="$work/script.txt"
printf 'show docs/gallery.xml\ntexts\n' >"$script"
for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do printf 'tree\n' >>"$script"; done
mkfifo "$work/output"
"$drive" --blank <"$script" >"$work/output" 2>"$work/errors" &
exec 3<"$work/output"
read -r first <&3
[ "$first" = "위젯 모음" ] || { echo "the first command printed \"$first\""; exit 1; }
printf 'tap 없는 단추\n' >>"$script"
cat <&3 >/dev/null
wait $! || { echo "the driver ran a line written after it had started:"; cat "$work/errors"; exit 1; }
