# The inputs cap_corpus (scripts/fuzz_corpus.sh) drops, one path a line. Input: "<size> <path>"
# lines, smallest first; -v cap=<bytes> and -v seeds="<size> <size> ..." (the seeds' sizes,
# smallest first; none makes one share of the whole cap).
BEGIN {
  families = split(seeds, seed, " ")
  if (families == 0) { families = 1; seed[1] = 0 }
}
{
  size = $1
  path = substr($0, length($1) + 2)
  # The nearest seed in size; seeds are sorted, so the first nearer one wins ties.
  f = 1
  for (s = 2; s <= families; ++s)
    if (abs(size - seed[s]) < abs(size - seed[f])) f = s
  n = ++count[f]
  input_size[f, n] = size
  input_path[f, n] = path
  sum[f] += size
}
END {
  # Equal shares of the cap; a family under its share keeps all, and what it leaves goes to the
  # others, smallest totals first.
  left = cap
  open_families = 0
  for (f = 1; f <= families; ++f) if (count[f] > 0) order[++open_families] = f
  for (i = 1; i <= open_families; ++i)
    for (j = i + 1; j <= open_families; ++j)
      if (sum[order[j]] < sum[order[i]]) { t = order[i]; order[i] = order[j]; order[j] = t }
  for (i = 1; i <= open_families; ++i) {
    f = order[i]
    share = int(left / (open_families - i + 1))
    kept = 0
    # Smallest first: each keeps the small inputs that reached its code, the cheap ones.
    for (n = 1; n <= count[f]; ++n) {
      if (kept + input_size[f, n] <= share) kept += input_size[f, n]
      else print input_path[f, n]
    }
    left -= kept
  }
}
function abs(x) { return x < 0 ? -x : x }
