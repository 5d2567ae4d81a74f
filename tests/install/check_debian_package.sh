#!/usr/bin/env bash
# Builds the Debian package of a configured and built tree with cpack and checks
# what dpkg says is in it: the libraries with their version links, the visual-style
# module in its folder, the public headers (and no internal one), the CMake and
# pkg-config files, the demonstration, and the declared dependencies; then runs
# the demonstration from the unpacked package.
# Usage: check_debian_package.sh BUILD_DIR WORK_DIR
set -u
build=${1:?build dir}
work=${2:?work dir}
if ! command -v dpkg-deb >/dev/null 2>&1; then
  echo "dpkg-deb is not installed: no Debian package can be built here"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work"
if ! (cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1); then
  echo "cpack -G DEB failed:"
  cat "$work/cpack.log"
  exit 1
fi
deb=$(ls "$work"/zorvel_*.deb 2>/dev/null | head -n 1)
if [ -z "$deb" ]; then
  echo "cpack made no zorvel_*.deb"
  exit 1
fi
listing=$(dpkg -c "$deb") || exit 1
status=0
expect() {
  if ! grep -qE "$1" <<<"$listing"; then
    echo "missing from the package: $1"
    status=1
  fi
}
refuse() {
  if grep -qE "$1" <<<"$listing"; then
    echo "must not be in the package: $1"
    status=1
  fi
}
for lib in platform grid testkit; do
  expect "^-.* \./usr/lib/libzorvel_${lib}\.so\.1\.[0-9.]+\$"
  expect "^l.* \./usr/lib/libzorvel_${lib}\.so\.1 -> "
  expect "^l.* \./usr/lib/libzorvel_${lib}\.so -> "
done
expect '^drwxr-xr-x root/root .* \./usr/lib/zorvel/$'
expect '^-rw.r--r-- root/root .* \./usr/lib/zorvel/libzorvel_visualstyles\.so$'
expect '^-rwxr-xr-x root/root .* \./usr/bin/zorvel$'
for header in platform/Platform.h grid/control/VekCtrl.h grid/model/VekCell.h grid/model/VekDataSource.h \
              grid/celltype/VekCellType.h testkit/TestKit.h; do
  expect " \./usr/include/zorvel/${header}\$"
done
refuse 'CairoAccess\.h|CairoPtrAccess\.h|WindowRecord\.h|DCState\.h|ModuleServices\.h|/theme/Theme'
expect ' \./usr/lib/cmake/Zorvel/ZorvelConfig\.cmake$'
expect ' \./usr/lib/cmake/Zorvel/ZorvelTargets\.cmake$'
expect ' \./usr/lib/pkgconfig/zorvel\.pc$'
expect ' \./usr/lib/pkgconfig/zorvel-testkit\.pc$'

depends=$(dpkg-deb -f "$deb" Depends)
for dep in libcairo2 libpango-1.0-0 libpangocairo-1.0-0 libglib2.0-0 libsdl2-2.0-0 libstdc\\+\\+6 fonts-liberation2; do
  if ! grep -qE "(^|, )${dep}( |,|$)" <<<"$depends"; then
    echo "the package does not depend on ${dep//\\/}: $depends"
    status=1
  fi
done
[ "$(dpkg-deb -f "$deb" Package)" = zorvel ] || { echo "the package is not named zorvel"; status=1; }

# Unpacked anywhere, the demonstration runs from the package's own files and takes
# the package's visual-style module.
umask 022
dpkg-deb -x "$deb" "$work/root" || exit 1
mkdir -p "$work/config"
if ! XDG_CONFIG_HOME="$work/config" "$work/root/usr/bin/zorvel" --screenshot "$work/zorvel.png" \
     >"$work/run.log" 2>&1 || [ ! -s "$work/zorvel.png" ]; then
  echo "the packaged demonstration did not write its picture:"
  cat "$work/run.log"
  status=1
elif grep -q "is not used" "$work/run.log"; then
  echo "the packaged demonstration refused its module:"
  cat "$work/run.log"
  status=1
fi
if [ $status -eq 0 ]; then
  echo "$(basename "$deb"): $(grep -c . <<<"$listing") entries, depends on: $depends"
fi
exit $status
