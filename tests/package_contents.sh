#!/usr/bin/env bash
# Installs the build with `cmake --install` into a temporary folder (what the
# Debian package holds comes from the same rules) and checks the file list,
# the desktop file, the AppStream metadata and the manual page: each passes its
# validator, they agree with each other, and the manual names every option
# the program's --help names. Usage: package_contents.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

metainfo=usr/share/metainfo/org.example.tavrena.metainfo.xml
desktop=usr/share/applications/tavrena.desktop
manual=usr/share/man/man1/tavrena.1
expected=(
    usr/bin/tavrena
    "$desktop"
    "$metainfo"
    "$manual"
    usr/share/doc/tavrena/README.md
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
for size in 16 256; do
    file root/usr/share/icons/hicolor/${size}x${size}/apps/tavrena.png | grep -q "PNG image data, $size x $size"
done

fail() { echo "$*"; exit 1; }

# Validators: hints aside, nothing to say.
desktop-file-validate root/$desktop | { ! grep -v ': hint: '; } || fail "desktop-file-validate complains"
appstreamcli validate --no-net --pedantic root/$metainfo >validate.txt || { cat validate.txt; fail "appstreamcli complains"; }
man --warnings -l root/$manual 2>warnings.txt >/dev/null
[ ! -s warnings.txt ] || { cat warnings.txt; fail "man warns"; }

# The metadata names what is installed: the desktop file, the binary and the file type.
key() { sed -n "s/^$1=//p" root/$desktop; }
grep -q "<launchable type=\"desktop-id\">$(basename $desktop)</launchable>" root/$metainfo ||
    fail "the metadata does not launch $(basename $desktop)"
binary=$(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' root/$metainfo)
[ -x "root/usr/bin/$binary" ] || fail "the metadata provides $binary, which is not installed"
[ "$(key Exec | cut -d' ' -f1)" = "$binary" ] || fail "Exec $(key Exec) does not start $binary"
mime=$(sed -n 's|.*<mediatype>\(.*\)</mediatype>.*|\1|p' root/$metainfo)
[ "$(key MimeType)" = "$mime;" ] || fail "MimeType $(key MimeType) differs from the metadata's $mime"
for ru in 'Name\[ru\]' 'Comment\[ru\]' 'Keywords'; do
    [ -n "$(key "$ru")" ] || fail "the desktop file lacks $ru"
done

# Every option of --help is in the manual.
options=$("$build/src/tavrena" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || fail "--help names no option"
text=$(MANWIDTH=200 man -l root/$manual 2>/dev/null)
for option in $options; do
    grep -q -- "$option" <<<"$text" || fail "the manual does not describe $option"
done
echo "installed ${#expected[@]} files; the manual names $(wc -w <<<"$options") options of --help"
