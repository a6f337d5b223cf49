#!/usr/bin/env bash
# The monkey in every menu and mode: each play here only finds its way in; this script adds
# `monkey SECONDS` to it and plays it once for each seed, several at a time.
#   tools/playtest/monkey/run.sh [--build DIR] [--seconds N] [--seeds "1 2 3"] [--jobs N] [PLAY...]
# A failing round keeps its log and its play in the output folder, and the summary names them.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=$root/build-sanitize
seconds=120
seeds="1"
jobs=3
out=${TMPDIR:-/tmp}/talvorek-monkey
plays=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --seeds) seeds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    -*) echo "usage: $0 [--build DIR] [--seconds N] [--seeds \"1 2\"] [--jobs N] [--out DIR] [PLAY...]" >&2; exit 2 ;;
    *) plays+=("$1"); shift ;;
  esac
done
[[ ${#plays[@]} -eq 0 ]] && plays=("$here"/*.play)
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null MESA_GLES_VERSION_OVERRIDE=3.0
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
[[ "$build" == *sanitize* ]] && export LP_NUM_THREADS=0

round() {  # PLAY SEED
  local play=$1 seed=$2 name
  name=$(basename "$play" .play)-$seed
  { cat "$play"; echo "monkey $seconds"; } >"$out/$name.play"
  local online=""
  head -1 "$play" | grep -q '^# online' && online=--online
  local start=$SECONDS
  # The seed mixed with the play's name, so that rounds of one seed do not all take the same
  # path once they reach the same screen.
  local mixed=$(( seed * 1000003 + $(printf '%s' "$(basename "$play")" | cksum | cut -d' ' -f1) ))
  if "$build/bin/playtest" --content "$root/content" --seed "$mixed" $online "$out/$name.play" >"$out/$name.log" 2>&1; then
    echo "ok    $name ($((SECONDS - start)) s) $(grep -m1 '^monkey:' "$out/$name.log")"
    rm -f "$out/$name.log" "$out/$name.play"
  else
    echo "FAIL  $name, --seed $mixed ($((SECONDS - start)) s): $out/$name.log"
  fi
}
export -f round
export build seconds out root
for play in "${plays[@]}"; do for seed in $seeds; do echo "$play $seed"; done; done |
  xargs -P "$jobs" -L 1 bash -c 'round "$0" "$1"' | tee "$out/summary.txt"
# The end of each failing round's log, for a run whose output folder is gone afterwards (CI).
for log in $(sed -n 's/^FAIL .*: \(.*\.log\)$/\1/p' "$out/summary.txt"); do
  echo "== $log"
  tail -n 40 "$log"
done
passed=$(grep -c '^ok' "$out/summary.txt")
failed=$(grep -c '^FAIL' "$out/summary.txt")
echo "monkey: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
