# What the corpus caps of a fuzz target kept of its reach, from its log (scripts/fuzz.sh): prints
# "<replayed> <reached>", the edges a slice replayed from the corpus it started on against those
# the slice before it had reached, at the slice boundary that kept the least; "0 0" when no slice
# followed another.
#   awk -f scripts/fuzz_reach.awk build-fuzz/fuzz-logs/fuzz_saved_game.log
function cov_of(line,    rest) {
  rest = substr(line, index(line, "cov: ") + 5)
  return rest + 0
}
/^#[0-9]+\tINITED .*cov: / {
  if (ended && (!found || cov_of($0) - reached < best_replayed - best_reached)) {
    best_replayed = cov_of($0)
    best_reached = reached
    found = 1
  }
  ended = 0
  last = cov_of($0)
  next
}
/^#[0-9]+\t.*cov: / { last = cov_of($0); next }
/^Done [0-9]+ runs in / { reached = last; ended = 1 }
END { print best_replayed + 0, best_reached + 0 }
