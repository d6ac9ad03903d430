# Sourced by the install and package tests, which define fail().
trimmora_id=de.trimmora.Trimmora
trimmora_icon_sizes="16 24 32 48 64 128 256"

# The files an installed Trimmora consists of, relative to the prefix.
# $1 is ON when the window is built.
expected_files() {
  echo bin/trimmora-cli bin/trimmora-cli-report
  [ "$1" = ON ] && echo bin/trimmora bin/trimmora-cli-plan
  echo share/applications/$trimmora_id.desktop share/metainfo/$trimmora_id.metainfo.xml
  echo share/mime/packages/$trimmora_id.xml share/icons/hicolor/scalable/apps/$trimmora_id.svg
  for size in $trimmora_icon_sizes; do
    echo share/icons/hicolor/${size}x${size}/apps/$trimmora_id.png
  done
  echo share/man/man1/trimmora.1 share/man/man1/trimmora-cli.1 share/man/man1/trimmora-cli-report.1
  echo share/man/de/man1/trimmora.1 share/man/de/man1/trimmora-cli.1 share/man/de/man1/trimmora-cli-report.1
  echo share/doc/trimmora/ReadMe.md share/doc/trimmora/ReadMe.en.md
}

# The installed companion, run from its place without a display; its report
# helper must be found there too.
# check_programs PREFIX SOURCE_DIR WITH_WINDOW WORK_DIR
check_programs() {
  cli=$1/bin/trimmora-cli
  unset DISPLAY WAYLAND_DISPLAY
  "$cli" --version | grep -q '^trimmora-cli ' || fail "trimmora-cli --version"
  "$cli" --help | grep -q 'trimmora-cli calc' || fail "trimmora-cli --help"
  "$cli" calc "$2/examples/zweitrapez.dam" | grep -q 'nach Russow' || fail "trimmora-cli calc"
  [ "$3" = ON ] || return 0
  "$cli" report "$2/examples/zweitrapez.dam" -o "$4/bericht.pdf" 2>"$4/report.log" ||
    { cat "$4/report.log" >&2; fail "trimmora-cli report aus dem Installationsort"; }
  head -c 5 "$4/bericht.pdf" 2>/dev/null | grep -q '%PDF-' || fail "kein PDF geschrieben"
  "$cli" plan "$2/examples/zweitrapez.dam" -o "$4/grundriss.dxf" 2>"$4/plan.log" ||
    { cat "$4/plan.log" >&2; fail "trimmora-cli plan aus dem Installationsort"; }
  grep -q 'WING' "$4/grundriss.dxf" || fail "keine Zeichnung geschrieben"
}
