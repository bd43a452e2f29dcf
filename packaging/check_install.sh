#!/usr/bin/env bash
# Installs the build into a fresh temporary prefix and checks the installed layout: the program
# directory with the game (and, where the build has it, the engine tool) and the mark of an
# installed copy, the sounds under share/, the launcher on the PATH, the desktop entry, the icons,
# the AppStream metadata, which must pass their validators, the manual page (naming the folders
# this install made), the copyright and the changelog.
#
#   check_install.sh BUILD_DIR PROGRAM_DIR SOUNDS_DIR LAUNCHER_DIR APP_ID ICON_SIZE...
set -euo pipefail
build=$1 program_dir=$2 sounds_dir=$3 launcher_dir=$4 app_id=$5
shift 5
sizes=("$@")

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

cmake --install "$build" --prefix "$prefix" >/dev/null

case $program_dir in /*) program="$prefix$program_dir" ;; *) program="$prefix/$program_dir" ;; esac
case $sounds_dir in /*) sounds="$prefix$sounds_dir" ;; *) sounds="$prefix/$sounds_dir" ;; esac

# The program directory.
if [ -f "$program/quintabble" ] && [ -x "$program/quintabble" ]; then pass "game in $program_dir"
else fail "no executable game in $program_dir"; fi
if [ -x "$build/quintabble-sim" ]; then
    [ -x "$program/quintabble-sim" ] && pass "engine tool beside the game" || fail "quintabble-sim not installed beside the game"
fi
if compgen -G "$build/sounds/*.wav" >/dev/null; then
    for wav in "$build"/sounds/*.wav; do
        [ -f "$sounds/$(basename "$wav")" ] || fail "sound $(basename "$wav") not installed in $sounds_dir"
    done
    pass "$sounds_dir holds the build's $(ls "$build"/sounds/*.wav | wc -l) wave files"
    [ -e "$program/sounds" ] && fail "sounds/ installed in the program directory"
fi
if [ -f "$program/quintabble.installed" ]; then pass "the program directory is marked as an installed copy's"
else fail "no quintabble.installed in $program_dir"; fi
[ -e "$build/quintabble.installed" ] && fail "the build folder is marked as an installed copy's"
for tool in icon_render screens_tests; do
    if [ -e "$program/$tool" ]; then fail "build-only $tool installed"; fi
done

# The launcher on the PATH leads to the game in the program directory.
launcher="$prefix/$launcher_dir/quintabble"
if [ -x "$launcher" ] && [ "$(readlink -f "$launcher")" = "$(readlink -f "$program/quintabble")" ]; then
    pass "$launcher_dir/quintabble leads to the game"
else
    fail "$launcher_dir/quintabble does not lead to $program_dir/quintabble"
fi
# It keeps working when the whole tree is moved.
moved=$(mktemp -d)
cp -a "$prefix/." "$moved/"
if [ "$(readlink -f "$moved/$launcher_dir/quintabble")" = "$(readlink -f "$moved/${program#"$prefix/"}/quintabble")" ]; then
    pass "launcher survives moving the tree"
else
    case $program_dir in /*) ;; *) fail "launcher breaks when the tree is moved" ;; esac
fi
rm -rf "$moved"

# The desktop entry.
desktop="$prefix/share/applications/$app_id.desktop"
if [ -f "$desktop" ]; then
    if out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ]; then pass "desktop entry validates"
    else fail "desktop-file-validate: $out"; fi
    grep -qx "Exec=quintabble" "$desktop" || fail "desktop entry does not start the launcher"
    grep -qx "Icon=$app_id" "$desktop" || fail "desktop entry does not name the icon $app_id"
    # The window's class as the X server sees it (WM_CLASS "quintabble", "Quintabble").
    grep -qx "StartupWMClass=Quintabble" "$desktop" || fail "desktop entry lacks StartupWMClass=Quintabble"
else
    fail "no desktop entry $app_id.desktop"
fi

# The icons: PNG pictures of their own size in the hicolor theme.
for size in "${sizes[@]}"; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    if [ ! -f "$png" ]; then fail "no ${size}x${size} icon"; continue; fi
    # The PNG signature, then the width and height of the picture header, big-endian.
    header=($(od -An -v -tu1 -N24 "$png"))
    signature="${header[1]} ${header[2]} ${header[3]}"
    width=$(((header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19]))
    height=$(((header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23]))
    if [ "$signature" = "80 78 71" ] && [ "$width" = "$size" ] && [ "$height" = "$size" ]; then :
    else fail "${size}x${size} icon is not a ${size}x${size} PNG (${width}x${height})"; fi
done
pass "icons checked at ${sizes[*]}"

# The AppStream metadata.
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
if [ -f "$metainfo" ]; then
    # Pedantic: nothing is left but the notes the README names and explains (the id keeps the
    # capital letter of the desktop entry's name, com.kelvoran.Quintabble).
    accepted_appstream='^P: [^ ]+ cid-contains-uppercase-letter '
    out=$(appstreamcli validate --pedantic --no-net --explain "$metainfo" 2>&1 || true)
    unexplained=$(grep -E '^[EWIP]: ' <<<"$out" | grep -vE "$accepted_appstream" || true)
    if [ -z "$unexplained" ] && grep -q 'Validation was successful' <<<"$out"; then pass "metainfo validates (pedantic)"
    else fail "appstreamcli validate --pedantic: $out"; fi
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "metainfo does not launch $app_id.desktop"
    # The default screenshot is a game in play; the coach's hint and review are shown.
    default_shot=$(sed -n '/<screenshot type="default">/,/<\/screenshot>/p' "$metainfo" | grep -o '[^/>]*\.png</image>' || true)
    [ "$default_shot" = "choosing.png</image>" ] || fail "the default screenshot is not a game in play: $default_shot"
    for shot in choosing hint review; do
        grep -q "/$shot.png</image>" "$metainfo" || fail "metainfo lacks the screenshot $shot.png"
    done
    # Every screenshot it names is one of the pictures in docs/screenshots.
    shots_dir="$(dirname "$0")/../docs/screenshots"
    for image in $(grep -o '[^/>]*\.png</image>' "$metainfo" | sed 's,</image>$,,'); do
        [ -f "$shots_dir/$image" ] || fail "metainfo names $image, which docs/screenshots lacks"
    done
    # The release dates are the changelog's: its newest entry is the first release listed.
    changelog=$(dirname "$0")/changelog
    latest_version=$(sed -n '1s/^quintabble (\([^)]*\)).*/\1/p' "$changelog")
    latest_date=$(date -u -d "$(sed -n 's/^ -- .*>  //p' "$changelog" | head -1)" +%Y-%m-%d)
    first_release=$(grep -o '<release [^>]*>' "$metainfo" | head -1)
    [ "$first_release" = "<release version=\"$latest_version\" date=\"$latest_date\">" ] ||
        fail "metainfo's first release '$first_release' is not the changelog's $latest_version of $latest_date"
    # Its notes are the changelog entry's items, as many.
    items=$(sed -n '/^ -- /q; /^  \* /p' "$changelog" | wc -l)
    notes=$(sed -n '/<release /,/<\/release>/p' "$metainfo" | sed '/<\/release>/q' | grep -c '<li>' || true)
    [ "$items" -gt 0 ] && [ "$notes" = "$items" ] || fail "the first release lists $notes notes for the changelog's $items items"
else
    fail "no metainfo $app_id.metainfo.xml"
fi

# The manual page, the copyright and the changelog.
man=$prefix/share/man/man6/quintabble.6.gz
if [ -f "$man" ]; then
    if out=$(zcat "$man" | LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z - 2>&1 >/dev/null) &&
        [ -z "$out" ]; then pass "manual page quintabble(6) formats without a warning"
    else fail "manual page: $out"; fi
    zcat "$man" | grep -qF -- '\-\-version' || fail "the manual page does not name --version"
    # The folders it names are the ones this install made.
    for folder in "$program" "$sounds"; do
        zcat "$man" | grep -qxF ".I ${folder%/}/" || fail "the manual page does not name ${folder#"$prefix"}"
    done
else
    fail "no manual page share/man/man6/quintabble.6.gz"
fi
for doc in copyright changelog.gz; do
    [ -f "$prefix/share/doc/quintabble/$doc" ] || fail "no share/doc/quintabble/$doc"
done

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "installed layout is complete"
