#!/usr/bin/env bash
# Installs a build tree into a scratch root and checks it as a desktop does: the validators take
# the desktop entries (their practice actions too) and the metainfo without a word, every icon
# is there at its size, the manual pages format without a warning and name themselves, and each
# language of po/LINGUAS has its catalogue where the platform looks and its name, summary and
# search words in the entries and the metainfo.
#   validate-install.sh BUILD_DIR ID...
set -euo pipefail
build=$1
shift
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null
share=$root/usr/share

fail() {
    echo "$*" >&2
    exit 1
}

for program in subnet subnetslider; do
    [ -x "$root/usr/bin/$program" ] || fail "$program is not installed"
    page=$share/man/man1/$program.1
    warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "$program.1: $warnings"
    # What man -k and whatis take from the page: its NAME line.
    lexgrog "$page" | grep -q ": \"$program - " || fail "$program.1: lexgrog finds no NAME line"
done

for id in "$@"; do
    entry=$share/applications/$id.desktop
    report=$(desktop-file-validate "$entry") || fail "$report"
    [ -z "$report" ] || fail "$report"
    appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
    grep -q '</svg>' "$share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon for $id"
    for size in 16 22 24 32 48 64 128 256; do
        png=$share/icons/hicolor/${size}x${size}/apps/$id.png
        file "$png" | grep -q "PNG image data, $size x $size," || fail "no ${size}px icon for $id"
    done
done
languages=$(grep -v '^#' "$(dirname "$0")/../po/LINGUAS")
for lang in $languages; do
    [ -s "$share/locale/$lang/LC_MESSAGES/subnet-calculator.mo" ] || fail "no $lang catalogue in share/locale"
    for id in "$@"; do
        grep -q "^Name\[$lang\]=." "$share/applications/$id.desktop" || fail "$id.desktop has no Name[$lang]"
        grep -q "^Comment\[$lang\]=." "$share/applications/$id.desktop" || fail "$id.desktop has no Comment[$lang]"
        # A list a search reads word by word: ended by ';', none empty.
        grep -Eq "^Keywords\[$lang\]=([^;]+;)+\$" "$share/applications/$id.desktop" || fail "$id.desktop has no Keywords[$lang] list"
        grep -q "<summary xml:lang=\"$lang\">." "$share/metainfo/$id.metainfo.xml" || fail "$id.metainfo.xml has no $lang summary"
    done
done
# The metainfo, the desktop entries and the icons as one installed whole.
appstreamcli validate-tree --no-net "$root"
