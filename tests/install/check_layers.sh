#!/usr/bin/env bash
# Layering rules the build can check: only platform/ sees SDL, Cairo or Pango, and
# the public headers of platform/ do not include them either (applications include
# those headers). Platform-internal headers are named *Access.h or live in host/.
set -u
root=${1:?source dir}
cd "$root" || exit 2
status=0
pattern='#[[:space:]]*include[[:space:]]*[<"](SDL|cairo|pango|glib|fontconfig)'
hits=$(grep -rnE "$pattern" grid app testkit 2>/dev/null)
if [ -n "$hits" ]; then
  echo "grid/, app/ and testkit/ must not include SDL, Cairo, Pango or GLib headers:"
  echo "$hits"
  status=1
fi
hits=$(grep -rnE "$pattern" --include='*.h' platform 2>/dev/null | grep -vE '^platform/(host|theme)/|Access\.h:')
if [ -n "$hits" ]; then
  echo "public platform headers must not include SDL, Cairo, Pango or GLib headers:"
  echo "$hits"
  status=1
fi
exit $status
