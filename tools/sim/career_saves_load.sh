#!/bin/bash
# Plays whole careers with korvanel-sim, the coaches taking their own decisions, saving at every
# season's change and at a seeded round of each season (--save-each-season); each save is loaded
# as it appears with the load's own checks and plays one round on under the game's invariants,
# then removed (a refused one is kept). Every save a career writes must be one its load takes,
# and every season crowns one champion in each competition it played (--check).
#
#   career_saves_load.sh SIM FOLDER JOBS [PLAN...]
#
# A plan is NAME|SEEDS|SEASONS|OPTIONS: the seeds separated by commas, each a game of its own.
# JOBS games are played side by side. Without a plan, the careers below are played. Prints a
# line for each game, each refused save with the load's words, and the totals, with the sides
# that kicked off short by cause, in the games and in the rounds the loaded saves played; exits
# non-zero when a save was refused, a game broke an invariant or stopped early, or a side kicked
# off with nobody, or short while a player of its club could have played, in a game or in a
# loaded save's round.
set -u
sim=$1
folder=$2
jobs=$3
shift 3

largest="--countries 3,11,29,65,68,72,85,97,104,107,131,154,195 --division-size 20"
largest="$largest --state-championships --humans 6 --coach-countries 29,29,3,11,97,65"
largest="$largest --national-team --auction-bids --coach-choices --human-decisions --save-after-moves"
plans=("$@")
if [ ${#plans[@]} -eq 0 ]; then
    plans=(
        "Maior|2014,21,22,23,24,25,26,27|100|$largest"
        "UmTecnico|1,2,3,4|50|--humans 1 --national-team --auction-bids --human-decisions --save-after-moves"
        "BrasilEstaduaisSeisTecnicos|1,2,3,4|50|--state-championships --humans 6 --national-team --auction-bids --coach-choices --human-decisions --save-after-moves"
        "DivisoesDe10TresPaises|1,2,3,4|50|--countries 29,3,11 --humans 3 --coach-countries 29,3,11 --national-team --auction-bids --human-decisions --save-after-moves"
        "Personalizado|1,2,3,4|50|--custom-championship --humans 2 --auction-bids --human-decisions --save-after-moves"
    )
fi

rm -rf "$folder"
mkdir -p "$folder"

# The options a loaded game plays on with: its seed and the coaches' switches.
load_options_of() {
    local load="" option
    for option in "$@"; do
        case "$option" in
            --human-decisions | --auction-bids | --national-team | --coach-choices)
                load="$load $option" ;;
        esac
    done
    echo "$load"
}

# The short sides of a runner's output, by cause: eight figures, as the runner prints them
# (sides; of nobody; squad under eleven; injury; suspension; contract over; moved that day;
# left out though he could play). Zeros when the output has no such line.
short_sides_of() {
    local line
    line=$(grep '^lados incompletos: ' "$1" | tail -n 1 | tr -c '0-9\n' ' ')
    [ -n "$line" ] || line="0 0 0 0 0 0 0 0"
    # shellcheck disable=SC2086 # the figures, one blank between each
    echo $line
}

# Adds the eight figures of $2 (a line of short_sides_of) to the file $1's.
add_short_sides() {
    local file=$1 sum=() i
    local -a had add
    read -r -a had <"$file" 2>/dev/null || had=(0 0 0 0 0 0 0 0)
    read -r -a add <<<"$2"
    for i in 0 1 2 3 4 5 6 7; do sum[i]=$((${had[i]:-0} + ${add[i]:-0})); done
    echo "${sum[*]}" >"$file"
}

# Loads each save of the game in $1 as it appears (the game writes each under a hidden name and
# renames it whole), until the game's process $2 has ended and no save is left. The short sides
# of the round each loaded save plays add up in $1/loaded_short.txt.
load_saves() {
    local dir=$1 pid=$2 seed=$3 load_options=$4 save found running
    echo "0 0 0 0 0 0 0 0" >"$dir/loaded_short.txt"
    while :; do
        running=0
        kill -0 "$pid" 2>/dev/null && running=1
        found=0
        for save in "$dir"/saves/*.s14; do
            [ -e "$save" ] || continue
            found=1
            echo "$(basename "$save")" >>"$dir/saves.txt"
            # shellcheck disable=SC2086 # the options are words of their own
            if "$sim" --load "$save" --rounds 1 --check --seed "$seed" $load_options \
                >"$dir/load.txt" 2>&1; then
                add_short_sides "$dir/loaded_short.txt" "$(short_sides_of "$dir/load.txt")"
                rm -f "$save"
            else
                mkdir -p "$dir/refused"
                mv "$save" "$dir/refused/"
                echo "$(basename "$save"): $(tr '\n' ' ' <"$dir/load.txt")" >>"$dir/refused.txt"
            fi
        done
        [ "$running" -eq 0 ] && [ "$found" -eq 0 ] && break
        [ "$found" -eq 0 ] && sleep 1
    done
}

# One game: NAME SEED SEASONS OPTIONS...; leaves its figures in its folder's result.txt.
play_one() {
    local name=$1 seed=$2 seasons=$3
    shift 3
    local dir="$folder/$name-$seed" start rc
    mkdir -p "$dir/saves"
    : >"$dir/saves.txt"
    : >"$dir/refused.txt"
    start=$(date +%s)
    # shellcheck disable=SC2068 # the options are words of their own
    "$sim" $@ --seed "$seed" --seasons "$seasons" --check --save-each-season "$dir/saves" \
        >"$dir/run.txt" 2>&1 &
    local pid=$!
    load_saves "$dir" "$pid" "$seed" "$(load_options_of "$@")"
    wait "$pid"
    rc=$?
    local played saves refused after_moves
    played=$(grep -c '^Temporada ' "$dir/run.txt")
    saves=$(wc -l <"$dir/saves.txt")
    refused=$(wc -l <"$dir/refused.txt")
    after_moves=$(grep -c -- '-tecnico' "$dir/saves.txt")
    echo "$name $seed $played $seasons $saves $refused $rc $(($(date +%s) - start))" \
        "$after_moves $(short_sides_of "$dir/run.txt") $(cat "$dir/loaded_short.txt")" \
        >"$dir/result.txt"
}
export -f play_one load_saves load_options_of short_sides_of add_short_sides
export sim folder

for plan in "${plans[@]}"; do
    IFS='|' read -r name seeds seasons options <<<"$plan"
    for seed in ${seeds//,/ }; do
        echo "$name $seed $seasons $options"
    done
done | xargs -P "$jobs" -L 1 bash -c 'play_one "$@"' _

games=0 seasons_played=0 saves=0 refused=0 failed=0 after_moves=0
short=(0 0 0 0 0 0 0 0)
loaded=(0 0 0 0 0 0 0 0)
# The causes, in the order of the figures after the count of sides.
causes=("sem ninguém" "elenco com menos de onze" "lesão" "suspensão" "contrato encerrado"
    "mudança no dia" "fora podendo jogar")
causes_line() {
    local -n figures=$1
    local i text="${figures[0]}"
    for i in 1 2 3 4 5 6 7; do
        [ "$i" -eq 1 ] && text="$text (" || text="$text; "
        text="$text${causes[i - 1]} ${figures[i]}"
    done
    echo "$text)"
}
for result in "$folder"/*/result.txt; do
    [ -e "$result" ] || continue
    read -r name seed played wanted game_saves game_refused rc secs game_after_moves \
        s0 s1 s2 s3 s4 s5 s6 s7 l0 l1 l2 l3 l4 l5 l6 l7 <"$result"
    after_moves=$((after_moves + game_after_moves))
    game_short=("$s0" "$s1" "$s2" "$s3" "$s4" "$s5" "$s6" "$s7")
    game_loaded=("$l0" "$l1" "$l2" "$l3" "$l4" "$l5" "$l6" "$l7")
    for i in 0 1 2 3 4 5 6 7; do
        short[i]=$((short[i] + game_short[i]))
        loaded[i]=$((loaded[i] + game_loaded[i]))
    done
    dir=$(dirname "$result")
    games=$((games + 1))
    seasons_played=$((seasons_played + played))
    saves=$((saves + game_saves))
    refused=$((refused + game_refused))
    state="ok"
    if [ "$rc" -ne 0 ] || [ "$played" -lt "$wanted" ]; then
        failed=$((failed + 1))
        state="parou (código $rc): $(tail -n 3 "$dir/run.txt" | tr '\n' ' ')"
    fi
    echo "$name semente $seed: $played de $wanted temporadas, $game_saves salvamentos" \
        "($game_after_moves depois das decisões de um técnico), $game_refused recusados," \
        "$s0 times incompletos ($s1 sem ninguém), nas rodadas dos salvamentos carregados $l0" \
        "($l1 sem ninguém), $secs s; $state"
    [ -s "$dir/refused.txt" ] && sed 's/^/  /' "$dir/refused.txt"
done
echo "$games partidas, $seasons_played temporadas, $saves salvamentos ($after_moves depois das" \
    "decisões de um técnico), $((saves - refused)) carregados, $refused recusados, $failed" \
    "partidas interrompidas"
echo "times que começaram com menos de onze: $(causes_line short)"
echo "nas rodadas dos salvamentos carregados: $(causes_line loaded)"
# A side of nobody, or a side short while a player of its club could have played (every line-up
# fills its places from whoever can play), fails the careers.
[ "$games" -gt 0 ] && [ "$refused" -eq 0 ] && [ "$failed" -eq 0 ] && [ "${short[1]}" -eq 0 ] &&
    [ "${loaded[1]}" -eq 0 ] && [ "${short[7]}" -eq 0 ] && [ "${loaded[7]}" -eq 0 ]
