#!/usr/bin/env bash
# Builds the Debian package with CPack into a temporary folder and checks its dependencies and
# contents (the game in /usr/lib/quintabble with its launcher in /usr/games, the sounds under
# /usr/share, desktop entry, icons, metadata, manual page, copyright and changelog, stripped
# programs, no maintainer scripts), then runs lintian --pedantic on it, which must report nothing
# but the tags the README names and explains.
#
#   check_deb.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 app_id=$2

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    exit 1
fi
debs=("$out"/*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: cpack made no .deb"; cat "$out/cpack.log"; exit 1; }
deb=${debs[0]}
echo "built $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libc6 libstdc++6 libqt6widgets6 libqt6multimedia6 qt6-qpa-plugins fonts-liberation libsqlite3-0; do
    grep -Eq "(^|, )${package//+/\\+}( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done
# Every library that a packaged program links comes from a package named in Depends, or from a
# package that one of those depends on (Qt's own libraries bring OpenGL and networking with them).
names() { sed -E 's/ *\([^)]*\)//g; s/:[a-z0-9]+//g; s/ *\| */\n/g; s/, */\n/g' <<<"$1"; }
listed=$(names "$depends")
for package in $listed; do
    listed+=$'\n'$(names "$(dpkg-query -W -f='${Pre-Depends}, ${Depends}' "$package" 2>/dev/null || true)")
done
dpkg-deb -x "$deb" "$out/root"
arch=$(dpkg --print-architecture)
while IFS= read -r -d '' file; do
    head -c 4 "$file" | grep -q $'\x7fELF' || continue
    for lib in $(readelf -d "$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        # The package of this machine's architecture that holds the library.
        owner=$(dpkg -S "*/$lib" 2>/dev/null | grep -m1 ":$arch: " | cut -d: -f1) || true
        if [ -z "$owner" ]; then fail "${file#"$out/root"} links $lib, which no installed package holds"
        elif ! grep -qx "$owner" <<<"$listed"; then fail "${file#"$out/root"} links $lib from $owner, which Depends does not bring"; fi
    done
done < <(find "$out/root" -type f -print0)

[ "$(dpkg-deb -f "$deb" Package)" = quintabble ] || fail "package is not named quintabble"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "package is not in section games"

contents=$(dpkg-deb -c "$deb")
for path in ./usr/games/quintabble ./usr/share/applications/$app_id.desktop \
    ./usr/share/metainfo/$app_id.metainfo.xml ./usr/share/icons/hicolor/32x32/apps/$app_id.png \
    ./usr/share/man/man6/quintabble.6.gz ./usr/share/doc/quintabble/copyright ./usr/share/doc/quintabble/changelog.gz; do
    grep -q " $path\( \|$\)" <<<"$contents" || fail "package lacks $path"
done
grep -Eq ' \./usr/lib/quintabble/quintabble$' <<<"$contents" || fail "package lacks the game in /usr/lib/quintabble"
grep -Eq ' \./usr/share/quintabble/sounds/title\.wav$' <<<"$contents" || fail "package lacks the sounds in /usr/share/quintabble"
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'post|pre' || true)
[ -z "$scripts" ] || fail "package has maintainer scripts: $scripts"
while IFS= read -r -d '' file; do
    head -c 4 "$file" | grep -q $'\x7fELF' || continue
    readelf -S "$file" | grep -q '\.debug_info' && fail "${file#"$out/root"} is not stripped"
done < <(find "$out/root" -type f -print0)

# Debian's own checks of the package.
if command -v lintian >/dev/null; then
    report=$(lintian --pedantic --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
    # The tags the README explains: none at present.
    accepted='^$'
    unexplained=$(grep -E '^[EWIPX]: ' <<<"$report" | grep -Ev "$accepted" || true)
    if [ -n "$unexplained" ]; then fail "lintian --pedantic:"$'\n'"$report"
    else echo "lintian --pedantic: nothing to report${report:+ but: $report}"; fi
else
    fail "lintian is not installed"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "Debian package is complete"
