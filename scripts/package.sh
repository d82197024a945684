#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from the source package in debian/ (format 3.0 (native)): a clean copy
# of the tracked files goes to build-deb/a/lumo-hangman-<version>/, dpkg-buildpackage builds there,
# and the .deb (with its .buildinfo and .changes) is copied to build-deb/.
#   --check   also runs lintian (experimental checks too), desktop-file-validate and
#             appstreamcli validate on what the package installs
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
scripts/deps.sh dpkg-dev debhelper cmake qt6-base-dev git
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
    (cd "$folder/lumo-hangman-$version" && dpkg-buildpackage -us -uc -b >"$folder/build.log" 2>&1) || {
        tail -n 40 "$folder/build.log"; exit 1; }
}

build "$out/a"
deb=$(ls "$out"/a/lumo-hangman_"$version"_*.deb)
cp "$out"/a/*.deb "$out"/a/*.buildinfo "$out"/a/*.changes "$out"/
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
# Errors and warnings fail the check; informational tags are listed for whoever reads the output.
lintian --fail-on error,warning --display-info --display-experimental "$out/$(basename "$deb")" || status=1
exit "$status"
