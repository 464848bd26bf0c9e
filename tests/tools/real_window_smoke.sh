#!/usr/bin/env bash
# Starts the real game on the SDL back end inside Xvfb and drives it with synthetic X input from
# the title window through a new game (one coach, the first club of the list, cups and tournaments
# off) to the end of the first match day, then leaves through the main window's game menu ("Sair
# do jogo") and expects exit code 0.
#
#   bash tests/tools/real_window_smoke.sh [BUILD_FOLDER]
#
# The windows draw their own controls inside one X window, so nothing in it is visible to X: the
# game writes the windows on screen to a log (KORVANEL_WINDOW_LOG) each time it has handled its
# input and painted, and every step waits on that log. Clicks go to points of a 1024x768 screen.
# No step waits on a guess of the machine's speed: a step waits as long as the game works on it,
# and clicks again only when the game sits waiting for input on the same window (a click a loaded
# machine let go). Fails with a message, never hangs: each wait has a limit that only catches a
# hang, grown by KORVANEL_TIME_LIMIT_FACTOR (CTest sets it: 5 in the sanitizer build), and Xvfb
# and the game are stopped on the way out. Exit code 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

build=${1:-build}
factor=${KORVANEL_TIME_LIMIT_FACTOR:-1}
[[ "$factor" =~ ^[1-9][0-9]*$ ]] || factor=1
# The longest any one step may take before the game is taken for hung.
hang=$((90 * factor))
game="$build/app/korvanel"
# In a sanitizer build the game's exit is checked for leaks: those inside the desktop's own
# libraries the real window goes through (D-Bus, fonts) are not the game's.
root=$(cd "$(dirname "$0")/../.." && pwd)
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan_suppressions.txt:print_suppressions=0}
[ -x "$game" ] || { echo "smoke: $game não existe (compile o alvo korvanel)"; exit 2; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "smoke: ignorado, falta $tool (bash scripts/setup.sh)"; exit 77; }
done

log=$(mktemp -d)
windows="$log/windows.txt"
xvfb_pid=
game_pid=
folder=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$log"
  [ -n "$folder" ] && rm -rf "$folder"
  return 0
}
trap cleanup EXIT

# The game writes its options file beside itself: it runs from a folder of its own (a hard link to
# the program, inside the build folder so the link stays on one file system) over the build's
# pictures, teams and sounds, and the build's game folder keeps no options written by this test.
folder=$(mktemp -d "$build/smoke.XXXXXX")
ln "$game" "$folder/korvanel" 2>/dev/null || cp "$game" "$folder/korvanel"
for part in img teams sons; do
  if [ -e "$build/app/$part" ]; then ln -s "$(cd "$build/app/$part" && pwd)" "$folder/$part"; fi
done
game="$folder/korvanel"

fail() {
  echo "smoke: $*"
  [ -s "$windows" ] && { echo "--- janelas na tela (as últimas)"; tail -5 "$windows"; }
  [ -s "$log/game.txt" ] && { echo "--- saída do jogo"; cat "$log/game.txt"; }
  exit 1
}

alive() { kill -0 "$game_pid" 2>/dev/null; }

# The window that takes the input now, with the focused control after a '/' ("Form11/Edit1").
top() { [ -s "$windows" ] && tail -1 "$windows" | cut -d: -f1 || true; }

# The top window (and focus) matches the pattern $1.
shows() { [[ "$(top)" == $1 ]]; }

# The game has ended.
ended() { ! alive; }

