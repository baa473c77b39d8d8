#!/usr/bin/env bash
# Measures the game on this machine and prints each figure beside its target:
#   - start-up in a window under Xvfb, against a bare window that loads the same font and sound
#     files and draws one frame: "all loading done" (the game's final title is set) and the
#     first wait for a key, both marked inside each program by a preloaded library;
#   - the game's own memory: its peak at the title menu less the bare window's peak, and what
#     the bare window's memory is made of;
#   - CPU used while the title menu waits with its music playing, and during a 1 s delay;
#   - headless: start-up, and key waits per second over a long run of random keys.
# Sound goes to OpenAL's null output, so music and effects are mixed as on a machine with a
# sound card. Not part of the tests. On this 8-core machine it takes about 2 minutes after the
# build (10 to 20 minutes for a first build); the figures drift when other work loads the
# machine, so the load average is printed with them.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh xvfb xauth python3
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=(korvane korvane-headless bench_bare bench_delay bench_marks)
grep -q '^KORVANE_SOUNDS:BOOL=OFF' build/CMakeCache.txt || targets+=(korvane_sounds)
cmake --build build --target "${targets[@]}" >/dev/null
exec python3 - "$PWD/build" <<'PY'
import os, random, shutil, signal, statistics, subprocess, sys, tempfile, time

build = sys.argv[1]
run = os.path.join(build, "run")
work = tempfile.mkdtemp(prefix="korvane-bench-")
game_dir = os.path.join(work, "game")
started = []  # every process this script starts; each is ended by its own pid only


def start(args, **kw):
    p = subprocess.Popen(args, **kw)
    started.append(p)
    return p


def end(p):
    if p.poll() is None:
        p.terminate()
        try:
            p.wait(timeout=5)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()


def finish(*_):
    for p in reversed(started):
        end(p)
    shutil.rmtree(work, ignore_errors=True)


signal.signal(signal.SIGTERM, lambda *a: (finish(), sys.exit(1)))


