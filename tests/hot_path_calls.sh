#!/usr/bin/env bash
# The compiled hot path calls nothing it should not: every Calculate() calls
# Basic_Pfunc::Pcalc exactly four times and nothing else, and no row builder
# and no Evaluate calls anything.
set -euo pipefail
library=$1
listing=$(mktemp)
trap 'rm -f "$listing"' EXIT
objdump -d --no-show-raw-insn -C "$library" >"$listing"
awk '
  /^[0-9a-f]+ <.*>:$/ {
    name = $0; sub(/^[0-9a-f]+ </, "", name); sub(/>:$/, "", name)
    kind = ""
    if (name ~ /^WEXMIR::V2_3__[A-Za-z0-9_]+::Calculate\(\)$/) kind = "calculate"
    else if (name ~ /^WEXMIR::V2_3__[A-Za-z0-9_]+::Calculate_M[0-9]+\(\)$/) kind = "builder"
    else if (name ~ /^WEXMIR::V2_3__[A-Za-z0-9_]+::Evaluate\(int, int\)$/) kind = "evaluate"
    if (kind != "") { count[kind]++; functions[name] = kind; pcalc[name] = 0; other[name] = 0 }
    current = (kind != "") ? name : ""
    next
  }
  current != "" && /\t(call|jmp) +[0-9a-f]+ </ {
    target = $0; sub(/.*</, "", target); sub(/>.*/, "", target)
    if (target ~ /^WEXMIR::Basic_Pfunc::Pcalc\(int, int\)@plt$/) pcalc[current]++
    else if (index(target, current "+") != 1) other[current]++
  }
  current != "" && /\t(call|jmp) +\*/ && functions[current] != "evaluate" { other[current]++ }
  END {
    bad = 0
    for (f in functions) {
      want = functions[f] == "calculate" ? 4 : 0
      if (pcalc[f] != want || other[f] != 0) { print "unexpected calls in " f ": Pcalc " pcalc[f] ", other " other[f]; bad = 1 }
    }
    printf "checked %d Calculate, %d Evaluate and %d row builders\n", count["calculate"], count["evaluate"], count["builder"]
    if (count["calculate"] != 48 || count["evaluate"] != 48 || count["builder"] != 48 * 32) { print "expected 48 classes"; bad = 1 }
    exit bad
  }' "$listing"
