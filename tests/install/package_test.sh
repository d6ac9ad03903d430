#!/bin/sh
# The Debian package: its file list holds the whole install tree, its
# dependencies come from dpkg-shlibdeps, and the programs unpacked from it run.
#
# Usage: package_test.sh PACKAGE.deb SOURCE_DIR
set -eu
deb=$1
source=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/trimmora-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FEHLER: $*" >&2; failures=$((failures + 1)); }
. "$(dirname "$0")/install_checks.sh"

dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/list"
for f in $(expected_files ON); do
  grep -qx "./usr/$f" "$work/list" || fail "Paket ohne /usr/$f"
done

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 fonts-liberation; do
  echo "$depends" | grep -q "$lib" || fail "Depends ohne $lib: $depends"
done
for field in Maintainer Section Description; do
  [ -n "$(dpkg-deb -f "$deb" $field)" ] || fail "Feld $field fehlt"
done

dpkg-deb -x "$deb" "$work/root"
check_programs "$work/root/usr" "$source" ON "$work"

[ "$failures" -eq 0 ] || { echo "$failures Fehler" >&2; exit 1; }
echo "Paket $(basename "$deb") vollständig und lauffähig"
