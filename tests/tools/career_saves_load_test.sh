#!/usr/bin/env bash
# What tools/sim/career_saves_load.sh makes of the games it plays and the saves it loads, with a
# stand-in for the runner that writes one save and prints the short sides it is told to: a side
# of nobody, or one short while a player could have played, in the game or in the round a loaded
# save plays fails the careers, a side short for any other cause does not, and every figure
# reaches the totals under its own cause.
#   bash tests/tools/career_saves_load_test.sh
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# The stand-in: a game (--save-each-season DIR) writes one save and prints $GAME_SHORT; a load
# (--load F) prints $LOAD_SHORT.
cat >"$work/sim" <<'SIM'
#!/usr/bin/env bash
saves=""
loading=0
while [ $# -gt 0 ]; do
    case "$1" in
        --save-each-season) saves=$2; shift ;;
        --load) loading=1; shift ;;
    esac
    shift
done
if [ "$loading" -eq 1 ]; then
    echo "lados incompletos: $LOAD_SHORT"
    exit 0
fi
echo "Temporada 1: 1 jogos"
: >"$saves/rodada0001.s14"
echo "lados incompletos: $GAME_SHORT"
SIM
chmod +x "$work/sim"

line() {  # sides nobody few injured suspended contract moved left_out
    echo "$1 (sem ninguém $2; elenco com menos de onze $3; lesão $4; suspensão $5;" \
        "contrato encerrado $6; mudança no dia $7; fora podendo jogar $8)"
}

# Runs the careers of one game with the stand-in; expects its exit code (0 or not) and the two
# totals' lines.
careers() {  # name, game line, load line, expected: ok|fails, totals of the game, of the loads
    local out rc
    out=$(GAME_SHORT=$2 LOAD_SHORT=$3 bash "$root/tools/sim/career_saves_load.sh" "$work/sim" \
        "$work/careers" 1 "Teste|1|1|--humans 2" 2>&1)
    rc=$?
    if { [ "$4" = ok ] && [ "$rc" -ne 0 ]; } || { [ "$4" = fails ] && [ "$rc" -eq 0 ]; }; then
        echo "FAIL $1: exit code $rc, expected $4"
        echo "$out"
        failed=1
    fi
    if ! grep -qF "times que começaram com menos de onze: $5" <<<"$out" ||
        ! grep -qF "nas rodadas dos salvamentos carregados: $6" <<<"$out"; then
        echo "FAIL $1: totals"
        echo "$out"
        failed=1
    fi
}

careers "no short side" "$(line 0 0 0 0 0 0 0 0)" "$(line 0 0 0 0 0 0 0 0)" ok \
    "$(line 0 0 0 0 0 0 0 0)" "$(line 0 0 0 0 0 0 0 0)"
careers "every cause but the two faults" "$(line 9 0 1 2 3 4 5 0)" "$(line 7 0 6 5 4 3 2 0)" \
    ok "$(line 9 0 1 2 3 4 5 0)" "$(line 7 0 6 5 4 3 2 0)"
careers "nobody in the game" "$(line 1 1 0 0 0 0 0 0)" "$(line 0 0 0 0 0 0 0 0)" fails \
    "$(line 1 1 0 0 0 0 0 0)" "$(line 0 0 0 0 0 0 0 0)"
careers "nobody in a loaded save's round" "$(line 0 0 0 0 0 0 0 0)" "$(line 2 1 0 1 0 0 0 0)" \
    fails "$(line 0 0 0 0 0 0 0 0)" "$(line 2 1 0 1 0 0 0 0)"
careers "left out in the game" "$(line 1 0 0 0 0 0 0 1)" "$(line 0 0 0 0 0 0 0 0)" fails \
    "$(line 1 0 0 0 0 0 0 1)" "$(line 0 0 0 0 0 0 0 0)"
careers "left out in a loaded save's round" "$(line 0 0 0 0 0 0 0 0)" "$(line 1 0 0 0 0 0 0 1)" \
    fails "$(line 0 0 0 0 0 0 0 0)" "$(line 1 0 0 0 0 0 0 1)"

[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
