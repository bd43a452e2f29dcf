# Sourced by scripts/play and scripts/test: installs the Debian 12 packages that are missing.
# Usage: install_missing PACKAGE...
install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building and playing need (qt6-wayland: the game's window where only Wayland can be opened;
# libxcb1-dev: the game reads the window manager's close request where Qt would drop it;
# libsqlite3-dev: the history of finished games;
# qt6-l10n-tools makes the translations, qt6-translations-l10n holds Qt's own).
QUINTABBLE_BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins
    qt6-wayland libgl-dev libxcb1-dev libsqlite3-dev fonts-liberation qt6-l10n-tools qt6-translations-l10n)
# What the tests need on top (Xvfb for the window-map tool that watches the installed game start
# and for the tests on a real X server; PulseAudio for the recorded sound check; lintian and man-db
# for the Debian package and its manual page).
QUINTABBLE_TEST_PACKAGES=(libgtest-dev libgmock-dev xvfb xauth clang libclang-rt-14-dev appstream
    desktop-file-utils pulseaudio pulseaudio-utils python3 clang-format lintian man-db dpkg-dev)
