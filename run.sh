#!/usr/bin/env bash
# ./run.sh PROGRAM   installs what is missing, builds, and starts the lesson
#                    program PROGRAM (belmora, cadrisk, ...) in a window.
set -euo pipefail
cd "$(dirname "$0")"
# A program is a main() in programs/.
prog=${1:-}
if [[ ! $prog =~ ^[a-z]+$ || ! -f programs/${prog}_main.cpp ]]; then
  echo "usage: ./run.sh $(cd programs && ls -- *_main.cpp | sed 's/_main\.cpp$//' | paste -sd '|')" >&2
  exit 2
fi
scripts/setup.sh
scripts/build.sh
exec build/bin/"$prog"
