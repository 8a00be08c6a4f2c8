# scripts/run as a newcomer runs it (no --demo), with the bingo port of content/settings/bingo.json
# taken by another program: the bingo host takes a free port instead, and a bingo title opens and
# deals. Arguments: the build folder, then what goes on to scripts/run.
set -euo pipefail
build=$1
shift
root=$(cd "$(dirname "$0")/../../.." && pwd)
work=$(mktemp -d)
holder=""
cleanup() {
  if [ -n "$holder" ]; then kill "$holder" 2>/dev/null || true; wait "$holder" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
port=$(sed -n 's/.*"port": *\([0-9]*\).*/\1/p' "$root/content/settings/bingo.json")
test -n "$port" && test "$port" != 0
# Another program on that port: a devserver listens there (when something else holds it already,
# the port is taken all the same).
"$build/tools/devserver/devserver" --port "$port" --db "$work/holder.sqlite" >"$work/holder.out" 2>&1 &
holder=$!
# The run's devserver keeps its players apart from the build's default store.
CASINO_DEVSERVER_DATA_DIR="$work/devserver" SKIP_BUILD=1 BUILD_DIR="$build" \
  bash "$root/scripts/run" --data-dir "$work/data" "$@"
