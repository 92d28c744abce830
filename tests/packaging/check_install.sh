#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs a build tree into a scratch directory and checks what lands there:
# exactly the files of the table below for each program built, desktop entries
# that desktop-file-validate accepts, AppStream metadata that appstreamcli
# accepts, manual pages that man formats without warnings, and the Windows
# version resources generated for each program.
#
# usage: check_install.sh <build dir> <program>...
# The programs are those the build tree holds (message, message-classic);
# the versions to expect come from TARVOLET_LITE_VERSION,
# TARVOLET_CLASSIC_VERSION and TARVOLET_PRODUCT_VERSION.
set -uo pipefail

build=$1
shift
# CMake passes an empty argument for a program that the tree does not build.
programs=()
for program in "$@"; do
    [[ -n $program ]] && programs+=("$program")
done
if ((${#programs[@]} == 0)); then
    echo "no program is built; nothing to install"
    exit 77
fi

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if ! DESTDIR="$scratch" cmake --install "$build" --prefix /usr >"$scratch.log" 2>&1; then
    cat "$scratch.log" >&2
    rm -f "$scratch.log"
    echo "FAIL: cmake --install" >&2
    exit 1
fi
rm -f "$scratch.log"
root=$scratch/usr

icon_sizes=(16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256)

# The files one program installs, relative to the prefix.
expected_files() {
    local program=$1 id=$2
    echo "bin/$program"
    echo "share/applications/$id.desktop"
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    for size in "${icon_sizes[@]}"; do
        echo "share/icons/hicolor/$size/apps/$id.png"
    done
    echo "share/man/man1/$program.1.gz"
}

app_id() {
    case $1 in
    message) echo org.example.Tarvolet.Lite ;;
    message-classic) echo org.example.Tarvolet ;;
    *) return 1 ;;
    esac
}

file_version() {
    case $1 in
    message) echo "$TARVOLET_LITE_VERSION" ;;
    message-classic) echo "$TARVOLET_CLASSIC_VERSION" ;;
    esac
}

product_name() {
    case $1 in
    message) echo "Tarvolet Lite" ;;
    message-classic) echo "Tarvolet" ;;
    esac
}

expected=$(
    {
        echo "share/doc/tarvolet/changelog.Debian.gz"
        echo "share/doc/tarvolet/copyright"
        echo "share/lintian/overrides/tarvolet"
        for program in "${programs[@]}"; do
            expected_files "$program" "$(app_id "$program")"
            if [[ $program == message ]]; then
                echo "share/metainfo/org.example.Tarvolet.Lite.metainfo.xml"
            fi
        done
    } | sort
)
actual=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
if [[ "$expected" != "$actual" ]]; then
    fail "install tree differs from the table (- expected, + installed):"
    diff <(echo "$expected") <(echo "$actual") >&2
fi

for program in "${programs[@]}"; do
    id=$(app_id "$program")
    [[ -x $root/bin/$program ]] || fail "$program is not executable"

    desktop=$root/share/applications/$id.desktop
    desktop-file-validate "$desktop" || fail "desktop-file-validate $id.desktop"
    grep -qx "Exec=$program" "$desktop" || fail "$id.desktop does not run $program"
    grep -qx "Icon=$id" "$desktop" || fail "$id.desktop does not use the icon $id"
    # Qt names the window's WM_CLASS instance after the program file; desktops
    # match it to find the entry, and with it the icon, of a running window.
    grep -qx "StartupWMClass=$program" "$desktop" || fail "$id.desktop does not match $program's windows"
    grep -qx "Name=$(product_name "$program")" "$desktop" || fail "$id.desktop has the wrong name"

    for size in "${icon_sizes[@]}"; do
        png=$root/share/icons/hicolor/$size/apps/$id.png
        [[ -f $png ]] || continue
        [[ "$(file -b "$png")" == "PNG image data, ${size/x/ x }, "* ]] ||
            fail "$size icon of $id is $(file -b "$png")"
    done

    page=$root/share/man/man1/$program.1.gz
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man $program: $warnings"
    zcat "$page" | grep -q "^\.TH .*$(file_version "$program")" ||
        fail "man page of $program does not carry version $(file_version "$program")"
done

if [[ " ${programs[*]} " == *" message "* ]]; then
    metainfo=$root/share/metainfo/org.example.Tarvolet.Lite.metainfo.xml
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
    # Checks the metainfo against the desktop entry and icons installed beside it.
    appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
    grep -q "<release version=\"$TARVOLET_LITE_VERSION\"" "$metainfo" ||
        fail "metainfo does not list release $TARVOLET_LITE_VERSION"
fi

# The version resources: the exact lines each program's .rc must hold.
rc_lines() {
    local program=$1
    local file product=$TARVOLET_PRODUCT_VERSION.0 name
    file=$(file_version "$program").0
    name=$(product_name "$program")
    echo "FILEVERSION ${file//./,}"
    echo "PRODUCTVERSION ${product//./,}"
    echo "FILETYPE VFT_APP"
    echo "            VALUE \"FileVersion\", \"$file\""
    echo "            VALUE \"ProductVersion\", \"$product\""
    echo "            VALUE \"OriginalFilename\", \"message.exe\""
    echo "            VALUE \"ProductName\", \"$name\""
    echo "            VALUE \"FileDescription\", \"$name\""
    if [[ $program == message ]]; then
        echo "            VALUE \"Command Line Options\", \"MESSAGE.EXE /c{Message Config File}\""
        echo "            VALUE \"Help\", \"For help see the application help (F1)\""
    fi
}

for program in "${programs[@]}"; do
    rc=$build/packaging/$program.rc
    if [[ ! -f $rc ]]; then
        fail "no version resource $rc"
        continue
    fi
    while IFS= read -r line; do
        grep -qxF -- "$line" "$rc" || fail "$program.rc lacks: $line"
    done < <(rc_lines "$program")
    # Windows shows every string entry; each must be there exactly once.
    dupes=$(grep -o '^ *VALUE "[^"]*"' "$rc" | sort | uniq -d)
    [[ -z $dupes ]] || fail "$program.rc repeats: $dupes"
    [[ $program == message ]] || ! grep -q 'Command Line Options' "$rc" ||
        fail "$program.rc has the lite edition's command-line entry"
done

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "install tree of ${programs[*]}: all checks passed"
