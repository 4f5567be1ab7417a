#!/usr/bin/env bash
# check_package.sh BUILD_DIR PREFIX LIBDIR VERSION HAS_ZUVA APP_ID
# Installs the build into a scratch root and checks what landed where, then
# makes the .deb and checks its contents, its control fields, lintian's
# verdict (no error, no warning), the manual pages, the AppStream metadata,
# the desktop entry and every program's version.
set -euo pipefail
for tool in lintian appstreamcli desktop-file-validate man groff; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh --tests installs it)"; exit 1; }
done
build=$1 prefix=$2 libdir=$3 version=$4 has_zuva=$5 app_id=$6
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
programs=(zuvaexport zuvaimport)
if [ "$has_zuva" = 1 ]; then programs=(zuva "${programs[@]}"); fi
sizes=(16 32 48 64 128 256)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The files a desktop and the programs look for, relative to the prefix.
expected=(bin/zuvaexport bin/zuvaimport share/zuva/palettes/hama.csv share/zuva/palettes/LICENSE "$libdir/zuva/libRUVUVUD.so"
  "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" share/zuva/translations/zuva_en.qm)
for p in "${programs[@]}"; do expected+=("share/man/man1/$p.1.gz"); done
if [ "$has_zuva" = 1 ]; then expected+=(bin/zuva); fi
for n in "${sizes[@]}"; do expected+=("share/icons/hicolor/${n}x${n}/apps/zuva.png"); done

# PNG width and height from the IHDR chunk.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }

# --- cmake --install ---
DESTDIR="$work/root" cmake --install "$build" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
root="$work/root$prefix"
for f in "${expected[@]}"; do
  [ -f "$root/$f" ] || fail "cmake --install did not put $prefix/$f"
done
for f in bin/zuvaexport bin/zuva; do
  if [ -f "$root/$f" ] && [ ! -x "$root/$f" ]; then fail "$f is not executable"; fi
done
for n in "${sizes[@]}"; do
  icon="$root/share/icons/hicolor/${n}x${n}/apps/zuva.png"
  if [ -f "$icon" ] && [ "$(png_size "$icon")" != "${n}x${n}" ]; then fail "icon ${n}x${n} is $(png_size "$icon")"; fi
done
desktop=$root/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
# Both names and both comments: the menu shows the one of the desktop's language.
for key in 'Name=ZUVA$' 'Name\[ja\]=ヌラモ$' 'Comment=.' 'Comment\[ja\]=.'; do
  grep -q "^$key" "$desktop" || fail "the desktop entry lacks ${key//\\/}"
done
# Installed anywhere (here under a scratch root), the exporter finds its PNG
# module beside its bin folder.
design=$(dirname "$0")/../../examples/heart.csv
"$root/bin/zuvaexport" --legend "$design" "$work/heart.png" >"$work/export.log" 2>&1 ||
  fail "the installed zuvaexport cannot write a PNG: $(cat "$work/export.log")"
# ... and its English translation beside its bin folder too.
english_help() { env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=en_US.UTF-8 "$1" --help 2>&1 | head -1; }
[ "$(english_help "$root/bin/zuvaexport")" = "Usage: zuvaexport [--legend] [--pin-size N] [--grid-width N] DESIGN.csv OUT.bmp|OUT.png" ] ||
  fail "the installed zuvaexport does not speak English on an English desktop: $(english_help "$root/bin/zuvaexport")"

