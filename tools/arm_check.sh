#!/usr/bin/env bash
# Builds the solver, the catalogues and `trajectory` for this machine and for 64-bit Arm, runs
# both (the Arm one under qemu-user) over every rifle in several weathers, and compares the
# tables byte for byte, clicks included; where the game's own build has a `trajectory`
# (build/bin), its tables are compared too. The cross compiler and the emulator come from
# tools/arm_packages.txt, which this script installs and ./check does not: it is run by hand.
#   tools/arm_check.sh [WORK_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-${TMPDIR:-/tmp}/talvorek-arm}
mkdir -p "$work"
cd "$root"
tools/setup.sh tools/arm_packages.txt
game=$root/build/bin/trajectory
[[ -x $game ]] || game=""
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
    # At most ARM_JOBS compilers at once (3 unless set).
    while [[ $(jobs -rp | wc -l) -ge ${ARM_JOBS:-3} ]]; do wait -n; done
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
    elif [[ -n $game ]]; then
      # shellcheck disable=SC2086
      "$game" --rifle $rifle $args >"$work/game.csv"
      if ! cmp -s "$work/game.csv" "$work/arm64.csv"; then
        differ=$((differ + 1))
        echo "differs from the game's build: $rifle $args"
        diff "$work/game.csv" "$work/arm64.csv" | head -4
      fi
    fi
  done
done
also=""
[[ -n $game ]] && also=", the game's own build compared too"
echo "$runs runs, $lines lines of points and clicks, $differ differ$also"
[[ $differ -eq 0 ]]
