#!/usr/bin/env python3
"""CPU per typed character in the real window, every character counted: each editor starts in its own
Xvfb with FILE named on the command line, N characters are typed at the end with real key presses,
and each keystroke is timed (CPU of all threads) until the process has been quiet for 100 ms. When
Tavrena's modal size warning shows, it is answered with a real Return typed into it, pressed and
released while the box has the keyboard: `xdotool key --window` would release the key elsewhere once
the box had closed on the press, the X server would keep Return held down, and every other character
would then go into the next box instead of the text.

usage: TAV_BIN=build/src/tavrena [RUNS=5] bench/window-typing.py FILE [N] [tavrena|scite ...]
With RUNS, the editors take turns that many times and the ratios' median and range end the output:
one run's figure depends on which CPUs the processes happen to share.
needs: xvfb, xdotool (and scite to compare)."""
import os, subprocess, sys, tempfile, time

FILE = os.path.abspath(sys.argv[1])
N = int(sys.argv[2]) if len(sys.argv) > 2 else 30
WHO = sys.argv[3:] or ["scite", "tavrena"]
TAV = os.environ.get("TAV_BIN") or "build/src/tavrena"


def sh(env, *a):
    return subprocess.run(a, capture_output=True, text=True, env=env).stdout.strip()


def cpu_ns(pid):
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        try:
            total += int(open("/proc/%d/task/%s/schedstat" % (pid, task)).read().split()[0])
        except OSError:
            pass
    return total


def wait_quiet(pid, quiet=0.1, limit=60):
    start = last_busy = time.time()
    last = cpu_ns(pid)
    while time.time() - start < limit:
        time.sleep(0.01)
        now = cpu_ns(pid)
        if now - last > 200000:
            last_busy = time.time()
        last = now
        if time.time() - last_busy >= quiet:
            return


def run(who, display):
    env = dict(os.environ, DISPLAY=":%d" % display)
    home = tempfile.mkdtemp(prefix="typing-")
    for key in ("HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"):
        env[key] = os.path.join(home, key)
        os.makedirs(env[key], mode=0o700)
    for key in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY", "QT_QPA_PLATFORM"):
        env.pop(key, None)
    server = subprocess.Popen(["Xvfb", ":%d" % display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    command = [TAV, "--no-splash", FILE] if who == "tavrena" else ["scite", FILE]
    program = subprocess.Popen(command, env=env, cwd=home, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        search = ["--name", "^Tavrena 0.6 Pro$"] if who == "tavrena" else ["--class", "SciTE"]
        window = sh(env, "xdotool", "search", "--sync", "--onlyvisible", *search).split()[0]
        wait_quiet(program.pid, 0.5)
        sh(env, "xdotool", "windowactivate", "--sync", window)
        sh(env, "xdotool", "windowfocus", "--sync", window)
        sh(env, "xdotool", "key", "ctrl+End")
        wait_quiet(program.pid, 0.3)
        costs, boxes = [], 0
        for i in range(N):
            before = cpu_ns(program.pid)
            sh(env, "xdotool", "key", "abcdefghijklmnopqrst"[i % 20])
            wait_quiet(program.pid)
            costs.append((cpu_ns(program.pid) - before) / 1e6)
            if who == "tavrena" and sh(env, "xdotool", "search", "--onlyvisible", "--name", "^Tavrena$"):
                boxes += 1
                sh(env, "xdotool", "key", "Return")
                wait_quiet(program.pid)
        costs.sort()
        return costs, boxes
    finally:
        program.kill()
        program.wait()
        server.kill()
        server.wait()


ratios = []
for turn in range(int(os.environ.get("RUNS", "1"))):
    medians = {}
    for number, who in enumerate(WHO):
        costs, boxes = run(who, 83 + number)
        medians[who] = costs[len(costs) // 2]
        print("%s: %d characters, %d size warnings answered; CPU per character median %.2f ms, quartiles %.2f-%.2f ms"
              % (who, N, boxes, medians[who], costs[len(costs) // 4], costs[3 * len(costs) // 4]), flush=True)
    if len(medians) == 2 and "tavrena" in medians:
        other = [w for w in medians if w != "tavrena"][0]
        ratios.append(medians["tavrena"] / medians[other])
        print("ratio tavrena/%s %.2f" % (other, ratios[-1]), flush=True)
if len(ratios) > 1:
    ratios.sort()
    print("ratio over %d runs: median %.2f, range %.2f-%.2f" % (len(ratios), ratios[len(ratios) // 2], ratios[0], ratios[-1]))
