#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package of a build tree with CPack, checks its relations
# and runs lintian on it, installs it with apt on this machine, starts each
# installed program under Xvfb, checks that its main window appears and
# closes it, and removes the package again.
#
# usage: check_deb.sh <build dir>
# The captions to expect come from TARVOLET_LITE_VERSION_TEXT and
# TARVOLET_CLASSIC_VERSION_TEXT. Installing needs root, since apt installs
# system-wide; without it the check stops after lintian. Runs that share the
# machine take turns through a lock, since they install the same package.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts a program as installed, waits for its main window, closes it with
# Alt+F4 and checks that the program ends with status 0.
start_and_close() {
    local program=$1 title=$2
    "/usr/bin/$program" &
    local pid=$!
    local window
    if ! window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1); then
        kill "$pid"
        fail "no window \"$title\" from $program"
    fi
    # A window manager that has just started may not take the activation or
    # the key yet, so try a few times.
    local attempt
    for attempt in 1 2 3 4 5 6; do
        timeout 5 xdotool windowactivate --sync "$window" 2>/dev/null || true
        xdotool key alt+F4
        timeout 5 tail --pid="$pid" -f /dev/null && break
        if ((attempt == 6)); then
            kill "$pid"
            fail "$program still runs after Alt+F4"
        fi
    done
    local status=0
    wait "$pid" || status=$?
    ((status == 0)) || fail "$program ended with status $status"
    echo "$program: window \"$title\" shown and closed"
}

# Inside the X session of xvfb-run: a window manager to take Alt+F4, then each
# program of the package in turn.
x_session() {
    openbox >/dev/null 2>&1 &
    window_manager=$!
    trap 'kill $window_manager' EXIT
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    start_and_close message "Tarvolet Lite v$TARVOLET_LITE_VERSION_TEXT"
    if [[ " $* " == *" message-classic "* ]]; then
        start_and_close message-classic "Tarvolet v$TARVOLET_CLASSIC_VERSION_TEXT"
    fi
}

# xvfb-run runs a plain command, so the script calls itself for the session.
if [[ ${1:-} == --x-session ]]; then
    shift
    x_session "$@"
    exit
fi

build=$1

scratch=$(mktemp -d)
# apt reads a local package as its sandbox user, which must reach the file.
chmod 755 "$scratch"
installed=no
cleanup() {
    if [[ $installed == yes ]]; then
        apt-get remove -y -o DPkg::Lock::Timeout=300 tarvolet >/dev/null ||
            echo "FAIL: apt-get remove tarvolet" >&2
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

if ! cpack -G DEB -B "$scratch" --config "$build/CPackConfig.cmake" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    fail "cpack -G DEB"
fi
debs=("$scratch"/tarvolet_*.deb)
deb=${debs[0]}
[[ -f $deb ]] || fail "cpack made no tarvolet_*.deb"

# The Qt libraries, libqt6gui6 with the X11 platform plugin among them, come
# from dpkg-shlibdeps; the SVG plugins are loaded at run time and declared by
# hand. The Wayland plugin and the font are recommended: the programs run
# without them, through XWayland and in another font.
relation() {
    echo ", $(dpkg-deb -f "$deb" "$1"),"
}
depends=$(relation Depends)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
    [[ $depends =~ ,\ ${needed}[\ ,] ]] || fail "Depends lacks $needed:$depends"
done
for needless in qt6-qpa-plugins fonts-liberation qt6-wayland; do
    [[ ! $depends =~ ,\ ${needless}[\ ,] ]] || fail "Depends holds $needless:$depends"
done
recommends=$(relation Recommends)
for recommended in fonts-liberation qt6-wayland; do
    [[ $recommends =~ ,\ ${recommended}[\ ,] ]] || fail "Recommends lacks $recommended:$recommends"
done

# lintian as a Debian maintainer runs it: no error, no warning, and none of
# its notes on missing hardening (fortified calls, relro, bindnow, PIE).
if ! report=$(lintian --fail-on error,warning --display-info "$deb" 2>&1); then
    echo "$report" >&2
    fail "lintian reports errors or warnings"
fi
if grep '^I: .* hardening-' <<<"$report" >&2; then
    fail "lintian finds the programs built without hardening"
fi
echo "lintian: no errors, warnings or hardening notes"

# The newest entry of the changelog is the package's own version.
version=$(dpkg-deb -f "$deb" Version)
newest=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/tarvolet/changelog.Debian.gz |
    zcat | head -n 1)
[[ $newest == "tarvolet ($version) "* ]] || fail "changelog starts with \"$newest\", not $version"

if ((EUID != 0)); then
    echo "not root: cannot install a package here"
    exit 77
fi

programs=()
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for program in message message-classic; do
    grep -qx "\./usr/bin/$program" <<<"$contents" && programs+=("$program")
done
[[ " ${programs[*]} " == *" message "* ]] || fail "the package holds no usr/bin/message"

exec 9>/var/lock/tarvolet-package-test.lock
flock 9
if ! DEBIAN_FRONTEND=noninteractive apt-get install -y -o DPkg::Lock::Timeout=300 "$deb" \
    >"$scratch/apt.log" 2>&1; then
    cat "$scratch/apt.log" >&2
    fail "apt-get install $(basename "$deb")"
fi
installed=yes
[[ "$(dpkg-query -W -f='${Status}' tarvolet)" == "install ok installed" ]] ||
    fail "apt-get did not install tarvolet"

# xvfb-run -a takes the first free display from its start number on; a
# random start keeps it clear of other sessions that start at the same time.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    xvfb-run -a -n $((100 + RANDOM % 400)) -s "-screen 0 1280x1024x24" \
    "$0" --x-session "${programs[@]}" || fail "the programs did not start and close under Xvfb"

apt-get remove -y -o DPkg::Lock::Timeout=300 tarvolet >"$scratch/apt.log" 2>&1 ||
    fail "apt-get remove tarvolet: $(cat "$scratch/apt.log")"
installed=no
[[ ! -e /usr/bin/message ]] || fail "/usr/bin/message is still there after removal"
echo "$(basename "$deb"): installed, started, removed"