def prepare():
    """A folder like the run folder, after a finished first run, so no welcome notice shows."""
    shutil.rmtree(game_dir, ignore_errors=True)
    os.makedirs(game_dir)
    for name in ("Terminal", "Audio"):
        os.symlink(os.path.join(run, name), os.path.join(game_dir, name))
    subprocess.run([os.path.join(build, "korvane-headless"), "--keys", "-"], input=b"\n\n\n",
                   cwd=game_dir, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def line(label, value, target, ok):
    print(f"  {label:<46} {value:>20}   target: {target:<24} {'met' if ok else 'NOT MET'}")


def ms(seconds):
    return f"{seconds * 1000:.0f} ms"


print(f"load average now: {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")

# ---------------------------------------------------------------- headless
print("== headless")
prepare()
times = []
for _ in range(9):
    t = time.perf_counter()
    subprocess.run([os.path.join(build, "korvane-headless"), "--keys", "/dev/null"], cwd=game_dir,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    times.append(time.perf_counter() - t)
print(f"  {'start-up to the first key wait (median of 9)':<46} {ms(statistics.median(times)):>20}")

random.seed(5)
words = ["1", "2", "3", "4", "5", "6", "a", "q", "s", "c", "r", "x", "z", "g", "8", "?", "y", "n"]
keys = ["\n\n\n\n\n1\n1\nx\n2\n1\n3\nBench\n1\nf\n1\n2\n\n2\na\nkkkkkke\nk\n"]
for _ in range(60000):
    keys.append(random.choice(words) + "\n" if random.random() < 0.6 else "\n")
with open(os.path.join(work, "keys.txt"), "w") as f:
    f.write("".join(keys))
prepare()
screens = os.path.join(work, "screens.txt")
t = time.perf_counter()
p = start([os.path.join(build, "korvane-headless"), "--keys", os.path.join(work, "keys.txt"),
           "--screens", screens, "--seed", "5"], cwd=game_dir,
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
_, _, usage = os.wait4(p.pid, 0)
p.returncode = 0
wall = time.perf_counter() - t
cpu = usage.ru_utime + usage.ru_stime
with open(screens, "rb") as f:
    waits = sum(1 for l in f if l.startswith(b"=== screen ")) - 1  # the last is the final screen
os.remove(screens)
print(f"  {'random-key run':<46} {waits:>11} key waits in {wall:.2f} s ({cpu:.2f} s of CPU)")
line("key waits a second", f"{waits / wall:,.0f}", ">= 20,000", waits / wall >= 20000)
print(f"  {'key waits per second of CPU':<46} {waits / cpu:>20,.0f}")

# ---------------------------------------------------------------- window
print("== in a window under Xvfb")
read_end, write_end = os.pipe()
xvfb = start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
             pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
os.close(write_end)
display = os.read(read_end, 64).decode().strip()
os.close(read_end)
if not display:
    sys.exit("Xvfb did not start")
env = dict(os.environ, DISPLAY=":" + display, ALSOFT_DRIVERS="null",
           LD_PRELOAD=os.path.join(build, "libbench_marks.so"))
env.pop("WAYLAND_DISPLAY", None)
marks = os.path.join(work, "marks.txt")


def proc_status(pid, field):
    with open(f"/proc/{pid}/status") as f:
        for l in f:
            if l.startswith(field + ":"):
                return int(l.split()[1])  # kB
    return 0


def proc_cpu(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def launch(program, ready_title, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, args=()):
    """Starts a program; returns it, seconds to "all loading done" and to the first key wait."""
    if os.path.exists(marks):
        os.remove(marks)
    t0 = time.time()
    p = start([program, *args], cwd=game_dir, env=dict(env, BENCH_MARKS=marks), stdout=stdout,
              stderr=stderr)
    loaded = None
    deadline = time.time() + 60
    while time.time() < deadline and p.poll() is None:
        if os.path.exists(marks):
            with open(marks) as f:
                for l in f:
                    if not l.endswith("\n"):
                        break  # still being written
                    stamp, what, *text = l.rstrip("\n").split(" ", 2)
                    if what == "title" and text and text[0].startswith(ready_title):
                        loaded = int(stamp) / 1e6 - t0
                    elif what == "wait" and loaded is not None:
                        return p, loaded, int(stamp) / 1e6 - t0
        time.sleep(0.005)
    end(p)
    sys.exit(f"{program} did not reach its first key wait")


# The bare window draws the game's title menu as its one frame: what a frame costs in memory
# grows with the cells that hold a character.
prepare()
title_screens = os.path.join(work, "title-screens.txt")
subprocess.run([os.path.join(build, "korvane-headless"), "--keys", "-", "--screens",
                title_screens], input=b"\n\n", cwd=game_dir, stdout=subprocess.DEVNULL,
               stderr=subprocess.DEVNULL)
title_menu = os.path.join(work, "title-menu.txt")
with open(title_screens) as f:
    last = f.read().split("=== screen ")[-1]  # past the splash and the title animation
if "[1] Play" not in last:
    sys.exit("the headless game did not reach its title menu")
with open(title_menu, "w") as f:
    f.write(last.split("\n", 1)[1])

game_title = "VeduvaroZIV: Korvane Edition"
runs = 5
game = {"loaded": [], "wait": [], "peak": [], "now": []}
bare = {"loaded": [], "wait": [], "peak": [], "now": []}
title_cpu = None
sound_line = ""
for i in range(runs):
    prepare()
    err_path = os.path.join(work, "game-stderr.txt")
    with open(err_path, "w") as err:
        p, loaded, wait = launch(os.path.join(build, "korvane"), game_title, stderr=err)
    game["loaded"].append(loaded)
    game["wait"].append(wait)
    time.sleep(1.0)  # the title menu is up and its music is streaming
    game["peak"].append(proc_status(p.pid, "VmHWM"))
    game["now"].append(proc_status(p.pid, "VmRSS"))
    if i == runs - 1:
        before, t = proc_cpu(p.pid), time.time()
        time.sleep(10)
        title_cpu = (proc_cpu(p.pid) - before) / (time.time() - t)
        threads = len(os.listdir(f"/proc/{p.pid}/task"))
    end(p)
    with open(err_path) as f:
        sound_line = f.read().strip()

    breakdown = os.path.join(work, "bare.txt")
    with open(breakdown, "w") as out:
        p, loaded, wait = launch(os.path.join(build, "bench_bare"), "bare ready", stdout=out,
                                 args=(title_menu,))
    bare["loaded"].append(loaded)
    bare["wait"].append(wait)
    time.sleep(1.0)
    bare["peak"].append(proc_status(p.pid, "VmHWM"))
    bare["now"].append(proc_status(p.pid, "VmRSS"))
    end(p)

med = {k: statistics.median(v) for k, v in game.items()}
bmed = {k: statistics.median(v) for k, v in bare.items()}
print(f"  (medians of {runs} starts each)")
ratio = med["loaded"] / bmed["loaded"]
line("all loading done: game", ms(med["loaded"]), "", True)
line("all loading done: bare window", ms(bmed["loaded"]), "", True)
line("all loading done: game / bare", f"{ratio:.2f} x", "<= 1.2 x", ratio <= 1.2)
print(f"  {'first key wait: game (title menu)':<46} {ms(med['wait']):>20}"
      f"   (of which splash and title animation {ms(med['wait'] - med['loaded'])})")
print(f"  {'first key wait: bare window':<46} {ms(bmed['wait']):>20}")
own = (med["peak"] - bmed["peak"]) / 1024
print(f"  {'peak memory: game at the title menu':<46} {med['peak'] / 1024:>17.1f} MB")
print(f"  {'peak memory: bare window, title menu drawn':<46} {bmed['peak'] / 1024:>17.1f} MB")
line("the game's own memory (game - bare)", f"{own:.1f} MB", "< 20 MB", own < 20)
# The software renderer's first frame can leave a peak of its own that later frames never
# reach; the memory both programs keep once the title menu is up shows the game's own part
# without it.
print(f"  {'resident at the title menu: game / bare':<46} "
      f"{med['now'] / 1024:>8.1f} / {bmed['now'] / 1024:.1f} MB   game - bare: "
      f"{(med['now'] - bmed['now']) / 1024:.1f} MB")
print("  what the bare window's memory is made of (resident after each step):")
with open(breakdown) as f:
    for l in f:
        print("    " + l.rstrip())
music = "music playing" if not sound_line else "NO audio device: " + sound_line
line("CPU at the title menu, over 10 s", f"{title_cpu * 100:.2f} %", "< 2 % of a core",
     title_cpu < 0.02)
print(f"    ({music}; {threads} threads)")

out = subprocess.run([os.path.join(build, "bench_delay")], cwd=game_dir, env=env,
                     capture_output=True, text=True).stdout.strip()
try:
    percent = float(out.rsplit(":", 1)[1].split("%")[0])
    line("CPU during a 1 s delay", f"{percent:.1f} %", "< 5 % of a core", percent < 5)
    print(f"    ({out})")
except (IndexError, ValueError):
    print("  the delay benchmark failed: " + out)
finish()
PY
