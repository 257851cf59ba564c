#!/usr/bin/env bash
# Installs the build with `cmake --install` and packs it with `cpack -G DEB`,
# both into a temporary folder, and checks each file list, the desktop file
# and the package's dependencies. Usage: package_contents.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

expected=(
    usr/bin/tavrena
    usr/share/applications/tavrena.desktop
    usr/share/icons/hicolor/scalable/apps/tavrena.svg
    usr/share/tavrena/wml-reference.html
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/tavrena.png")
done
printf '%s\n' "${expected[@]}" | sort >expected

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
(cd root && find . -type f -o -type l | sed 's|^\./||' | sort) >installed
diff -u expected installed
desktop-file-validate root/usr/share/applications/tavrena.desktop
for size in 16 256; do
    file root/usr/share/icons/hicolor/${size}x${size}/apps/tavrena.png | grep -q "PNG image data, $size x $size"
done

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
deb=$(echo package/tavrena_*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./||' | sort >packaged
diff -u expected packaged
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6gui6 libqt6widgets6 libqt6printsupport6 libqscintilla2-qt6 libqt6svg6 fonts-liberation2; do
    grep -q "$needed" <<<"$depends" || { echo "Depends lacks $needed: $depends"; exit 1; }
done
echo "package $(basename "$deb") holds ${#expected[@]} files; depends: $depends"
