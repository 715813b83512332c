#!/usr/bin/env bash
# Only platform/ may include SDL, cairo, pango or iconv headers.
set -u
root=${1:-.}
cd "$root" || exit 2
hits=$(grep -rnE '#\s*include\s*[<"](SDL|cairo|pango|iconv)' --include='*.h' --include='*.cpp' \
       framework lessons programs tools 2>/dev/null)
if [ -n "$hits" ]; then
  echo "SDL/cairo/pango/iconv included outside platform/:"
  echo "$hits"
  exit 1
fi
echo "layering: ok"
