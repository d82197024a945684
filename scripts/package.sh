#!/usr/bin/env bash
# Builds the Debian package lumo-hangman_<version>_<arch>.deb: a Release build for /usr with
# Debian's hardening flags, packed by cpack -G DEB (library dependencies from dpkg-shlibdeps).
# With --check it also validates what the package installs: desktop-file-validate on the menu
# entry, appstreamcli on the metadata, and lintian on the package.
# Usage: scripts/package.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
[ "${1-}" = "--check" ] && check=true
if $check; then
    scripts/deps.sh dpkg-dev desktop-file-utils appstream lintian
else
    scripts/deps.sh dpkg-dev
fi
build=${PACKAGE_BUILD:-build-deb}
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Given on every run: a build folder keeps the flags it was first configured with otherwise.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMO_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB)
deb=$(ls -t "$build"/lumo-hangman_*.deb | head -n1)
echo "package: $deb"
$check || exit 0

contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
status=0
desktop-file-validate "$contents"/usr/share/applications/*.desktop || status=1
appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.metainfo.xml || status=1
# Errors fail the check; warnings are listed for whoever reads the output.
lintian --fail-on error --display-info "$deb" || status=1
exit "$status"
