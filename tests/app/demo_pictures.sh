#!/bin/sh
# Pictures of the whole demonstration sheet in the three looks, to compare two
# builds pixel for pixel (for example before and after a change to the drawing).
#   demo_pictures.sh save BUILD_DIR OUT_DIR    writes the pictures of BUILD_DIR's test_app
#   demo_pictures.sh compare DIR_A DIR_B       lists pictures that differ; fails if any do
set -eu
case "${1:-}" in
save)
    build=$2 out=$3
    rm -f "$build"/test-output/sheetpage_*.png
    "$build"/tests/test_app --gtest_also_run_disabled_tests \
        --gtest_filter='DemoSheetPages.DISABLED_SavePicturesForComparison' >/dev/null
    mkdir -p "$out"
    cp "$build"/test-output/sheetpage_*.png "$out"/
    echo "$(ls "$out" | wc -l) pictures in $out"
    ;;
compare)
    a=$2 b=$3 differ=0 same=0
    for f in "$a"/*.png; do
        name=$(basename "$f")
        if [ ! -f "$b/$name" ]; then
            echo "missing in $b: $name"; differ=$((differ + 1))
        elif cmp -s "$f" "$b/$name"; then
            same=$((same + 1))
        else
            echo "differs: $name"; differ=$((differ + 1))
        fi
    done
    [ "$(ls "$a" | wc -l)" = "$(ls "$b" | wc -l)" ] || { echo "the directories hold different picture counts"; differ=$((differ + 1)); }
    echo "$same identical, $differ different"
    [ "$differ" -eq 0 ]
    ;;
*)
    echo "usage: $0 save BUILD_DIR OUT_DIR | compare DIR_A DIR_B" >&2
    exit 2
    ;;
esac
