#!/usr/bin/env bash
# The site's icons are the desktop's: the native build draws them from the programs' own
# pictures (desktop/IconWriter.cpp), and web/icons/ holds a copy because the web build has no Qt
# to draw them with. `update` refreshes the copy from a native build; `check` fails when the copy
# is not what that build draws, so the pictures stay the one source of both.
#   web-icons.sh update|check BUILD_DIR
set -euo pipefail
mode=$1
build=$2
web=$(cd "$(dirname "$0")/../web/icons" && pwd)
status=0
for program in subnet subnetslider; do
    drawn=$build/desktop/icons/$program
    id=subnetcalculator.apps.$program
    pairs=("$drawn/scalable/apps/$id.svg:$web/$program.svg")
    for size in 16 22 24 32 48 64 128 256; do
        pairs+=("$drawn/${size}x${size}/apps/$id.png:$web/$program-$size.png")
    done
    for name in 192 512 maskable-192 maskable-512; do
        pairs+=("$build/desktop/site-icons/$program-$name.png:$web/$program-$name.png")
    done
    for pair in "${pairs[@]}"; do
        from=${pair%%:*}
        to=${pair#*:}
        if [ "$mode" = update ]; then
            cp "$from" "$to"
        elif ! cmp -s "$from" "$to"; then
            echo "web/icons/$(basename "$to") is not what the programs' pictures draw ($from): run make web-icons" >&2
            status=1
        fi
    done
done
exit $status
