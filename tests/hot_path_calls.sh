#!/usr/bin/env bash
# The compiled hot path calls nothing it should not, on every instruction
# set: every Calculate() calls Basic_Pfunc::Pcalc exactly four times and
# nothing else, and no row builder and no Evaluate calls anything.  The
# members a host calls are indirect functions that the loader binds straight
# to that code, so no call or jump stands between a host and it.
set -euo pipefail
library=$1
listing=$(mktemp)
trap 'rm -f "$listing"' EXIT
objdump -d --no-show-raw-insn -C "$library" >"$listing"
bad=0
awk '
  /^[0-9a-f]+ <.*>:$/ {
    name = $0; sub(/^[0-9a-f]+ </, "", name); sub(/>:$/, "", name)
    # The rarely taken paths of a function may be split off into a part of their own.
    part = sub(/ \[clone \.cold\]$/, "", name)
    kind = ""
    kernel = "WEXMIR::(baseline|x86_64_v3)::Kernels::"
    class = "WEXMIR::V2_3__[A-Za-z0-9_]+"
    if (name ~ ("^void " kernel "calculate<" class ">\\(" class "\\*\\)$")) kind = "calculate"
    else if (name ~ ("^void " kernel "row<" class ", [0-9]+>\\(" class "\\*\\)$")) kind = "builder"
    else if (name ~ ("^std::complex<double> " kernel "evaluate<" class ">\\(" class "\\*, int, int\\)$")) kind = "evaluate"
    if (kind != "" && !part) { count[kind]++; functions[name] = kind }
    current = (kind != "") ? name : ""
    next
  }
  current != "" && /\t(call|jmp) +[0-9a-f]+ </ {
    target = $0; sub(/^[^<]*</, "", target); sub(/>[^>]*$/, "", target)
    if (target ~ /^WEXMIR::Basic_Pfunc::Pcalc\(int, int\)@plt$/) pcalc[current]++
    else if (index(target, current "+") != 1 && index(target, current " [clone .cold]") != 1) other[current]++
  }
  current != "" && /\t(call|jmp) +\*/ && functions[current] != "evaluate" { other[current]++ }
  END {
    bad = 0
    for (f in functions) {
      want = functions[f] == "calculate" ? 4 : 0
      if (pcalc[f] + 0 != want || other[f] + 0 != 0) { printf "unexpected calls in %s: Pcalc %d, other %d\n", f, pcalc[f], other[f]; bad = 1 }
    }
    printf "checked %d Calculate, %d Evaluate and %d row builders\n", count["calculate"], count["evaluate"], count["builder"]
    if (count["calculate"] != 2 * 48 || count["evaluate"] != 2 * 48 || count["builder"] != 2 * 48 * 32) {
      print "expected 48 classes on 2 instruction sets"; bad = 1
    }
    exit bad
  }' "$listing" || bad=1
# Calculate(), Evaluate(int, int) and Calculate_M0..31 of every class are exported as indirect functions.
indirect=$(readelf --dyn-syms -W "$library" | awk '$4 == "IFUNC"' | c++filt |
  grep -cE 'WEXMIR::V2_3__[A-Za-z0-9_]+::(Calculate\(\)|Evaluate\(int, int\)|Calculate_M[0-9]+\(\))$' || true)
echo "indirect hot-path members: $indirect"
if [ "$indirect" -ne $((48 * 34)) ]; then echo "expected $((48 * 34)) indirect members"; bad=1; fi
exit $bad