# --- the Debian package ---
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/pkg/*.deb)
dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./||' >"$work/contents"
for f in "${expected[@]}"; do
  grep -qx "usr/$f" "$work/contents" || fail "the package lacks /usr/$f"
done
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zuva ] || fail "package name is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version is $(field Version), not $version"
[ "$(field Section)" = graphics ] || fail "section is $(field Section)"
[ "$(field Maintainer)" = "ZUVA developers <zuva@developers.invalid>" ] || fail "maintainer is $(field Maintainer)"
depends=$(field Depends)
depends_names=$(sed 's/([^)]*)//g; s/,/\n/g; s/ //g' <<<"$depends")
needs() { grep -qxF "$1" <<<"$depends_names" || fail "Depends lacks $1 ($2): $depends"; }
# The package holding a library; Debian 12 registers some under /lib, some
# under /usr/lib, and the two are the same folder.
owner_of() {
  local real found
  real=$(readlink -f "$1")
  for p in "$1" "$real" "${real#/usr}"; do
    found=$(dpkg -S "$p" 2>/dev/null | cut -d: -f1)
    if [ -n "$found" ]; then echo "$found"; return; fi
  done
}
for p in libqt6core6 libqt6gui6 libqt6widgets6 libpng16-16; do needs "$p" "always"; done
needs fonts-ipafont-gothic "the Japanese texts are drawn in IPA Gothic"
needs fonts-dejavu-core "the pattern's symbols and page texts are drawn in DejaVu Sans"
needs qt6-translations-l10n "Qt's own buttons and dialogs in Japanese"
needs qt6-image-formats-plugins "zuvaimport reads WebP and TIFF pictures"
# Whatever library a packaged program or the module links directly must come
# with a package it depends on.
for f in bin/zuvaexport bin/zuva "$libdir/zuva/libRUVUVUD.so"; do
  [ -f "$root/$f" ] || continue
  for lib in $(readelf -d "$root/$f" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path=$(ldd "$root/$f" | awk -v lib="$lib" '$1 == lib { print $3 }')
    owner=$(owner_of "$path")
    if [ -z "$owner" ]; then fail "$f links $lib, which no Debian package holds"; continue; fi
    needs "$owner" "$f links $lib"
  done
done

# Debian's own rules: lintian finds no error and no warning. Its remarks are listed.
lintian_status=0
lintian --allow-root --tag-display-limit 0 --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -E '^[IP]: ' "$work/lintian.log" || true
if grep -qE '^[EW]: ' "$work/lintian.log"; then
  fail "lintian reports errors or warnings:"$'\n'"$(grep -E '^[EW]: ' "$work/lintian.log")"
elif [ "$lintian_status" -ne 0 ]; then
  fail "lintian could not check the package ($lintian_status): $(cat "$work/lintian.log")"
fi
for f in usr/share/doc/zuva/copyright usr/share/doc/zuva/changelog.gz; do
  grep -qx "$f" "$work/contents" || fail "the package lacks /$f"
done
control_files=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||')
for script in preinst postinst prerm postrm; do
  grep -qx "$script" <<<"$control_files" && fail "the package has a maintainer script $script"
done
# Unpacked as dpkg would put it, the package's zuvaexport finds the
# package's PNG module.
dpkg-deb -x "$deb" "$work/deb-root"
"$work/deb-root/usr/bin/zuvaexport" --legend "$design" "$work/from-package.png" >"$work/deb-export.log" 2>&1 ||
  fail "the packaged zuvaexport cannot write a PNG: $(cat "$work/deb-export.log")"
[ "$(english_help "$work/deb-root/usr/bin/zuvaimport")" = "Usage: zuvaimport [options] PICTURE OUT.csv" ] ||
  fail "the packaged zuvaimport does not speak English on an English desktop: $(english_help "$work/deb-root/usr/bin/zuvaimport")"

# Every program says the package's version; the changelog names it too.
for p in "${programs[@]}"; do
  said=$("$work/deb-root/usr/bin/$p" --version 2>&1) || true
  [ "$said" = "$p (ZUVA) $version" ] || fail "the packaged $p --version says '$said', not '$p (ZUVA) $version'"
done
changelog_head=$(zcat "$work/deb-root/usr/share/doc/zuva/changelog.gz" | sed -n 1p)
[[ "$changelog_head" == "zuva ($version) "* ]] ||
  fail "the changelog's last entry is '$changelog_head', not version $version (cmake/debian/changelog)"

# The manual pages: each renders without a warning, as man shows it and as
# lintian checks it, and names every option its program's --help lists.
man_dir=$work/deb-root/usr/share/man/man1
for p in "${programs[@]}"; do
  page=$man_dir/$p.1.gz
  [ -f "$page" ] || continue
  zcat "$page" >"$work/$p.1"
  warnings=$(groff -ww -man -Tutf8 -z "$work/$p.1" 2>&1) || warnings+=" (groff failed)"
  [ -z "$warnings" ] || fail "groff -ww warns on $p.1:"$'\n'"$warnings"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || warnings+=" (man failed)"
  [ -z "$warnings" ] || fail "man warns on $p.1:"$'\n'"$warnings"
  # The page's text with its dashes and fonts plain, for the options.
  sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$work/$p.1" >"$work/$p.1.txt"
  help=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=en_US.UTF-8 "$work/deb-root/usr/bin/$p" --help 2>&1) || true
  options=$( (grep -oE -- '--[a-z][a-z0-9-]*' <<<"$help" || true; grep -oE -- '(^|[ ,])/[A-Za-z]+' <<<"$help" | tr -d ' ,' || true) | sort -u)
  [ -n "$options" ] || fail "$p --help lists no option: $help"
  for option in $options; do
    grep -qE -- "(^|[^A-Za-z0-9-])$option([^A-Za-z0-9-]|\$)" "$work/$p.1.txt" ||
      fail "$p --help lists $option, which its manual page does not: add it to docs/man/$p.1.in"
  done
done

# The AppStream metadata, alone and with the desktop entry it launches.
metainfo=$work/deb-root/usr/share/metainfo/$app_id.metainfo.xml
for check in "validate --pedantic --no-net $metainfo" "validate-tree --pedantic --no-net $work/deb-root"; do
  # shellcheck disable=SC2086
  if ! appstreamcli $check >"$work/appstream.log" 2>&1 || grep -qE '^ *[EW]: ' "$work/appstream.log"; then
    fail "appstreamcli $check:"$'\n'"$(cat "$work/appstream.log")"
  fi
done
# The screenshot it shows is the README's, made by scripts/screenshot.sh.
shot=$(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo")
[ -n "$shot" ] && [ -f "$source_dir/docs/$shot" ] || fail "the AppStream screenshot '$shot' is not docs/$shot"
desktop-file-validate "$work/deb-root/usr/share/applications/$app_id.desktop" ||
  fail "the packaged desktop entry does not validate"

if [ "$failures" -ne 0 ]; then
  echo "$failures problem(s); package: $(basename "$deb")"
  exit 1
fi
echo "installed and packaged: ${#expected[@]} files; Depends: $depends"
