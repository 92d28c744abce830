#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs a build tree into a scratch directory and checks what lands there:
# exactly the files of the table below for each program built, desktop entries
# that desktop-file-validate accepts, AppStream metadata that appstreamcli
# accepts, manual pages that man formats without warnings, the README and the
# examples under share/doc/tarvolet (the example .cfg passes message --check,
# the autostart entry desktop-file-validate), and the Windows version
# resources generated for each program.
#
# usage: check_install.sh <build dir> <program>...
# The programs are those the build tree holds (message, message-classic);
# the versions to expect come from TARVOLET_LITE_VERSION,
# TARVOLET_CLASSIC_VERSION; the Windows product version is 1.0.0.0 in both.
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
    echo "share/metainfo/$id.metainfo.xml"
}

app_id() {
    case $1 in
    message) echo org.example.tarvolet.lite ;;
    message-classic) echo org.example.tarvolet ;;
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

# The documents, whichever programs are built: the README and each file of
# packaging/examples.
examples_source=$(cd "$(dirname "$0")/../../packaging/examples" && pwd)
doc=share/doc/tarvolet
examples=(message.cfg tarvolet-message.desktop xprofile tarvolet-daily.service
    tarvolet-daily.timer ansible-task.yml)
[[ "$(cd "$examples_source" && ls | sort)" == "$(printf '%s\n' "${examples[@]}" | sort)" ]] ||
    fail "packaging/examples holds other files than the table: $(cd "$examples_source" && ls | tr '\n' ' ')"
expected_docs() {
    echo "$doc/README.md"
    for example in "${examples[@]}"; do
        echo "$doc/examples/$example"
    done
}

expected=$(
    {
        for program in "${programs[@]}"; do
            expected_files "$program" "$(app_id "$program")"
        done
        expected_docs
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
    # Every warning groff knows (-ww), through man as a reader meets the page
    # and through groff alone; and no control character, which some groff
    # releases pass over in silence.
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings=w -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man $program: $warnings"
    warnings=$(zcat "$page" | LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 2>&1)
    [[ -z $warnings ]] || fail "groff -man -ww $program.1: $warnings"
    controls=$(zcat "$page" | LC_ALL=C grep -n $'[\x01-\x08\x0b-\x1f\x7f]')
    [[ -z $controls ]] || fail "$program.1 holds a control character: $controls"
    zcat "$page" | grep -q "^\.TH .*$(file_version "$program")" ||
        fail "man page of $program does not carry version $(file_version "$program")"

    # AppStream metadata without an error, a warning or a pedantic remark.
    metainfo=$root/share/metainfo/$id.metainfo.xml
    if ! report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) ||
        grep -q '^[EWP]:' <<<"$report"; then
        fail "appstreamcli validate --pedantic $id.metainfo.xml: $report"
    fi
    grep -q "<release version=\"$(file_version "$program")\"" "$metainfo" ||
        fail "metainfo of $program does not list release $(file_version "$program")"
done

# The examples as they are installed: unchanged, readable by everyone, and
# good for what they show.
for example in "${examples[@]}"; do
    installed=$root/$doc/examples/$example
    [[ -f $installed ]] || continue
    cmp -s "$installed" "$examples_source/$example" || fail "examples/$example differs from its source"
    [[ "$(stat -c %a "$installed")" == 644 ]] || fail "examples/$example has mode $(stat -c %a "$installed")"
done
desktop-file-validate "$root/$doc/examples/tarvolet-message.desktop" ||
    fail "desktop-file-validate examples/tarvolet-message.desktop"
grep -q '^message /c/[^ ]*\.cfg &$' "$root/$doc/examples/xprofile" ||
    fail "examples/xprofile has no background line of message /c"
grep -qx 'ExecStart=/usr/bin/message /c%h/message.cfg' "$root/$doc/examples/tarvolet-daily.service" ||
    fail "examples/tarvolet-daily.service does not run message /c"
grep -q '^OnCalendar=' "$root/$doc/examples/tarvolet-daily.timer" ||
    fail "examples/tarvolet-daily.timer has no OnCalendar"
grep -q -- '- --all-sessions$' "$root/$doc/examples/ansible-task.yml" ||
    fail "examples/ansible-task.yml does not use message --all-sessions"
# Every key of the file, each explained by the comment line above it.
cfg=$root/$doc/examples/message.cfg
for key in Text Type Delay Time Buttons Title Timeout Once Until MaxLate; do
    grep -B1 "^$key=" "$cfg" | head -n 1 | grep -q '^;' ||
        fail "examples/message.cfg lacks $key= under a comment"
done
if [[ " ${programs[*]} " == *" message "* ]]; then
    if ! check=$("$root/bin/message" --check "$cfg" 2>&1); then
        fail "message --check examples/message.cfg: $check"
    fi
    for part in "at 16:30:00" "information \"Backup tonight\"" "buttons OK" "closes after 600 seconds" \
        "once" "until 2099-12-31 18:00" \
        "at most 30 minutes late"; do
        [[ $check == *"$part"* ]] || fail "message --check examples/message.cfg lacks '$part': $check"
    done
fi

# Checks the metainfo against the desktop entries and icons installed beside it.
appstreamcli validate-tree --pedantic --no-net "$root" || fail "appstreamcli validate-tree"

# The version resources: the exact lines each program's .rc must hold.
rc_lines() {
    local program=$1
    local file product=1.0.0.0 name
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
