#!/usr/bin/env bash
# Measures the game on this machine: start-up time (headless and in a window under Xvfb,
# against a bare window that loads the same files), key waits per second headless over a
# long random-key run, peak memory in the window, and CPU used while a delay runs.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh xvfb xauth xdotool
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build >/dev/null
run="$PWD/build/run"
bin="$PWD/build"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now_ms() { date +%s%3N; }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# A folder like the run folder, with a finished first run so no welcome notice shows.
prepare() {
  rm -rf "$work/game" && mkdir -p "$work/game"
  ln -s "$run/Terminal" "$work/game/Terminal"
  ln -s "$run/Audio" "$work/game/Audio"
  (cd "$work/game" && printf '\n\n\n' | "$bin/korvane-headless" --keys - >/dev/null 2>&1 || true)
}

prepare
echo "== start-up to the first key wait, headless (median of 9)"
for i in $(seq 9); do
  start=$(now_ms)
  (cd "$work/game" && "$bin/korvane-headless" --keys /dev/null >/dev/null 2>&1 || true)
  echo $(( $(now_ms) - start ))
done | median | sed 's/$/ ms/'

echo "== key waits per second headless (random keys through the hub)"
python3 - "$work/keys.txt" <<'PY'
import random, sys
random.seed(5)
words = ["1","2","3","4","5","6","a","q","s","c","r","x","z","g","8","?","y","n"]
road = "\n\n\n\n\n1\n1\nx\n2\n1\n3\nBench\n1\nf\n1\n2\n\n2\na\nkkkkkke\nk\n"
keys = [road]
for _ in range(60000):
    keys.append(random.choice(words) + "\n" if random.random() < 0.6 else "\n")
open(sys.argv[1], "w").write("".join(keys))
PY
prepare
start=$(now_ms)
(cd "$work/game" && "$bin/korvane-headless" --keys "$work/keys.txt" --screens "$work/screens.txt" \
  --seed 5 >/dev/null 2>&1 || true)
elapsed=$(( $(now_ms) - start ))
waits=$(grep -c '^=== screen' "$work/screens.txt" || true)
echo "$waits key waits in $elapsed ms: $(( waits * 1000 / (elapsed > 0 ? elapsed : 1) )) a second"

echo "== in a window under Xvfb"
export DISPLAY=:77
Xvfb :77 -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1

# Milliseconds from launch until a window with the given title exists.
time_to_title() {
  local title=$1; shift
  local start; start=$(now_ms)
  ( cd "$work/game" && exec "$@" ) >/dev/null 2>&1 &
  local pid=$!
  xdotool search --sync --name "^$title" >/dev/null 2>&1
  echo $(( $(now_ms) - start )) "$pid"
}

game=(); bare=()
for i in $(seq 5); do
  prepare
  read -r ms pid < <(time_to_title "VeduvaroZIV: Korvane Edition 2.3.1" "$bin/korvane")
  game+=("$ms"); kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  read -r ms pid < <(time_to_title "bare ready" "$bin/bench_bare")
  bare+=("$ms"); kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
done
g=$(printf '%s\n' "${game[@]}" | median); b=$(printf '%s\n' "${bare[@]}" | median)
echo "start-up: game $g ms, bare window with the same files $b ms (target: game <= 1.5 x bare)"

echo "CPU during a one-second delay (target: under 5 % of a core):"
( cd "$work/game" && "$bin/bench_delay" )

prepare
( cd "$work/game" && exec /usr/bin/time -v "$bin/korvane" ) 2>"$work/time.txt" >/dev/null &
wrapper=$!
xdotool search --sync --name "^VeduvaroZIV: Korvane Edition" >/dev/null 2>&1
sleep 2
pkill -n -x korvane || true
wait "$wrapper" 2>/dev/null || true
rss=$(awk -F: '/Maximum resident/ {gsub(/ /,"",$2); print $2}' "$work/time.txt")
echo "peak memory in the window with every sound loaded: $(( rss / 1024 )) MB (target: under 64 MB)"
( cd "$work/game" && exec /usr/bin/time -v "$bin/bench_bare" ) 2>"$work/bare.txt" >/dev/null &
wrapper=$!
xdotool search --sync --name "^bare ready" >/dev/null 2>&1
pkill -n -x bench_bare || true
wait "$wrapper" 2>/dev/null || true
rss=$(awk -F: '/Maximum resident/ {gsub(/ /,"",$2); print $2}' "$work/bare.txt")
echo "peak memory of the bare window with the same files: $(( rss / 1024 )) MB"
