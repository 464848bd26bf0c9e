#!/bin/sh
# Plays a game with korvanel-sim, saving after every round, then loads each save with the load's
# own checks and plays one round on from it under the game's invariants: every save the game
# writes must be one its load takes. Prints each refused save with the load's words, and how
# long the play and the loads took.
#
#   every_save_loads.sh SIM FOLDER OPTION...
#
# The options are the run's; those a loaded game plays on with (the seed and the coaches'
# switches) are passed to each load as well.
set -u
sim=$1
folder=$2
shift 2

rm -rf "$folder"
mkdir -p "$folder/saves"

load_options=""
previous=""
for option in "$@"; do
    case "$option" in
        --human-decisions | --auction-bids | --national-team | --coach-choices)
            load_options="$load_options $option" ;;
    esac
    if [ "$previous" = "--seed" ]; then load_options="$load_options --seed $option"; fi
    previous=$option
done

start=$(date +%s)
if ! "$sim" "$@" --check --save-every-round "$folder/saves" >"$folder/run.txt" 2>&1; then
    echo "a partida não chegou ao fim:"
    cat "$folder/run.txt"
    exit 1
fi
played=$(date +%s)

saves=0
refused=0
for save in "$folder"/saves/*.s14; do
    [ -e "$save" ] || continue
    saves=$((saves + 1))
    # shellcheck disable=SC2086 # the options are words of their own
    if ! "$sim" --load "$save" --rounds 1 --check $load_options >"$folder/load.txt" 2>&1; then
        refused=$((refused + 1))
        echo "$(basename "$save"): $(cat "$folder/load.txt")"
    fi
done
loaded=$(date +%s)

echo "$saves salvamentos, $refused recusados; partida em $((played - start)) s," \
    "cargas em $((loaded - played)) s"
[ "$saves" -gt 0 ] && [ "$refused" -eq 0 ]
