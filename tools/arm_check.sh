#!/usr/bin/env bash
# Builds the solver, the catalogues and `trajectory` for this machine and for 64-bit Arm, runs
# both (the Arm one under qemu-user) over every rifle in several weathers, and compares the
# tables byte for byte, clicks included. Needs g++-aarch64-linux-gnu and qemu-user.
#   tools/arm_check.sh [WORK_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-${TMPDIR:-/tmp}/talvorek-arm}
mkdir -p "$work"
cd "$root"
sources=(src/engine/base/{clock,format,log,math,random}.cpp src/core/weapon_state.cpp src/missions/level.cpp
         src/ballistics/*/*.cpp tools/trajectory/main.cpp)

build() {  # DIR COMPILER
  local out=$work/$1 objects=()
  mkdir -p "$out"
  for s in "${sources[@]}"; do
    local o=$out/${s//\//_}.o
    objects+=("$o")
    # The same number rules as the game's build; fmt as headers, so no Arm library is needed.
    "$2" -std=c++20 -O2 -ffp-contract=off -DFMT_HEADER_ONLY -Isrc -idirafter /usr/include -c "$s" -o "$o" &
  done
  wait
  "$2" -o "$out/trajectory" "${objects[@]}"
}
build native g++
build arm64 aarch64-linux-gnu-g++

runs=0 differ=0 lines=0
for rifle in SVD VSS VSK94 VSSK SVU SV98 M110SASS SV98338 AWM M40A5 ORSIS300 ORSIS308 ORSIS338 ORSIS264; do
  for args in "--mode table" "--mode wind" "--mode table --temp -30 --pressure 780" \
              "--mode shot --wind-x 4 --temp -20 --pressure 700 --humidity 90 --angle 12" \
              "--mode hip --wind-z -3 --temp 35" "--mode shot --angle -25 --wind-x -7"; do
    # shellcheck disable=SC2086
    "$work/native/trajectory" --rifle $rifle $args >"$work/native.csv"
    # shellcheck disable=SC2086
    qemu-aarch64 -L /usr/aarch64-linux-gnu "$work/arm64/trajectory" --rifle $rifle $args >"$work/arm64.csv"
    runs=$((runs + 1))
    lines=$((lines + $(wc -l <"$work/native.csv")))
    if ! cmp -s "$work/native.csv" "$work/arm64.csv"; then
      differ=$((differ + 1))
      echo "differs: $rifle $args"
      diff "$work/native.csv" "$work/arm64.csv" | head -4
    fi
  done
done
echo "$runs runs, $lines lines of points and clicks, $differ differ"
[[ $differ -eq 0 ]]
