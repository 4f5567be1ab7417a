#!/usr/bin/env bash
# update-translations.sh [--check]
# Gathers every text marked for translation in the program's sources (tr,
# QCoreApplication::translate, QT_TRANSLATE_NOOP, the .ui forms, the tools'
# zuvatool::Message) into the
# English translation, translations/zuva_en.ts. New texts arrive unfinished,
# for a translator to fill in (Qt Linguist, or by hand); texts that left the
# sources are dropped. Locations are not kept, so the file changes only when
# texts do.
#
# --check leaves the file alone: it gathers into a copy, keeping vanished
# entries, and fails when any text lacks its translation or any translated
# text is no longer in the sources.
set -euo pipefail
cd "$(dirname "$0")/.."
ts=translations/zuva_en.ts
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate6 || command -v lupdate) ||
  { echo "lupdate is missing (scripts/setup.sh installs qt6-l10n-tools)"; exit 1; }
folders=()
for dir in app res commands design document export import language palette pattern print render view tools; do
  [ -d "$dir" ] && folders+=("$dir")
done
run_lupdate() {
  "$lupdate" -silent -locations none -source-language ja_JP -target-language en_US \
    -I "$PWD" -extensions cpp,h,ui -tr-function-alias translate+=Message "$@" "${folders[@]}" -ts "$target"
}

if [ "${1:-}" != --check ]; then
  target=$ts
  run_lupdate -no-obsolete
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
target=$work/zuva_en.ts
cp "$ts" "$target"
run_lupdate
# An unfinished entry is a new text; a vanished or obsolete one, a text the
# sources no longer have; an empty translation would show nothing.
pattern='type="(unfinished|vanished|obsolete)"|<translation></translation>|<translation/>'
if grep -Eq "$pattern" "$target"; then
  grep -E -B2 "$pattern" "$target" | grep -v -e '^--$' -e '<message' || true
  echo "translations/zuva_en.ts is not complete: run scripts/update-translations.sh and translate the entries above"
  exit 1
fi
