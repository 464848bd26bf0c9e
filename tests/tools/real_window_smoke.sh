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
# input and painted, and every step waits on that log; beside it the game keeps a report of where
# the top window's controls lie on the screen (KORVANEL_CONTROLS_REPORT), and every click goes to
# the middle of the control it names there, by name or caption. A control the report does not
# hold fails the test: nothing is clicked at a guess.
# The game is seeded (KORVANEL_SEED, a seed of the caller's or this script's own), so a run meets
# the same windows every time; this script's seed has the round's close hold an auction, where the
# coach bids nothing ("Ofertar" with an empty box).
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
seed=${KORVANEL_SEED:-2}
[[ "$seed" =~ ^[0-9]+$ ]] || { echo "smoke: KORVANEL_SEED deve ser um número inteiro: $seed"; exit 2; }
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
controls="$log/controls.txt"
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
  echo "smoke: $* (KORVANEL_SEED=$seed)"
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

# Reads the game's report of the controls into report; true when it is of window $1.
report=
report_of() {
  local shown
  report=$(cat "$controls" 2>/dev/null || true)
  shown=${report%%$'\n'*}
  shown=${shown%%:*}
  [[ "${shown%%/*}" == "$1" ]]
}

# Sets place to the screen rectangle ("left top width height") of the control of window $1 whose
# field $2 (name or caption) is $3 in the report read, empty when the window shows no such control;
# a failure when more than one answers to it.
place=
find_in_report() {
  place=$(awk -F'\t' -v column="$([ "$2" = name ] && echo 1 || echo 6)" -v wanted="$3" \
    'NR > 1 && $column == wanted { print $2, $3, $4, $5 }' <<<"$report")
  [[ "$place" != *$'\n'* ]] || fail "mais de um controle de $1 com $2 \"$3\": $place"
}

# find_in_report, once the report is of window $1.
place_of() {
  local deadline=$((SECONDS + hang))
  until report_of "$1"; do
    alive || fail "o jogo saiu esperando a janela $1"
    [ $SECONDS -lt $deadline ] || fail "a janela $1 não veio em ${hang}s (na tela: $(top))"
    sleep 0.1
  done
  find_in_report "$@"
}

# No --sync: this xdotool's --sync waits for the pointer to leave where it is, so a second click on
# the same point would wait forever. The window log's waits already pace the clicks.
click_place() {
  local left top width height
  read -r left top width height <<<"$place"
  [ -n "$height" ] ||
    fail "$1 não está na tela; a janela mostra: $(awk -F'\t' 'NR > 1 {
      printf "%s%s ", $1, ($6 == "" ? "" : "=\"" $6 "\"") }' <<<"$report")"
  alive || fail "o jogo saiu antes do clique em $1"
  timeout "$hang" xdotool mousemove $((left + width / 2)) $((top + height / 2)) click 1 ||
    fail "o clique em $1 não foi entregue"
}

# Clicks the middle of the control named $2 ("CHButton1", or "ListView1:0" for a list's first row
# in sight) of the window $1.
click_control() {
  place_of "$1" name "$2"
  click_place "$1/$2"
}

# Clicks the middle of the one control of window $1 that shows the caption $2 ("Continuar >>").
click_caption() {
  place_of "$1" caption "$2"
  click_place "\"$2\" em $1"
}

# Xvfb picks a free display and writes its number to the pipe.
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>"$log/xvfb.txt" & echo "pid $!")
read -r -t "$hang" _ xvfb_pid <&3 || fail "Xvfb não iniciou"
read -r -t "$hang" display <&3 || fail "Xvfb não informou o display"
export DISPLAY=":$display"

KORVANEL_WINDOW_LOG="$windows" KORVANEL_CONTROLS_REPORT="$controls" KORVANEL_SEED="$seed" \
  KORVANEL_SCREEN_SIZE=1024x768 SDL_AUDIODRIVER=dummy "$game" >"$log/game.txt" 2>&1 &
game_pid=$!
# The title window drawn and waiting for input: the X window is on screen by then.
wait_for shows "Form1*"