# The top window is another than $1 (the window's name, before any '/').
leaves() {
  local was=${1%%/*} now
  now=$(top)
  [[ "$now" != "$was" && "$now" != "$was"/* ]]
}

# The game's main thread is asleep waiting for input: it has handled every event and painted.
# A thread at work, or waiting for the processor on a loaded machine, is running.
waiting_for_input() {
  local state
  read -r _ _ state _ <"/proc/$game_pid/stat" 2>/dev/null || return 1
  [ "$state" = S ]
}

# Runs the input $1 (clicks, keys) until the condition "${@:2}" (shows PATTERN, leaves WINDOW,
# ended) holds. The input is given again only when the game has sat two seconds waiting for input
# with the top window and focus as they were: the input went astray. While the game works,
# however long, it is left to work.
act_until() {
  local input=$1 before deadline=$((SECONDS + hang)) idle=0
  shift
  before=$(top)
  eval "$input"
  until "$@"; do
    alive || "$@" || fail "o jogo saiu esperando: $*"
    [ $SECONDS -lt $deadline ] || fail "não aconteceu em ${hang}s: $* (na tela: $(top))"
    if waiting_for_input && [ "$(top)" == "$before" ]; then idle=$((idle + 1)); else idle=0; fi
    if [ $idle -ge 20 ]; then
      eval "$input"
      idle=0
    fi
    sleep 0.1
  done
}

# Waits for the condition "$@" as long as the game works, up to the hang limit.
wait_for() { act_until : "$@"; }

# No --sync: this xdotool's --sync waits for the pointer to leave where it is, so a second click on
# the same point would wait forever. The window log's waits already pace the clicks.
click() {
  alive || fail "o jogo saiu antes do clique em $1,$2"
  timeout "$hang" xdotool mousemove "$1" "$2" click 1 || fail "o clique em $1,$2 não foi entregue"
}

# A centred modal window of the given design size, grown with the screen as every window is
# (1024/800 on this screen): the screen point of its design point x,y.
centred() {
  local w=$(($1 * 1024 / 800)) h=$(($2 * 1024 / 800)) x=$(($3 * 1024 / 800)) y=$(($4 * 1024 / 800))
  echo $(((1024 - w) / 2 + x)) $(((768 - h) / 2 + y))
}

# Xvfb picks a free display and writes its number to the pipe.
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>"$log/xvfb.txt" & echo "pid $!")
read -r -t "$hang" _ xvfb_pid <&3 || fail "Xvfb não iniciou"
read -r -t "$hang" display <&3 || fail "Xvfb não informou o display"
export DISPLAY=":$display"

KORVANEL_WINDOW_LOG="$windows" KORVANEL_SCREEN_SIZE=1024x768 SDL_AUDIODRIVER=dummy \
  "$game" >"$log/game.txt" 2>&1 &
game_pid=$!
# The title window drawn and waiting for input: the X window is on screen by then.
wait_for shows "Form1*"

act_until "click 667 355" shows "Form9*"      # "Novo jogo"
# Cups and tournaments off: the first match day is the league's, where the coach's club plays,
# so the main window comes first.
for box in "288 ckinter2" "202 ckinter1" "175 ckcopa" "362 ckcopamundo" "418 ckeurocopa" \
  "446 ckcopaamerica"; do
  act_until "click 45 ${box% *}" shows "Form9/${box#* }"
done
act_until "click 876 714" shows "Form11*"     # "Iniciar Jogo >>" (Brasil, divisions of 10 clubs)
act_until "click 345 80" shows "Form11/Edit1" # "Nome do treinador:"
xdotool type --delay 20 "Treinador"
act_until "click 30 206" shows "Form11/[!E]*" # the first club of the first division
act_until "click 882 120" leaves Form11       # "Iniciar jogo"

# The new game is built; then either the main window comes (the coach's club plays on the first
# day) or the match day runs at once. Each window is answered as it comes, until the first match
# day's results have been closed and the main window is back.
days=0
last=
deadline=$((SECONDS + 480 * factor))  # inside the test's own limit: a hang fails with a message
while :; do
  alive || fail "o jogo saiu (na tela: $last)"
  [ $SECONDS -lt $deadline ] || fail "o primeiro dia de jogo não terminou (na tela: $(top))"
  now=$(top)
  case "$now" in
    Form13*)
      # Between rounds the main window opens the round's event windows on a short timer.
      if [ "$days" -ge 1 ]; then
        sleep 1
        [[ "$(top)" == Form13* ]] && break
        continue
      fi
      act_until "click 871 582" shows "Form87*" ;;            # "Escalar Time"
    Form87*)
      act_until "click 905 377" shows "combtat_dropdown*"     # "Seleção tática automática:"
      act_until "click 835 445" shows "Form87*"               # 4-4-2
      act_until "click 925 737" shows "Form46*" ;;            # "Jogar >>"
    Form46*)
      [[ "$last" == Form46* ]] || xdotool key F6   # the fastest clock
      sleep 0.2 ;;
    Form67* | Form26*)
      days=$((days + 1))
      act_until "click 900 725" leaves "$now" ;;  # "Continuar >>" (both scaled to the screen)
    Form88*) act_until "click 920 740" leaves "$now" ;;  # "Voltar ao jogo >>" (scaled)
    Form34*)                                          # the first on the list takes it: "Bater"
      act_until "click $(centred 440 304 100 76); click $(centred 440 304 220 281)" \
        leaves "$now" ;;
    Form53*)                                          # the first on the bench comes on
      act_until "click $(centred 380 262 100 97); click $(centred 380 262 190 239)" \
        leaves "$now" ;;
    Form23*) act_until "click 744 529" leaves "$now" ;;  # an auction (scaled): "Ofertar" nothing
    Form37*)
      act_until "click $(centred 610 366 65 343); click $(centred 610 366 545 343)" \
        leaves "$now" ;;
    Form12* | Form54* | Form38* | "") sleep 0.2 ;;                         # they go on their own
    *) act_until "xdotool key Escape" leaves "$now" ;;  # a window of the round's events, a message
  esac
  last=$now
done

act_until "click 84 25" shows "menu*"  # the game menu: it opens at the bar's foot (59) under its icon (69)
act_until "click 121 130" ended          # "Sair do jogo"
set +e
wait "$game_pid"
code=$?
set -e
game_pid=
[ "$code" -eq 0 ] || fail "o jogo saiu com o código $code"
echo "smoke: ok"
