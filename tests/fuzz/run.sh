#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang in a build of their own, replays
# the inputs that once made them fail, then fuzzes each one for a bounded
# time from its seed corpus.
#   tests/fuzz/run.sh [build-dir]      FUZZ_SECONDS=<n> per target (default 15)
#                                      FUZZ_SEED=<n> (default 1; 0 draws one)
# The suite fuzzes from a fixed seed, so that a run of the same tree explores
# the same inputs and a CI result can be repeated; fuzz with FUZZ_SEED=0 to
# look further.
# A failure leaves the input in the build dir as crash-*; copy it into
# tests/fuzz/regressions/<target>/ once fixed, so it is replayed for good.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-15}
seed=${FUZZ_SEED:-1}
targets="profile buttons"

# Lightly optimised, for quick builds and readable reports.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_COMPILER=clang++ \
    "-DCMAKE_CXX_FLAGS=-O1 -gline-tables-only -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
    -DTARVOLET_FUZZ=ON -DTARVOLET_WERROR=ON >/dev/null
for target in $targets; do
    cmake --build "$build" --target "fuzz_$target"
done

for target in $targets; do
    fuzzer=$build/tests/fuzz/fuzz_$target
    regressions=$here/regressions/$target
    echo "== fuzz_$target: regressions"
    # Given files rather than folders, libFuzzer runs each one once.
    if [ -d "$regressions" ]; then
        find "$regressions" -type f -print0 | xargs -0 -r "$fuzzer"
    fi

    echo "== fuzz_$target: ${seconds}s"
    # New inputs go to a scratch folder first; the seeds in the tree stay as committed.
    scratch=$(mktemp -d)
    status=0
    "$fuzzer" -seed="$seed" -max_total_time="$seconds" -timeout=10 -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$build/crash-$target-" "$scratch" "$here/corpus/$target" || status=$?
    rm -rf "$scratch"
    [ "$status" -eq 0 ] || exit "$status"
done
