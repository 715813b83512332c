#!/usr/bin/env bash
# ./run.sh PROGRAM   installs what is missing, builds, and starts belmora,
#                    cadrisk, esquell or frandle in a window.
set -euo pipefail
cd "$(dirname "$0")"
case "${1:-}" in
  belmora|cadrisk|esquell|frandle) ;;
  *) echo "usage: ./run.sh belmora|cadrisk|esquell|frandle" >&2; exit 2 ;;
esac
scripts/setup.sh
scripts/build.sh
exec build/bin/"$1"
