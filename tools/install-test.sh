#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and checks it as a desktop would see it:
# the menu entry, AppStream data and file types validate; the installed program answers
# --help and --version without a display; started offscreen from a read-only prefix
# with a fresh home folder it finds its help and sample, keeps the user's files in the
# user's folders and changes nothing under the prefix; the Debian package passes lintian.
# Usage: tools/install-test.sh [BUILD_DIR]   (default build/test, already built)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
app_id=org.qorvane.Lottery

work=$(mktemp -d)
cleanup() { chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
chmod 755 "$work"
prefix=$work/usr
fail() { echo "install test: $*" >&2; exit 1; }

echo "-- install into a temporary prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
# The install ends by bringing the desktop's caches up to date, as the package's
# triggers do: the file types are known at once, and the menu entry's types are listed.
[ -f "$prefix/share/mime/application/x-qorvane-draws.xml" ] && [ -f "$prefix/share/mime/mime.cache" ] \
    || fail "the MIME cache was not updated"
grep -qF "$app_id.desktop" "$prefix/share/applications/mimeinfo.cache" \
    || fail "the menu entries' cache was not updated"
share=$prefix/share
for f in bin/qorvane share/qorvane/qvnuse36.hlp share/qorvane/Sample.Lto \
         share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
         share/mime/packages/$app_id.xml share/icons/hicolor/scalable/apps/$app_id.svg; do
    [ -e "$prefix/$f" ] || fail "$f is not installed"
done
# The print preview, loaded by the program on its first printout from the folder it names.
module=$(strings -el "$prefix/bin/qorvane" | grep -m1 -x '\.\./lib.*/qorvane' || true)
[ -n "$module" ] && [ -f "$prefix/bin/$module/qorvane-print.so" ] || fail "the print preview is not installed where the program looks"
for sample in data/Sample.*; do
    cmp -s "$sample" "$share/qorvane/$(basename "$sample")" || fail "$sample is not installed"
done

echo "-- desktop entry, AppStream data, file types, icons"
desktop-file-validate "$share/applications/$app_id.desktop"
appstreamcli validate --no-net --explain "$share/metainfo/$app_id.metainfo.xml"
xmllint --noout "$share/mime/packages/$app_id.xml"
# The desktop's own tool reads the file types as it will after installing.
mkdir -p "$work/mime/packages"
cp "$share/mime/packages/$app_id.xml" "$work/mime/packages/"
# It warns that the folder is not one the desktop searches, which is the point here.
update-mime-database "$work/mime" >/dev/null 2>&1 || update-mime-database "$work/mime"
# Globs match in any letter case, so the tool keeps them in lower case.
grep -qiFx '50:application/x-qorvane-draws:*.lto' "$work/mime/globs2" || fail "*.Lto is not a file type"
grep -qiFx '50:application/x-qorvane-investment:*.inv' "$work/mime/globs2" || fail "*.inv is not a file type"
png_width() { od -An -tu1 -j16 -N4 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 }'; }
for size in 48 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$png" ] || fail "no ${size}px icon"
    [ "$(png_width "$png")" = "$size" ] || fail "the ${size}px icon is $(png_width "$png") pixels wide"
done
grep -qx "Icon=$app_id" "$share/applications/$app_id.desktop" || fail "the menu entry names another icon"

echo "-- the installed program from a read-only prefix"
snapshot() { find "$prefix" -printf '%P %s %T@ %m\n' | sort; }
chmod -R a-w "$prefix"
before=$(snapshot)

nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
version=$("${nodisplay[@]}" "$prefix/bin/qorvane" --version)
[[ $version =~ ^qorvane\ [0-9]+\.[0-9]+$ ]] || fail "--version printed: $version"
help=$("${nodisplay[@]}" "$prefix/bin/qorvane" --help)
[[ $help == *"[FILE]"* && $help == *"--version"* ]] || fail "--help printed: $help"
status=0
mistake=$("${nodisplay[@]}" "$prefix/bin/qorvane" --print 2>&1 >/dev/null) || status=$?
[[ $status -eq 1 && $mistake == "Unknown option 'print'."* ]] || fail "--print ended with $status: $mistake"
echo "$version; --help prints $(wc -l <<<"$help") lines; a bad option is reported"

home=$work/home
mkdir -p "$home/run"
chmod 700 "$home/run"
# Root may write anywhere, so the program runs as an unprivileged user where it can.
as_user=()
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
    chown -R 65534:65534 "$home"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
cd "$work"
env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen \
    "${as_user[@]}" "$prefix/bin/qorvane" "$share/qorvane/Sample.Lto" >"$work/program.log" 2>&1 &
pid=$!
settings=$home/.config/qorvane/Personal.Lot
for _ in $(seq 300); do
    [ -f "$settings" ] && [ -f "$home/Documents/Sample.Lto" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
sleep 0.5
kill -0 "$pid" 2>/dev/null || { cat "$work/program.log" >&2; fail "the program ended by itself"; }
kill "$pid"
wait "$pid" 2>/dev/null || true
cd - >/dev/null

[ -f "$settings" ] || fail "no Personal.Lot in the configuration folder"
[ "$(cat "$settings")" = $'0,6,49,1,"$",""\r' ] || fail "Personal.Lot holds: $(cat -A "$settings")"
cmp -s "$share/qorvane/Sample.Lto" "$home/Documents/Sample.Lto" || fail "the sample was not copied to Documents"
[ "$(snapshot)" = "$before" ] || fail "the program changed its prefix: $(diff <(echo "$before") <(snapshot))"
echo "settings in ~/.config/qorvane, sample in ~/Documents, prefix unchanged"

echo "-- Debian package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(echo "$work"/package/qorvane_*.deb)
[ -f "$deb" ] || fail "no package was made"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libqt6printsupport6* ]] || fail "the package depends on: $depends"
# Caches are the installing system's: a package that carried them would clash with it.
! dpkg-deb -c "$deb" | grep -qE 'share/mime/mime\.cache|share/applications/mimeinfo\.cache' \
    || fail "the package carries the desktop's caches"
status=0
lintian --fail-on error --display-info "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports errors"
echo "$(basename "$deb"): lintian reports no error"
