#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The build dependencies of debian/control as the autobuilders of Debian 12
# and 13 read them: they take only the first of a list of alternatives, so
# a package that exists under another name in one release ("a | b") breaks
# the build there. Every relation of Build-Depends, Build-Depends-Arch and
# Build-Depends-Indep must be one package; where apt-cache is at hand, each
# must also be a package (or one that some package provides) of this
# release.
#
# usage: check_build_depends.sh <source dir>
set -euo pipefail

control=$1/debian/control
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The source stanza's build relations, continuation lines joined, comments
# dropped, one relation a line.
relations=$(awk '
    /^$/ { exit }
    /^#/ { next }
    /^[^ \t]/ { keep = ($1 ~ /^Build-Depends(-Arch|-Indep)?:$/) }
    keep { sub(/^Build-Depends(-Arch|-Indep)?:/, ""); print }
' "$control" | tr '\n' ' ' | tr ',' '\n' | sed 's/^[[:space:]]*//; s/[[:space:]]*$//' | grep -v '^$')
[[ -n $relations ]] || fail "no Build-Depends in $control"

while IFS= read -r relation; do
    if [[ $relation == *"|"* ]]; then
        fail "alternatives in a build dependency, which autobuilders resolve to the first: $relation"
        continue
    fi
    package=${relation%%[ (<[]*}
    if command -v apt-cache >/dev/null && [[ -z "$(apt-cache show --no-all-versions "$package" 2>/dev/null)" ]] &&
        [[ -z "$(apt-cache showpkg "$package" 2>/dev/null | sed -n '/^Reverse Provides:/,$p' | sed 1d)" ]]; then
        fail "no package $package on this release"
    fi
done <<<"$relations"

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "$(wc -l <<<"$relations") build dependencies, each a single package of this release"
