#!/usr/bin/env bash
# The web site as one tarball that any static web server can host: builds the site, then packs
# DIR/site (every path in it relative) as DIR/subnet-calculator-web-VERSION.tar.gz, whose one
# folder is the site. Unpack it anywhere under the server's root; nothing runs on the server.
#   package-web.sh [DIR]   (DIR defaults to build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-web}
bash scripts/web-build.sh "$dir"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
name=subnet-calculator-web-$version
# The same site gives the same bytes: names sorted, no owners, no times.
tar --create --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner \
    --transform "s,^site,$name," --directory "$dir" site | gzip -n -9 > "$dir/$name.tar.gz"
echo "$dir/$name.tar.gz"
