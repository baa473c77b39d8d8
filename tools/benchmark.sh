#!/usr/bin/env bash
# Measures the game on this machine, each figure beside a reference measured in the same run
# and its target. Window figures come from pairs taken in turns (game, reference, game, ...),
# printed as the median and range of the ratio, with the load average:
#   - loading: start until the first frame is presented, game beside a bare window that opens
#     the same window and font, decodes the same sound effects and presents one blank frame;
#   - memory: the game's peak at its first key wait less the bare window's peak after its one
#     frame, the same at the title menu, and what the bare window's memory is made of;
#   - idle: CPU at the real title menu (reached by keys, its music playing) beside the bare
#     window playing the same track;
#   - a 1 s delay: its CPU beside the same process asleep for 1 s, music playing in both;
#   - headless: key waits per second over a long random-key run, working folder on the disk
#     that holds the build (the run says which file system that is).
# Marks (first frame presented, key waits, music started) come from a preloaded library that
# watches the libraries' calls, so the game has no timing code of its own. Sound goes to
# OpenAL's null output: music is decoded and mixed as with a sound card.
# Not part of the tests. About 5 minutes after the build; BENCH_PAIRS sets the pairs (>= 5).
# Other work on the machine moves the figures: read them with the load average printed.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh xvfb xdotool python3
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=(korvane korvane-headless bench_bare bench_delay bench_marks)
grep -q '^KORVANE_SOUNDS:BOOL=OFF' build/CMakeCache.txt || targets+=(korvane_sounds)
cmake --build build --target "${targets[@]}" >/dev/null

