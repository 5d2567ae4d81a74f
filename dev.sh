#!/usr/bin/env bash
# The one entry point: ./dev.sh demo | test | test-clang | coverage | bench | docs | setup
set -euo pipefail
cd "$(dirname "$0")"

# Debian packages the project builds and tests with.
PACKAGES=(cmake g++ make pkg-config libcairo2-dev libpango1.0-dev libsdl2-dev
          libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth fonts-liberation2 fonts-dejavu-core locales
          clang libclang-rt-14-dev)

jobs=$(nproc 2>/dev/null || echo 2)

# Packages only the coverage report needs.
COVERAGE_PACKAGES=(gcovr)

# setup [package...]: installs the missing ones of the given packages (default: PACKAGES).
setup() {
  local wanted=("$@")
  [ ${#wanted[@]} -eq 0 ] && wanted=("${PACKAGES[@]}")
  local missing=()
  for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "setup: installing ${missing[*]}"
  local cmd="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    sh -c "$cmd"
  elif command -v sudo >/dev/null 2>&1; then
    sudo sh -c "$cmd"
  else
    echo "setup: these packages are missing and neither root nor sudo is available; run as root:" >&2
    echo "  $cmd" >&2
    exit 1
  fi
}

# configure_and_build DIR BUILD_TYPE [cmake options...]
configure_and_build() {
  local dir=$1 type=$2
  shift 2
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" -DZORVEL_WERROR=ON "$@"
  fi
  cmake --build "$dir" --parallel "$jobs"
}

# The fuzz targets (fuzz/) build with clang in a tree of their own and run for a
# bounded time each, as that tree's tests.
run_fuzz() {
  if [ ! -f build/fuzz/CMakeCache.txt ]; then
    CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DZORVEL_FUZZ=ON -DZORVEL_TESTS=OFF
  fi
  cmake --build build/fuzz --target zorvel_fuzz --parallel "$jobs"
  run_tests build/fuzz
}

run_tests() {
  local dir=$1
  (cd "$dir" && ctest --output-on-failure --parallel "$jobs" --timeout 900)
}

case "${1:-}" in
  setup)
    setup
    ;;
  demo)
    setup
    configure_and_build build/release Release -DZORVEL_TESTS=OFF
    if [ -x build/release/app/zorvel ]; then
      if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        shot="$PWD/build/release/zorvel-screenshot.png"
        echo "There is no display (neither DISPLAY nor WAYLAND_DISPLAY is set); writing a headless screenshot instead."
        build/release/app/zorvel --screenshot "$shot" >/dev/null
        echo "Screenshot: $shot"
        exit 0
      fi
      exec build/release/app/zorvel "${@:2}"
    fi
    echo "The demonstration application is not built yet; the platform library built fine."
    ;;
  test)
    setup
    configure_and_build build/debug Debug
    configure_and_build build/asan Debug -DZORVEL_SANITIZE=ON
    status=0
    run_tests build/debug || status=1
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
      run_tests build/asan || status=1
    run_fuzz || status=1
    if [ $status -ne 0 ]; then
      echo "dev.sh test: FAILED" >&2
    else
      echo "dev.sh test: all suites passed (normal and sanitizer builds)"
    fi
    exit $status
    ;;
  test-clang)
    # The debug tree built with clang, warnings as errors, and its tests. Kept out of
    # `test`: a clean clang debug build alone takes several minutes on two cores.
    setup
    if [ ! -f build/clang/CMakeCache.txt ]; then
      CC=clang CXX=clang++ cmake -S . -B build/clang -DCMAKE_BUILD_TYPE=Debug -DZORVEL_WERROR=ON
    fi
    cmake --build build/clang --parallel "$jobs"
    run_tests build/clang
    ;;
  coverage)
    # A debug build instrumented for coverage; the report counts lines and branches
    # of the project's own sources per folder (tests, benchmarks and fuzz targets
    # left out). HTML: build/coverage/coverage.html.
    setup
    setup "${COVERAGE_PACKAGES[@]}"
    configure_and_build build/coverage Debug -DCMAKE_CXX_FLAGS="--coverage -fprofile-update=atomic" \
      -DCMAKE_EXE_LINKER_FLAGS=--coverage -DCMAKE_SHARED_LINKER_FLAGS=--coverage
    find build/coverage -name '*.gcda' -delete
    status=0
    # The install check builds an uninstrumented consumer against the instrumented
    # libraries, which cannot link; it runs in the normal trees.
    (cd build/coverage && ctest --output-on-failure --parallel "$jobs" --timeout 900 -E install_consumer) || status=1
    gcovr_args=(--root . --object-directory build/coverage --filter 'platform/' --filter 'grid/' --filter 'app/'
                --exclude-unreachable-branches --exclude-throw-branches -j "$jobs")
    gcovr "${gcovr_args[@]}" --txt-summary --sort-uncovered --html-details build/coverage/coverage.html \
      --txt build/coverage/coverage-files.txt >/dev/null
    python3 - build/coverage <<'PY'
import json, subprocess, sys, collections
out = subprocess.run(["gcovr", "--root", ".", "--object-directory", sys.argv[1], "--filter", "platform/",
                      "--filter", "grid/", "--filter", "app/", "--exclude-unreachable-branches",
                      "--exclude-throw-branches", "--json-summary", "-"], capture_output=True, text=True, check=True)
folders = collections.defaultdict(lambda: [0, 0, 0, 0])
for f in json.loads(out.stdout)["files"]:
    name = f["filename"]
    folder = name.rsplit("/", 1)[0] if "/" in name else "."
    t = folders[folder]
    t[0] += f["line_covered"]; t[1] += f["line_total"]; t[2] += f["branch_covered"]; t[3] += f["branch_total"]
print(f"{'folder':28} {'lines':>16} {'branches':>16}")
pct = lambda a, b: f"{100.0 * a / b:5.1f}% of {b:5d}" if b else "      -        "
for folder in sorted(folders):
    c = folders[folder]
    print(f"{folder:28} {pct(c[0], c[1])} {pct(c[2], c[3])}")
tot = [sum(v[i] for v in folders.values()) for i in range(4)]
print(f"{'all':28} {pct(tot[0], tot[1])} {pct(tot[2], tot[3])}")
PY
    echo "Per file: build/coverage/coverage-files.txt; HTML: build/coverage/coverage.html"
    exit $status
    ;;
  bench)
    setup
    configure_and_build build/bench Release -DZORVEL_TESTS=OFF -DZORVEL_BENCH=ON
    found=0
    for b in build/bench/bench/bench_*; do
      [ -x "$b" ] || continue
      found=1
      echo "== $b"
      "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "${@:2}"
    done
    [ $found -eq 1 ] || echo "There are no benchmarks yet."
    ;;
  docs)
    # Doxygen is needed for this command only.
    setup doxygen
    mkdir -p build/docs
    ZORVEL_VERSION=$(sed -n 's/^project(Zorvel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt) doxygen docs/Doxyfile
    if [ -s build/docs/warnings.txt ]; then
      echo "doxygen warnings (build/docs/warnings.txt):" >&2
      cat build/docs/warnings.txt >&2
    fi
    echo "API documentation: $PWD/build/docs/html/index.html"
    ;;
  *)
    echo "usage: ./dev.sh demo | test | test-clang | coverage | bench | docs | setup" >&2
    exit 2
    ;;
esac
