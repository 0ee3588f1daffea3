#!/usr/bin/env bash
# Builds the static site with Debian's emscripten into DIR (build-web unless given):
# DIR/site holds index.html, the programs' pages, their .js and .wasm, the binding's script and
# style sheet, and the fonts with their licence.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build-web}"

# The optimiser runs Debian's acorn, which node finds only here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
# Debian ships the system libraries prebuilt in emscripten's own (frozen) cache; a writable
# copy is made only when EM_CACHE names one that does not exist yet.
if [ -n "${EM_CACHE:-}" ] && [ ! -d "$EM_CACHE" ]; then
  mkdir -p "$(dirname "$EM_CACHE")"
  cp -r /usr/share/emscripten/cache "$EM_CACHE"
  export EM_FROZEN_CACHE=0
fi

emcmake cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release
cmake --build "$dir" -j "${JOBS:-6}"
echo "Site: $dir/site"