# Every process the measuring part starts is listed in a file while it runs; on any exit (an
# error, Ctrl-C, a kill of this script or of the measuring part) the trap ends the measuring
# part and then those still listed, each by its own process id, and removes the work folder.
# The work folder is under build/: the disk the game and its saves normally live on (/tmp may
# be tmpfs).
work=$(mktemp -d "$PWD/build/bench-XXXXXX")
measure=""
cleanup() {
  set +e
  trap - EXIT INT TERM HUP
  if [ -n "$measure" ]; then
    kill -TERM "$measure" 2>/dev/null
    wait "$measure" 2>/dev/null
  fi
  if [ -f "$work/pids" ]; then
    while read -r pid; do
      kill -TERM "$pid" 2>/dev/null
    done <"$work/pids"
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

python3 - "$PWD/build" "$work" "${BENCH_PAIRS:-5}" <<'PY' &
import os, random, shutil, signal, statistics, subprocess, sys, time

build, work, pairs = sys.argv[1], sys.argv[2], max(5, int(sys.argv[3]))
pid_file = os.path.join(work, "pids")
run = os.path.join(build, "run")
headless = os.path.join(build, "korvane-headless")
game_dir = os.path.join(work, "game")
started = []  # processes still running that this script started


def note_pids():
    with open(pid_file, "w") as f:
        f.writelines(f"{p.pid}\n" for p in started if p.poll() is None)


def start(args, **kw):
    p = subprocess.Popen(args, **kw)
    started.append(p)
    note_pids()
    return p


def end(p):
    if p.poll() is None:
        p.terminate()
        try:
            p.wait(timeout=5)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
    if p in started:
        started.remove(p)
        note_pids()


def run_to_end(args, timeout=60, **kw):
    p = start(args, **kw)
    try:
        p.wait(timeout=timeout)
    finally:
        end(p)
    return p.returncode


def leave(signum, _frame):
    raise SystemExit(128 + signum)


for s in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
    signal.signal(s, leave)


def prepare():
    """A folder like the run folder, after a finished first run, so no welcome notice shows."""
    shutil.rmtree(game_dir, ignore_errors=True)
    os.makedirs(game_dir)
    for name in ("Terminal", "Audio"):
        os.symlink(os.path.join(run, name), os.path.join(game_dir, name))
    p = start([headless, "--keys", "-"], cwd=game_dir, stdin=subprocess.PIPE,
              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    p.communicate(b"\n\n\n", timeout=60)
    end(p)


def load():
    one, five, fifteen = os.getloadavg()
    return f"load average {one:.1f} / {five:.1f} / {fifteen:.1f} on {os.cpu_count()} cores"


def spread(values, fmt):
    return f"{fmt(statistics.median(values))}  (range {fmt(min(values))} - {fmt(max(values))})"


def paired(label, game, ref, ref_label, fmt, target, limit):
    """Prints a figure, its reference and the ratio of each pair: median, range, verdict."""
    ratios = [g / r for g, r in zip(game, ref)]
    ok = statistics.median(ratios) <= limit
    x = lambda v: f"{v:.2f} x"
    print(f"  {label}")
    print(f"    {'game':<30} {spread(game, fmt)}")
    print(f"    {ref_label:<30} {spread(ref, fmt)}")
    print(f"    {'ratio, ' + str(len(ratios)) + ' pairs':<30} {spread(ratios, x)}"
          f"   target {target}: {'met' if ok else 'NOT MET'}")


ms = lambda s: f"{s * 1000:.0f} ms"
mb = lambda kb: f"{kb / 1024:.1f} MB"
pct = lambda f: f"{f * 100:.2f} %"


def main():
    print(f"{pairs} pairs a figure; {load()}")
    headless_figures()
    window_figures()
    print(f"done; {load()}")


# ---------------------------------------------------------------- headless
def headless_figures():
    fs = subprocess.run(["df", "--output=fstype", work], capture_output=True,
                        text=True).stdout.split()[-1]
    ordinary = fs not in ("tmpfs", "ramfs")
    helptext = subprocess.run([headless, "--help"], capture_output=True, text=True)
    no_sync = "--no-sync" in helptext.stdout + helptext.stderr
    print(f"== headless (working folder on {fs}{'' if ordinary else ', NOT an ordinary disk'}; "
          f"{'saves not synced: --no-sync' if no_sync else 'every save synced: the runner has no --no-sync'})")
    prepare()
    times = []
    for _ in range(9):
        t = time.perf_counter()
        run_to_end([headless, "--keys", "/dev/null"], cwd=game_dir, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        times.append(time.perf_counter() - t)
    print(f"  start-up to the first key wait, 9 starts: {spread(times, ms)}")

    random.seed(5)
    words = ["1", "2", "3", "4", "5", "6", "a", "q", "s", "c", "r", "x", "z", "g", "8", "?", "y",
             "n"]
    keys = ["\n\n\n\n\n1\n1\nx\n2\n1\n3\nBench\n1\nf\n1\n2\n\n2\na\nkkkkkke\nk\n"]
    for _ in range(60000):
        keys.append(random.choice(words) + "\n" if random.random() < 0.6 else "\n")
    key_file = os.path.join(work, "keys.txt")
    with open(key_file, "w") as f:
        f.write("".join(keys))
    screens = os.path.join(work, "screens.txt")
    rates, cpu_rates, counts = [], [], set()
    for _ in range(pairs):
        prepare()
        args = [headless, "--keys", key_file, "--screens", screens, "--seed", "5"]
        t = time.perf_counter()
        p = start(args + (["--no-sync"] if no_sync else []), cwd=game_dir,
                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(p.pid, 0)
        p.returncode = os.waitstatus_to_exitcode(status)
        wall = time.perf_counter() - t
        end(p)
        if p.returncode != 3:
            sys.exit(f"the random-key run ended with {p.returncode}, not by running out of keys")
        with open(screens, "rb") as f:
            waits = sum(1 for l in f if l.startswith(b"=== screen ")) - 1  # the last: final screen
        os.remove(screens)
        counts.add(waits)
        rates.append(waits / wall)
        cpu_rates.append(waits / (usage.ru_utime + usage.ru_stime))
    n = lambda v: f"{v:,.0f}"
    ok = statistics.median(rates) >= 20000
    print(f"  random-key run of {len(keys[1:]):,} random keys: {', '.join(map(n, counts))} key "
          f"waits, {pairs} runs")
    print(f"    {'key waits a second':<30} {spread(rates, n)}   target >= 20,000: "
          f"{'met' if ok and ordinary else 'NOT MET' if ordinary else 'not measured on a disk'}")
    print(f"    {'per second of CPU':<30} {spread(cpu_rates, n)}")
    print(f"    ({load()})")


# ---------------------------------------------------------------- window
def window_figures():
    print("== in a window under Xvfb")
    read_end, write_end = os.pipe()
    start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x720x24", "-nolisten",
           "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    display = os.read(read_end, 64).decode().strip()  # written once Xvfb accepts clients
    os.close(read_end)
    if not display:
        sys.exit("Xvfb did not start")
    plain = dict(os.environ, DISPLAY=":" + display, ALSOFT_DRIVERS="null")
    plain.pop("WAYLAND_DISPLAY", None)
    env = dict(plain, LD_PRELOAD=os.path.join(build, "libbench_marks.so"))
    marks_path = os.path.join(work, "marks.txt")
    track = "Audio/102_TitleScreen.ogg"  # what the title menu plays

    def marks():
        if not os.path.exists(marks_path):
            return []
        with open(marks_path) as f:
            lines = [l.rstrip("\n").split(" ", 2) for l in f if l.endswith("\n")]
        return [(int(stamp) / 1e6, what, rest[0] if rest else "") for stamp, what, *rest in lines]

    def until(what, test, p, limit=120):
        deadline = time.time() + limit
        while time.time() < deadline:
            if p.poll() is not None:
                said = p.stderr.read().decode().strip() if p.stderr else ""
                sys.exit(f"{what}: {os.path.basename(p.args[0])} ended ({p.returncode}): {said}; "
                         f"last marks: {marks()[-5:]}")
            found = test()
            if found is not None:
                return found
            time.sleep(0.005)
        sys.exit(f"{what}: {os.path.basename(p.args[0])} not within {limit} s; "
                 f"last marks: {marks()[-5:]}")

    def launch(args, stdout=subprocess.DEVNULL):
        """Starts a program; returns it and the seconds until its first frame was presented."""
        if os.path.exists(marks_path):
            os.remove(marks_path)
        t0 = time.time()
        p = start(args, cwd=game_dir, env=dict(env, BENCH_MARKS=marks_path), stdout=stdout,
                  stderr=subprocess.PIPE)
        first = until("first frame presented",
                      lambda: next((t for t, w, _ in marks() if w == "present"), None), p)
        return p, first - t0

    def waiting_after(t, p):
        """Waits until the program has drawn after time t and is blocked in a wait for input."""
        def test():
            m = marks()
            drawn = [i for i, (s, w, _) in enumerate(m) if s >= t and w == "present"]
            if not drawn or m[-1][1] != "wait" or len(m) - 1 < drawn[0]:
                return None
            with open(f"/proc/{p.pid}/stat") as f:
                state = f.read().rsplit(")", 1)[1].split()[0]
            if state != "S" or time.time() - m[-1][0] < 0.3:
                return None
            return True
        until("a key wait after a frame", test, p)

    def music_playing(p):
        def test():
            m = marks()
            opened = [i for i, (_, w, text) in enumerate(m) if w == "music-open" and text == track]
            return True if opened and any(w == "music-play" for _, w, _ in m[opened[-1]:]) else None
        until(f"{track} playing", test, p)

    def cpu_ns(pid):
        """CPU of all the process's threads so far, in ns (the scheduler's own count)."""
        total = 0
        for task in os.listdir(f"/proc/{pid}/task"):
            try:
                with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                    total += int(f.read().split()[0])
            except FileNotFoundError:
                pass  # a thread that just ended
        return total

    def idle_cpu(p, seconds=8.0):
        before, t = cpu_ns(p.pid), time.perf_counter()
        time.sleep(seconds)
        return (cpu_ns(p.pid) - before) / 1e9 / (time.perf_counter() - t)

    def memory_kb(pid, field="VmHWM"):  # VmHWM: the peak resident so far; VmRSS: resident now
        with open(f"/proc/{pid}/status") as f:
            return next(int(l.split()[1]) for l in f if l.startswith(field + ":"))

    def key(p, name):
        t = time.time()
        run_to_end(["xdotool", "search", "--sync", "--limit", "1", "--name", "^VeduvaroZIV",
                    "windowfocus", "key", name], env=plain, stdout=subprocess.DEVNULL)
        waiting_after(t, p)

    game = {"load": [], "peak": [], "idle": [], "splash": [], "now": []}
    bare = {"load": [], "peak": [], "idle": [], "now": []}
    breakdown = ""
    for _ in range(pairs):
        prepare()
        p, loaded = launch([os.path.join(build, "korvane")])
        game["load"].append(loaded)
        waiting_after(0, p)  # the studio splash
        game["splash"].append(memory_kb(p.pid))
        key(p, "Return")  # to the title animation's key wait
        key(p, "Return")  # to the title menu, which starts its music
        music_playing(p)
        time.sleep(1.0)
        game["peak"].append(memory_kb(p.pid))
        game["now"].append(memory_kb(p.pid, "VmRSS"))
        game["idle"].append(idle_cpu(p))
        end(p)
        complaints = p.stderr.read().decode().strip()
        if complaints:
            print(f"  the game said: {complaints}")

        p, loaded = launch([os.path.join(build, "bench_bare")], stdout=subprocess.PIPE)
        bare["load"].append(loaded)
        waiting_after(0, p)
        time.sleep(1.0)
        bare["peak"].append(memory_kb(p.pid))
        bare["now"].append(memory_kb(p.pid, "VmRSS"))
        end(p)

        p, _ = launch([os.path.join(build, "bench_bare"), "--music", track])
        waiting_after(0, p)
        music_playing(p)
        time.sleep(1.0)
        bare["idle"].append(idle_cpu(p))
        end(p)

    # Once more, outside the pairs: the bare window's memory step by step, ending with a frame
    # full of characters, which is what the game's title screens add over a blank frame.
    p, _ = launch([os.path.join(build, "bench_bare"), "--text-frame"], stdout=subprocess.PIPE)
    waiting_after(0, p)
    end(p)
    breakdown = p.stdout.read().decode()

    paired("loading: start to the first frame presented", game["load"], bare["load"],
           "bare window", ms, "<= 1.2 x", 1.2)
    # The game's own memory is taken where both programs stand alike: one frame presented and
    # blocked in a key wait (the game's studio splash, the bare window's blank frame). The
    # title menu's peak is printed beside it; what it adds is the renderer's cost of frames
    # full of characters, which the bare window's last step below shows on its own.
    own_splash = [g - b for g, b in zip(game["splash"], bare["peak"])]
    ok = statistics.median(own_splash) < 20 * 1024
    print("  memory: peak resident")
    print(f"    {'game at its first key wait':<30} {spread(game['splash'], mb)}")
    print(f"    {'bare window, blank frame':<30} {spread(bare['peak'], mb)}")
    own_label = "the game's own (game - bare)"
    print(f"    {own_label:<30} {spread(own_splash, mb)}   target < 20 MB: "
          f"{'met' if ok else 'NOT MET'}")
    own = [g - b for g, b in zip(game["peak"], bare["peak"])]
    print(f"    {'game at the title menu':<30} {spread(game['peak'], mb)}")
    print(f"    {'  less the bare window':<30} {spread(own, mb)}")
    # A frame full of text under the software renderer leaves a passing peak that the memory
    # kept afterwards does not show: both are printed.
    own_now = [g - b for g, b in zip(game["now"], bare["now"])]
    print(f"    {'  resident, not peak':<30} {spread(own_now, mb)}")
    print("    what the rest is made of (the bare window, resident after each step):")
    for l in breakdown.splitlines():
        print("      " + l)
    paired(f"idle CPU at the title menu, {track} playing", game["idle"], bare["idle"],
           "bare window, same track", pct, "<= 1.2 x", 1.2)
    print(f"    ({load()})")

    p = start([os.path.join(build, "bench_delay"), str(pairs)], cwd=game_dir, env=plain,
              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    try:
        out = p.communicate(timeout=60 + 5 * pairs)[0].split("\n")
    finally:
        end(p)
    delays = [float(l.split()[2]) for l in out if l.startswith("delay ")]
    sleeps = [float(l.split()[2]) for l in out if l.startswith("sleep ")]
    walls = [float(l.split()[1]) for l in out if l.startswith("delay ")]
    if len(delays) != pairs or len(sleeps) != pairs:
        sys.exit("the delay benchmark failed: " + "\n".join(out))
    cpu = lambda v: f"{v:.1f} ms"
    paired("CPU of a 1 s delay, music playing", delays, sleeps, "same process asleep 1 s", cpu,
           "<= 1.2 x", 1.2)
    print(f"    (the delays took {spread(walls, lambda v: f'{v:.0f} ms')} of wall time)")


try:
    main()
finally:
    for s in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(s, signal.SIG_IGN)  # a second signal must not cut the clean-up short
    for p in reversed(list(started)):
        end(p)
PY
measure=$!
status=0
wait "$measure" || status=$?
measure=""  # ended and reaped: its id is no longer ours
exit "$status"