act_until "click_control Form1 botoes1" shows "Form9*"  # "Novo jogo"
# Cups and tournaments off: the first match day is the league's, where the coach's club plays,
# so the main window comes first.
for box in ckinter2 ckinter1 ckcopa ckcopamundo ckeurocopa ckcopaamerica; do
  act_until "click_control Form9 $box" shows "Form9/$box"
done
act_until "click_caption Form9 'Iniciar Jogo >>'" shows "Form11*"  # Brasil, divisions of 10 clubs
act_until "click_control Form11 Edit1" shows "Form11/Edit1"        # "Nome do treinador:"
xdotool type --delay 20 "Treinador"
act_until "click_control Form11 Time1_1" shows "Form11/[!E]*"      # the first club of the first division
act_until "click_caption Form11 'Iniciar jogo'" leaves Form11

# The new game is built; then either the main window comes (the coach's club plays on the first
# day) or the match day runs at once. Each window is answered as it comes, until the first match
# day's results have been closed and the main window is back.
days=0
bids=0
met=
last=
deadline=$((SECONDS + 480 * factor))  # inside the test's own limit: a hang fails with a message
while :; do
  alive || fail "o jogo saiu (na tela: $last)"
  [ $SECONDS -lt $deadline ] || fail "o primeiro dia de jogo não terminou (na tela: $(top))"
  now=$(top)
  [[ -z "$now" || " $met " == *" ${now%%/*} "* ]] || met="$met ${now%%/*}"
  case "$now" in
    Form13*)
      # Between rounds the main window opens the round's event windows on a short timer.
      if [ "$days" -ge 1 ]; then
        sleep 1
        [[ "$(top)" == Form13* ]] && break
        continue
      fi
      act_until "click_caption Form13 'Escalar Time'" shows "Form87*" ;;
    Form87*)
      act_until "click_control Form87 combtat" shows "combtat_dropdown*"  # "Seleção tática automática:"
      act_until "click_caption combtat_dropdown 4-4-2" shows "Form87*"
      act_until "click_caption Form87 'Jogar >>'" shows "Form46*" ;;
    Form46*)
      [[ "$last" == Form46* ]] || xdotool key F6   # the fastest clock
      sleep 0.2 ;;
    Form67* | Form26*)
      days=$((days + 1))
      act_until "click_caption ${now%%/*} 'Continuar >>'" leaves "$now" ;;
    Form88*) act_until "click_caption Form88 'Voltar ao jogo >>'" leaves "$now" ;;
    Form34*)                                          # the first on the list takes it: "Bater"
      act_until "click_control Form34 ListView1:0; click_control Form34 bt1" leaves "$now" ;;
    Form53*)                                          # the first on the bench comes on
      act_until "click_control Form53 ListView1:0; click_control Form53 bt1" leaves "$now" ;;
    Form23*)
      # An auction: each time the coach is asked for his bid, "Ofertar" with the box empty bids
      # nothing; between the bids and after each result the window goes on by itself.
      if report_of Form23 && find_in_report Form23 name CHButton1 && [ -n "$place" ] &&
        waiting_for_input; then
        click_place Form23/CHButton1
        bids=$((bids + 1))
        sleep 0.5
      fi
      sleep 0.1 ;;
    Form37*) act_until "click_control Form37 bt1; click_control Form37 btp" leaves "$now" ;;
    Form12* | Form54* | Form38* | "") sleep 0.2 ;;                         # they go on their own
    *) act_until "xdotool key Escape" leaves "$now" ;;  # a window of the round's events, a message
  esac
  last=$now
done

# The game menu opens at the bar's foot under its icon.
act_until "click_caption Form13 Opções" shows "menu*"
act_until "click_control menu Sairdojogo1" ended
set +e
wait "$game_pid"
code=$?
set -e
game_pid=
[ "$code" -eq 0 ] || fail "o jogo saiu com o código $code"
echo "smoke: ok (KORVANEL_SEED=$seed; janelas:$met; cliques em Ofertar: $bids)"
