#!/bin/sh
# Runs each developer tool without a window and checks that it pictured it: BIN is the folder of the programs.
set -eu
bin=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$bin/halcyra-respawn" "$out" --new --add 3 --set 3/0/npc=1 --set 3/0/right=12 --save --convert --picture "$out/respawn.png"
test -s "$out/Table/Byte/Table_Respawn.bytes"
"$bin/halcyra-export" "$out/export" --scene Village --columns 9 --picture "$out/export.png"
test -s "$out/export/scene.json"
"$bin/halcyra-diagnostics" --seconds 0.2 --picture "$out/diagnostics.png"
"$bin/halcyra-scene" --data "$out" --run LoadResp --dummies 1 --play Attack1:0.3 --start --seconds 0.5 \
    --picture "$out/scene.png"
"$bin/halcyra-viewer" --item 13 --attacks 2 --seconds 0.1 --picture "$out/viewer.png"
for tool in respawn export diagnostics scene viewer; do
    test -s "$out/$tool.png" || { echo "halcyra-$tool pictured nothing"; exit 1; }
done
