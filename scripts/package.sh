#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian source and binary packages from debian/ (format 3.0 (native)): a clean copy
# of the tracked files goes to build-deb/a/lumo-hangman-<version>/, dpkg-buildpackage builds there
# (the tests that need no display run in the build; DEB_BUILD_OPTIONS=nocheck skips them), and the
# .dsc with its .tar.xz and the .deb (with the .buildinfo and .changes) are copied to build-deb/.
#   --check   also runs lintian on the source package and the .deb (pedantic and experimental
#             checks too; any tag fails), desktop-file-validate and appstreamcli validate on what
#             the package installs
#   --twice   builds a second time in another folder and compares the two .deb files byte for byte
# Usage: scripts/package.sh [--check] [--twice]
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
twice=false
for arg in "$@"; do
    case $arg in
    --check) check=true ;;
    --twice) twice=true ;;
    *) echo "usage: scripts/package.sh [--check] [--twice]" >&2; exit 2 ;;
    esac
done
scripts/deps.sh dpkg-dev debhelper cmake qt6-base-dev git python3
$check && scripts/deps.sh lintian desktop-file-utils appstream

version=$(dpkg-parsechangelog -S Version)
out=$PWD/build-deb

# One snapshot of the tracked files, so that both builds of --twice build the same sources.
rm -rf "$out/source"
mkdir -p "$out/source"
git ls-files -z | xargs -0 cp --parents -t "$out/source"

# build FOLDER: the package built from a copy of the snapshot in FOLDER.
build() {
    local folder=$1
    rm -rf "$folder"
    mkdir -p "$folder"
    cp -a "$out/source" "$folder/lumo-hangman-$version"
    (cd "$folder/lumo-hangman-$version" &&
        dpkg-buildpackage -us -uc -J"$(nproc)" >"$folder/build.log" 2>&1) || {
        tail -n 40 "$folder/build.log"; exit 1; }
}

build "$out/a"
deb=$(ls "$out"/a/lumo-hangman_"$version"_*.deb)
dsc=$out/a/lumo-hangman_$version.dsc
cp "$out"/a/*.deb "$dsc" "$out"/a/lumo-hangman_"$version".tar.* "$out"/a/*.buildinfo "$out"/a/*.changes "$out"/
echo "source package: $out/$(basename "$dsc")"
echo "package: $out/$(basename "$deb")"

if $twice; then
    build "$out/b"
    if cmp "$deb" "$out/b/$(basename "$deb")"; then
        echo "reproducible: two builds in two folders gave byte-identical packages"
    else
        echo "NOT reproducible: the two builds differ" >&2; exit 1
    fi
fi
$check || exit 0

contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
status=0
desktop-file-validate "$contents"/usr/share/applications/*.desktop || status=1
appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.metainfo.xml || status=1
# The source package and the .deb, every check shown (informational, pedantic, experimental);
# any tag at all fails the check.
lintian --fail-on error,warning,info,pedantic,experimental --display-info --display-experimental \
    --pedantic "$out/$(basename "$dsc")" "$out/$(basename "$deb")" || status=1
exit "$status"
