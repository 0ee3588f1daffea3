#!/usr/bin/env bash
# The check of the catalogues finds what it is for: a catalogue that lacks one entry, or has a
# fuzzy one, or keeps one no source marks, fails it, where the catalogue itself passes.
#   check-catalogues-test.sh TEMPLATE CATALOGUE
set -euo pipefail
pot=$1
po=$2
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
bash "$here/check-catalogues.sh" "$pot" "$po" 2>/dev/null || { echo "$po fails the check" >&2; exit 1; }
# Without the entries of the first entry's text. (awk reads to the end: a reader that stops
# early, as head does, can kill a writer still writing by SIGPIPE, which pipefail counts.)
msgid=$(msgcat --no-wrap "$po" | grep -A1 '^msgctxt' | sed -n 's/^msgid "\(.*\)"$/\1/p' | awk 'NR == 1')
msggrep --invert-match -K -F -e "$msgid" -o "$scratch/missing.po" "$po"
sed '0,/^msgctxt /s//#, fuzzy\nmsgctxt /' "$po" > "$scratch/fuzzy.po"
{ cat "$po"; printf '\nmsgctxt "Nowhere"\nmsgid "A text no source marks"\nmsgstr "Ein Text"\n'; } > "$scratch/unused.po"
for broken in missing fuzzy unused; do
  if bash "$here/check-catalogues.sh" "$pot" "$scratch/$broken.po" 2>/dev/null; then
    echo "a catalogue with an entry $broken passes the check" >&2
    exit 1
  fi
done
echo "the check finds a missing, a fuzzy and an unused entry"
