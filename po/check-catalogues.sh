#!/usr/bin/env bash
# Each catalogue (a .po) against the template made from the sources (the .pot): every marked
# text has a translation that is neither missing nor fuzzy, and every entry of the catalogue is
# a text still marked somewhere (a text changed in the sources leaves its old entry unused).
#   check-catalogues.sh TEMPLATE CATALOGUE...
set -uo pipefail
pot=$1
shift
failed=0
for po in "$@"; do
  msgcmp "$po" "$pot" || { echo "$po: a marked text has no translation" >&2; failed=1; }
  msgcmp --use-untranslated "$pot" "$po" || { echo "$po: an entry is not marked in the sources" >&2; failed=1; }
done
exit $failed
