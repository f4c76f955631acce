#!/usr/bin/env bash
# Writes shell/main/startup.order: the program's own functions that a start runs up to
# the painted main menu, by name, so that a new list differs from the old by the
# functions that came or went. lld lays them out side by side,
# so a start touches a few pages of the program rather than most of them, and only the
# pages touched stay resident. A list gone stale costs memory, never a result: run this
# again after changing what the start runs. Needs valgrind and xvfb-run; builds Release
# in build/bench (or $BUILD).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build/bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 4 --target startup_program >/dev/null
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The window system under Xvfb, as the start-up benchmark runs it.
QT_QPA_PLATFORM=xcb xvfb-run -a valgrind --tool=callgrind --demangle=no --callgrind-out-file="$tmp/out.%p" \
    --log-file=/dev/null "$build/bench/startup_program" >/dev/null
# The platform may fork a helper; the program's own profile is the largest.
out=$(ls -S "$tmp"/out.* | head -1)
# Callgrind names each object and function in full once, then by its number alone.
awk '
function named(line, kind,   id, rest) {
    id = substr(line, length(kind) + 2)
    rest = index(id, ") ")
    if (rest) { names[kind, substr(id, 1, rest)] = substr(id, rest + 2); id = substr(id, 1, rest) }
    return names[kind, id]
}
/^ob=\(/ { object = named($0, "ob"); next }
/^cob=\(/ { named(substr($0, 2), "ob"); next }
/^cfn=\(/ { named(substr($0, 2), "fn"); next }
/^fn=\(/ {
    name = named($0, "fn")
    if (object ~ /\/startup_program$/ && name !~ /^0x|[ (]/ && !(name in seen)) { seen[name] = 1; print name }
}' "$out" | LC_ALL=C sort >"$root/shell/main/startup.order"
echo "$(wc -l <"$root/shell/main/startup.order") functions in shell/main/startup.order"
