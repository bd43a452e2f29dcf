#!/usr/bin/env bash
# Two builds of the Debian package in different folders give the same bytes: the package of
# BUILD_DIR against one built afresh from a copy of the sources in a folder elsewhere (with the
# same build type and the same package settings, the packaged programs only). Where they differ,
# the files that differ are named.
#
#   check_reproducible.sh SOURCE_DIR BUILD_DIR [WORK_DIR]
# WORK_DIR, kept afterwards, holds the copy, its build and both packages (by default a temporary
# folder, removed at the end).
set -euo pipefail
source=$1 build=$2 work=${3:-}

# By default inside the first build folder: where ccache writes paths relative to a base folder,
# both builds then lie under it alike.
if [ -z "$work" ]; then
    work=$(mktemp -d "$build/reproduce.XXXXXX")
    trap 'rm -rf "$work"' EXIT
fi
rm -rf "$work/elsewhere" "$work/first" "$work/second" "$work"/*-tree
copy=$work/elsewhere/quintabble
mkdir -p "$copy"
# The second build stands where the first stands relative to its sources (the compiler sees a
# source file as relative to the build folder or not, alike in both).
relative=$(realpath --relative-to="$source" "$build")
case $relative in ..*) again=$work/build ;; *) again=$copy/$relative ;; esac
tar -C "$source" --exclude=./build --exclude="./$relative" --exclude=./.git -cf - . | tar -C "$copy" -xf -

# The settings that shape the package, as the first build has them.
settings=()
for name in CMAKE_BUILD_TYPE CMAKE_CXX_COMPILER CMAKE_CXX_COMPILER_LAUNCHER CMAKE_INSTALL_PREFIX QUINTABBLE_SANITIZE \
    QUINTABBLE_HARDENING QUINTABBLE_SUPPORT_EMAIL QUINTABBLE_WEB_SITE QUINTABBLE_SCREENSHOT_URL QUINTABBLE_APP_ID \
    QUINTABBLE_LAUNCHER_DIR QUINTABBLE_PROGRAM_DIR QUINTABBLE_SOUNDS_INSTALL_DIR; do
    value=$(sed -n "s/^$name:[A-Z]*=//p" "$build/CMakeCache.txt")
    [ -z "$value" ] || settings+=("-D$name=$value")
done
# Only what the package holds is built (cpack builds nothing more with this setting).
cmake -S "$copy" -B "$again" -G Ninja -DBUILD_TESTING=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
    "${settings[@]}" >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
cmake --build "$again" --target quintabble quintabble-sim quintabble-sound quintabble_sounds quintabble_icons \
    quintabble_documents >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; exit 1; }

package() { # package BUILD OUT: the .deb of BUILD in OUT
    cpack -G DEB --config "$1/CPackConfig.cmake" -B "$2" >"$2.log" 2>&1 || { cat "$2.log"; exit 1; }
    ls "$2"/*.deb
}
first=$(package "$build" "$work/first")
second=$(package "$again" "$work/second")
echo "built in $build and in $again"
if cmp -s "$first" "$second"; then
    echo "ok: the two packages are the same bytes ($(sha256sum <"$first" | cut -c1-16)…, $(stat -c %s "$first") bytes)"
    exit 0
fi
echo "FAIL: the two packages differ"
for side in first second; do
    mkdir -p "$work/$side-tree"
    dpkg-deb -R "$work/$side"/*.deb "$work/$side-tree/root"
    dpkg-deb -c "$work/$side"/*.deb >"$work/$side-tree/listing"
done
diff "$work/first-tree/listing" "$work/second-tree/listing" | head -20 || true
diff -rq "$work/first-tree/root" "$work/second-tree/root" || true
exit 1
