#!/usr/bin/env bash
# Each catalogue against the template made from the sources: every marked text has a
# translation that is neither missing nor fuzzy, and every entry of the catalogue is a text
# still marked somewhere (a text changed in the sources leaves its old entry unused).
set -uo pipefail
pot=$1
shift
failed=0
for lang in "$@"; do
  msgcmp "$lang.po" "$pot" || { echo "$lang.po: a marked text has no translation" >&2; failed=1; }
  msgcmp --use-untranslated "$pot" "$lang.po" || { echo "$lang.po: an entry is not marked in the sources" >&2; failed=1; }
done
exit $failed
