#!/usr/bin/env bash
# Installs the Debian packages Tavrena needs to build, run and test, when any is missing.
set -euo pipefail
packages=(
    build-essential cmake
    qt6-base-dev qt6-base-dev-tools libqscintilla2-qt6-dev libqt6svg6 qt6-image-formats-plugins qt6-translations-l10n
    libgl-dev libx11-dev libxkbfile-dev
    fonts-liberation2 fonts-dejavu-core breeze-icon-theme
    libbenchmark-dev libwbxml2-dev
    xvfb xauth xdotool x11-utils x11-xkb-utils xclip poppler-utils
    dbus at-spi2-core ccache lld
    xdg-utils desktop-file-utils libglib2.0-bin dpkg-dev file appstream man-db
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
