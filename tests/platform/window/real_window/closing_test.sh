#!/usr/bin/env bash
# The real SDL window closes cleanly inside Xvfb even when SDL's wake-ups reach the server after
# the window is gone, and a real X error still ends the program with its report.
#   bash closing_test.sh PROBE
# Exit code 77 (skipped) when Xvfb is missing.
set -euo pipefail
probe=$1
# In a sanitizer build: leaks inside the desktop's own libraries are not the game's.
root=$(cd "$(dirname "$0")/../../../.." && pwd)
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan_suppressions.txt:print_suppressions=0}
command -v Xvfb >/dev/null || { echo "closing: ignorado, falta Xvfb (bash scripts/setup.sh)"; exit 77; }
log=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$log"
}
trap cleanup EXIT
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>"$log/xvfb.txt" & echo "pid $!")
read -r -t 60 _ xvfb_pid <&3 || { echo "closing: Xvfb não iniciou"; exit 1; }
read -r -t 60 display <&3 || { echo "closing: Xvfb não informou o display"; exit 1; }
export DISPLAY=":$display" SDL_AUDIODRIVER=dummy

run() {
  set +e
  KORVANEL_SCREEN_SIZE=640x480 "$probe" "$1" >"$log/out.txt" 2>&1
  code=$?
  set -e
}

run late-wake-up
[ "$code" -eq 77 ] && { cat "$log/out.txt"; exit 77; }
[ "$code" -eq 0 ] || { echo "closing: a janela fechou com o código $code"; cat "$log/out.txt"; exit 1; }

run other-error
if [ "$code" -eq 0 ] || ! grep -q BadWindow "$log/out.txt"; then
  echo "closing: um erro do X que não é da janela fechando foi calado (código $code)"
  cat "$log/out.txt"
  exit 1
fi
echo "closing: ok"
