#!/usr/bin/env bash
# Memory of the program with one document window on a real X server: starts an
# Xvfb of its own, runs the program until its main window is mapped and idle,
# and reads the kernel's figures for the process. Two runs: as built, and with
# SDL's texture-backed window surfaces forced on (how the program drew before it
# asked SDL for plain X surfaces), which loads the GL driver and its compiler.
#
#   bench/memory_one_window.sh [path/to/zorvel] [runs]
#
# Prints, per configuration, the median over the runs of: resident set (VmRSS),
# proportional set (Pss), anonymous memory, the X shared-memory surfaces, and the
# resident size of the GL/driver libraries (libGL, Mesa's DRI drivers, LLVM).
set -u
program=${1:-build/release/app/zorvel}
runs=${2:-3}
[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 2; }
command -v xwininfo >/dev/null || { echo "xwininfo is not installed" >&2; exit 2; }

scratch=$(mktemp -d)
display=""
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

for n in $(seq 720 799); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    if [ -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
    kill "$xvfb" 2>/dev/null; xvfb=""
done
[ -n "$display" ] || { echo "no Xvfb display could be started" >&2; exit 2; }

# One run: prints "rss pss anon shm gl" in kB.
measure() {
    local accel=$1
    mkdir -p "$scratch/config"
    DISPLAY=$display SDL_VIDEODRIVER=x11 XDG_CONFIG_HOME="$scratch/config" SDL_FRAMEBUFFER_ACCELERATION=$accel \
        "$program" >/dev/null 2>&1 &
    local pid=$!
    for _ in $(seq 100); do
        DISPLAY=$display xwininfo -root -tree 2>/dev/null | grep -q '"Zorvel - Zorvel1"' && break
        sleep 0.1
    done
    sleep 2   # painted and idle
    local status=/proc/$pid/status smaps=/proc/$pid/smaps
    local rss pss anon shm gl
    rss=$(awk '/^VmRSS:/{print $2}' "$status")
    pss=$(awk '/^Pss:/{print $2}' "/proc/$pid/smaps_rollup")
    anon=$(awk '/^Anonymous:/{print $2}' "/proc/$pid/smaps_rollup")
    shm=$(awk '/^[0-9a-f]+-/{sysv = ($6 ~ /^\/SYSV/)} /^Rss:/{if (sysv) s += $2} END{print s + 0}' "$smaps")
    gl=$(awk '/^[0-9a-f]+-/{lib = ($6 ~ /(libGL|libEGL|libGLX|_dri\.so|libLLVM|libgallium|libglapi)/)} /^Rss:/{if (lib) s += $2} END{print s + 0}' "$smaps")
    kill "$pid" 2>/dev/null
    for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    echo "$rss $pss $anon $shm $gl"
}

median() { sort -n | awk '{v[NR] = $1} END{print v[int((NR + 1) / 2)]}'; }

report() {
    local label=$1 accel=$2 file="$scratch/$2.txt"
    : >"$file"
    for _ in $(seq "$runs"); do measure "$accel" >>"$file"; done
    printf '%-34s' "$label"
    for column in 1 2 3 4 5; do
        printf ' %9s' "$(cut -d' ' -f$column "$file" | median)"
    done
    printf '\n'
}

printf '%-34s %9s %9s %9s %9s %9s\n' "one document window (kB, median)" VmRSS Pss Anon XShm GL-libs
report "as built (X surfaces)" 0
report "texture surfaces (GL renderer)" 1
