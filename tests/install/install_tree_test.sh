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
id=de.trimmora.Trimmora

work=$(mktemp -d "${TMPDIR:-/tmp}/trimmora-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/usr
failures=0
fail() { echo "FEHLER: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
  cat "$work/install.log" >&2
  exit 1
}

# Every file in its place.
expected="bin/trimmora-cli bin/trimmora-cli-report
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/mime/packages/$id.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man1/trimmora.1 share/man/man1/trimmora-cli.1 share/man/man1/trimmora-cli-report.1
  share/doc/trimmora/ReadMe.md"
[ "$with_window" = ON ] && expected="$expected bin/trimmora"
for size in 16 24 32 48 64 128 256; do
  expected="$expected share/icons/hicolor/${size}x${size}/apps/$id.png"
done
for f in $expected; do
  [ -s "$prefix/$f" ] || fail "$f fehlt"
done
for size in 16 24 32 48 64 128 256; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size," ||
    fail "Symbol ${size}x${size} hat nicht diese Größe"
done

# The desktop's own checkers.
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli validate"; }
grep -q '^Exec=trimmora %f$' "$prefix/share/applications/$id.desktop" || fail "Exec nimmt keine Datei"
# The MIME type: the database built from the installed package maps *.dam to it.
cp -r "$prefix/share/mime" "$work/mime"
update-mime-database "$work/mime" >"$work/mime.log" 2>&1 || { cat "$work/mime.log" >&2; fail "update-mime-database"; }
grep -q ':application/x-trimmora-model:\*\.dam' "$work/mime/globs2" || fail "*.dam nicht als application/x-trimmora-model"
grep -q 'MimeType=application/x-trimmora-model;' "$prefix/share/applications/$id.desktop" ||
  fail "der Menüeintrag nennt den Modelltyp nicht"

# Manual pages: rendered as man shows them, without a single warning.
for page in trimmora trimmora-cli trimmora-cli-report; do
  out=$(cd "$prefix/share/man" && LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "man1/$page.1" 2>&1 >"$work/$page.txt") ||
    fail "man $page"
  [ -z "$out" ] || fail "man $page warnt: $out"
  grep -q "^NAME" "$work/$page.txt" || fail "man $page ohne NAME"
done
for sub in calc airfoil report vlm plan --json --tail-height --version --help RÜCKGABEWERT DATEIEN; do
  grep -q -- "$sub" "$work/trimmora-cli.txt" || fail "trimmora-cli(1) nennt $sub nicht"
done

# The installed companion, run from its place, without a display.
cli=$prefix/bin/trimmora-cli
unset DISPLAY WAYLAND_DISPLAY
"$cli" --version | grep -q '^trimmora-cli ' || fail "trimmora-cli --version"
"$cli" --help | grep -q 'trimmora-cli calc' || fail "trimmora-cli --help"
"$cli" calc "$source/examples/zweitrapez.dam" | grep -q 'nach Russow' || fail "trimmora-cli calc"
if [ "$with_window" = ON ]; then
  "$cli" report "$source/examples/zweitrapez.dam" -o "$work/bericht.pdf" 2>"$work/report.log" ||
    { cat "$work/report.log" >&2; fail "trimmora-cli report aus dem Installationsort"; }
  head -c 5 "$work/bericht.pdf" 2>/dev/null | grep -q '%PDF-' || fail "kein PDF geschrieben"
fi

[ "$failures" -eq 0 ] || { echo "$failures Fehler" >&2; exit 1; }
echo "Installationsbaum vollständig und geprüft"
