#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from debian/ with dpkg-buildpackage, as a
# distribution would, in a copy of the source tree; checks its version, its
# relations on this release, its README and examples and its debug symbols;
# runs lintian on it; installs it with apt on this machine, checks the
# installed example .cfg with message --check, runs the package's
# autopkgtest (debian/tests) against it, and removes it again.
#
# usage: check_deb.sh <source dir> <build dir>
# The version to expect comes from TARVOLET_VERSION. The unit tests are left
# out of the package build (nocheck): the suite that runs this check runs
# them itself. Installing needs root, since apt installs system-wide; without
# it the check stops after lintian. Runs that share the machine take turns
# through a lock, since they install the same package.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

source_dir=$(realpath "$1")
build_dir=$(realpath "$2")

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

# The tree as a checkout holds it, without this build tree or any other.
tree=$scratch/tarvolet
mkdir "$tree"
excludes=(--exclude-vcs --exclude='./build' --exclude='./build-*' --exclude='./obj-*')
if [[ $build_dir == "$source_dir"/* ]]; then
    excludes+=(--exclude="./${build_dir#"$source_dir"/}")
fi
tar -C "$source_dir" "${excludes[@]}" -cf - . | tar -C "$tree" -xf -

if ! (cd "$tree" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
    dpkg-buildpackage -us -uc -b) >"$scratch/build.log" 2>&1; then
    tail -n 60 "$scratch/build.log" >&2
    fail "dpkg-buildpackage -us -uc -b"
fi

version=$(cd "$tree" && dpkg-parsechangelog -S Version)
[[ $version == "$TARVOLET_VERSION" ]] ||
    fail "debian/changelog is at $version, the project at $TARVOLET_VERSION"
arch=$(dpkg --print-architecture)
deb=$scratch/tarvolet_${version}_$arch.deb
dbgsym=$scratch/tarvolet-dbgsym_${version}_$arch.deb
changes=$scratch/tarvolet_${version}_$arch.changes
for made in "$deb" "$dbgsym" "$changes"; do
    [[ -f $made ]] || fail "dpkg-buildpackage made no $(basename "$made")"
done
[[ "$(dpkg-deb -f "$deb" Version)" == "$version" ]] || fail "the package is not at $version"

# The relations name this release's packages: those that hold the Qt
# libraries the programs link (from dpkg-shlibdeps), those that hold the
# plugins Qt loads at run time (the SVG plugins draw the windows' pictures;
# the X11 platform plugin). The programs run without the Wayland plugin,
# through XWayland, and in another font than the one the windows are laid
# out for (their labels widen), so those two are recommended only.
owner() {
    local owner
    owner=$(dpkg-query -S "$1") || fail "no package holds $1"
    echo "${owner%%:*}"
}
relation() {
    echo ", $(dpkg-deb -f "$deb" "$1"),"
}
multiarch=$(dpkg-architecture -q DEB_HOST_MULTIARCH)
needed=()
for file in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 \
    qt6/plugins/imageformats/libqsvg.so qt6/plugins/iconengines/libqsvgicon.so \
    qt6/plugins/platforms/libqxcb.so; do
    package=$(owner "/usr/lib/$multiarch/$file") || exit 1
    needed+=("$package")
done
depends=$(relation Depends)
# A package is depended on alone or as an alternative: the SVG plugins are
# in qt6-svg-plugins or, on releases before it, in libqt6svg6 (apt-get
# install below proves that this release's package satisfies the relation).
for package in "${needed[@]}"; do
    [[ $depends =~ [,|]\ ${package}[\ ,] ]] || fail "Depends lacks $package:$depends"
done
recommends=$(relation Recommends)
for package in qt6-wayland fonts-liberation; do
    [[ ! $depends =~ ,\ ${package}[\ ,] ]] || fail "Depends holds $package:$depends"
    [[ $recommends =~ ,\ ${package}[\ ,] ]] || fail "Recommends lacks $package:$recommends"
done

# The README and the examples, as cmake --install puts them (debhelper
# compresses the README, as it does every larger document).
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
doc=./usr/share/doc/tarvolet
grep -qxE "$doc/README\.md(\.gz)?" <<<"$contents" || fail "the package holds no $doc/README.md"
for example in "$source_dir"/packaging/examples/*; do
    name=$(basename "$example")
    grep -qx "$doc/examples/$name" <<<"$contents" || fail "the package lacks $doc/examples/$name"
    cmp -s <(dpkg-deb --fsys-tarfile "$deb" | tar -xO "$doc/examples/$name") "$example" ||
        fail "$doc/examples/$name differs from packaging/examples/$name"
done
shipped=$(grep -c "^$doc/examples/." <<<"$contents")
[[ $shipped == $(find "$source_dir/packaging/examples" -type f | wc -l) ]] ||
    fail "the package holds $shipped examples, packaging/examples $(find "$source_dir/packaging/examples" -type f | wc -l)"

# The debug symbols of each program are in the -dbgsym package, found by the
# program's build id as debuggers look them up.
debug_contents=$(dpkg-deb -c "$dbgsym" | awk '{print $6}')
programs=()
for program in message message-classic; do
    grep -qx "\./usr/bin/$program" <<<"$contents" || continue
    programs+=("$program")
    dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/bin/$program" >"$scratch/$program"
    build_id=$(readelf -n "$scratch/$program" | awk '/Build ID:/ {print $3}')
    [[ -n $build_id ]] || fail "$program has no build id"
    grep -qx "\./usr/lib/debug/\.build-id/${build_id:0:2}/${build_id:2}\.debug" <<<"$debug_contents" ||
        fail "the -dbgsym package lacks the debug symbols of $program"
done
[[ " ${programs[*]} " == *" message "* ]] || fail "the package holds no usr/bin/message"

# lintian as a Debian maintainer runs it on what the build made: no error, no
# warning, and none of its notes on missing hardening (fortified calls,
# relro, bindnow, PIE).
if ! report=$(lintian --fail-on error,warning --display-info "$changes" 2>&1); then
    echo "$report" >&2
    fail "lintian reports errors or warnings"
fi
if grep '^I: .* hardening-' <<<"$report" >&2; then
    fail "lintian finds the programs built without hardening"
fi
echo "lintian: no errors, warnings or hardening notes"

if ((EUID != 0)); then
    echo "not root: cannot install a package here"
    exit 77
fi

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

example=/usr/share/doc/tarvolet/examples/message.cfg
check=$(/usr/bin/message --check "$example" 2>&1) || fail "message --check $example: $check"

# The package's own autopkgtest, run from the source tree as autopkgtest
# runs it.
(cd "$tree" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM debian/tests/smoke) ||
    fail "debian/tests/smoke against the installed package"

apt-get remove -y -o DPkg::Lock::Timeout=300 tarvolet >"$scratch/apt.log" 2>&1 ||
    fail "apt-get remove tarvolet: $(cat "$scratch/apt.log")"
installed=no
[[ ! -e /usr/bin/message ]] || fail "/usr/bin/message is still there after removal"
echo "$(basename "$deb"): built, installed, tested, removed"
