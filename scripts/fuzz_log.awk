# Sums what one fuzz target's log says of its runs: prints "<executions> <seconds>".
#   awk -f scripts/fuzz_log.awk build-fuzz/fuzz-logs/fuzz_markup.log
# The log holds the target's slices one after the other. A slice that ran its time ends with
# libFuzzer's "Done N runs in S second(s)"; one cut short by a finding has no such line and
# counts to its last status line ("#N ..."). Status lines are counted only for such a slice: those
# before a "Done" are that slice's own, already in its N, and a sanitizer's report after the
# "Done" (its stack frames are indented) is no slice at all.
/^Done [0-9]+ runs in [0-9]+ second/ {
  execs += $2
  secs += $5
  unfinished = 0
  next
}
/^#[0-9]+/ { unfinished = substr($1, 2) + 0 }
END { print execs + unfinished, secs + 0 }
