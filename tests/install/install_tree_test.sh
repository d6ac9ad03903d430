#!/bin/sh
# The install tree: `cmake --install` into a scratch prefix puts down every
# file a desktop and a terminal user need, the desktop checkers accept them,
# the manual pages render without a warning and the installed companion works
# from where it lies (its report helper included).
#
# Usage: install_tree_test.sh BUILD_DIR SOURCE_DIR WITH_WINDOW(ON|OFF)
set -eu
build=$1
source=$2
with_window=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/trimmora-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/usr
failures=0
fail() { echo "FEHLER: $*" >&2; failures=$((failures + 1)); }
. "$(dirname "$0")/install_checks.sh"

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
  cat "$work/install.log" >&2
  exit 1
}

# Every file in its place.
expected=$(expected_files "$with_window")
for f in $expected; do
  [ -s "$prefix/$f" ] || fail "$f fehlt"
done
for size in $trimmora_icon_sizes; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/$trimmora_id.png" | grep -q "PNG image data, $size x $size," ||
    fail "Symbol ${size}x${size} hat nicht diese Größe"
done

# The desktop's own checkers.
desktop-file-validate "$prefix/share/applications/$trimmora_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$trimmora_id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli validate"; }
grep -q '^Exec=trimmora %f$' "$prefix/share/applications/$trimmora_id.desktop" || fail "Exec nimmt keine Datei"
# The MIME types: the database built from the installed package maps *.dam and
# *.trimmora to theirs.
cp -r "$prefix/share/mime" "$work/mime"
update-mime-database "$work/mime" >"$work/mime.log" 2>&1 || { cat "$work/mime.log" >&2; fail "update-mime-database"; }
grep -q ':application/x-trimmora-model:\*\.dam' "$work/mime/globs2" || fail "*.dam nicht als application/x-trimmora-model"
grep -q ':application/x-trimmora-native-model:\*\.trimmora' "$work/mime/globs2" ||
  fail "*.trimmora nicht als application/x-trimmora-native-model"
grep -q 'MimeType=application/x-trimmora-model;' "$prefix/share/applications/$trimmora_id.desktop" ||
  fail "der Menüeintrag nennt den Modelltyp nicht"

# Manual pages: rendered as man shows them, without a single warning.
# English in man1, German in de/man1.
for dir in man1 de/man1; do
  for page in trimmora trimmora-cli trimmora-cli-report; do
    out=$(cd "$prefix/share/man" && LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$dir/$page.1" 2>&1 >"$work/${dir%%/*}-$page.txt") ||
      fail "man $dir/$page"
    [ -z "$out" ] || fail "man $dir/$page warnt: $out"
    grep -q "^NAME" "$work/${dir%%/*}-$page.txt" || fail "man $dir/$page ohne NAME"
  done
done
for sub in calc airfoil report vlm plan --json --tail-height --lang --version --help "EXIT STATUS" FILES; do
  grep -q -- "$sub" "$work/man1-trimmora-cli.txt" || fail "trimmora-cli(1) nennt $sub nicht"
done
for sub in calc airfoil report vlm plan --json --tail-height --lang --version --help RÜCKGABEWERT DATEIEN; do
  grep -q -- "$sub" "$work/de-trimmora-cli.txt" || fail "trimmora-cli(1) auf Deutsch nennt $sub nicht"
done

check_programs "$prefix" "$source" "$with_window" "$work"

[ "$failures" -eq 0 ] || { echo "$failures Fehler" >&2; exit 1; }
echo "Installationsbaum vollständig und geprüft"
