# The corpus cap of scripts/fuzz.sh, sourced by it (and by tests/tools/fuzz_log_test.sh).
#   cap_corpus <corpus folder> <seed folder>...
# A corpus over $KORVANEL_FUZZ_CORPUS_MB (64) megabytes keeps what each seed grew: every input
# counts with the seed nearest it in size (an input grows from a seed by small changes), each
# seed's inputs get an equal share of the cap (a share one seed's do not fill goes to the
# others') and each share loses its largest inputs first. Capped as one, the largest first, the
# saved-game target lost at its first cap everything grown from its larger seeds (a game in
# mid-season, one with its season over), and with it the code only they reach.
cap_corpus() {
  local corpus=$1
  shift
  local cap=$((${KORVANEL_FUZZ_CORPUS_MB:-64} * 1024 * 1024))
  local total dir seeds
  total=$(find "$corpus" -type f -printf '%s\n' | awk '{ t += $1 } END { print t + 0 }')
  [ "$total" -le "$cap" ] && return
  seeds=$(for dir in "$@"; do [ -d "$dir" ] && find "$dir" -type f -printf '%s\n'; done |
    sort -n | uniq | tr '\n' ' ')
  find "$corpus" -type f -printf '%s %p\n' | sort -k1,1n -k2 |
    awk -v cap="$cap" -v seeds="$seeds" -f "$(dirname "${BASH_SOURCE[0]}")/fuzz_cap.awk" |
    while IFS= read -r file; do rm -f "$file"; done
}
