#!/usr/bin/env bash
# ZUV's one entry point for a fresh Debian 12 machine.
#   ./zuv.sh [ARGS]   install what is missing, build, start the program (ARGS go to it)
#   ./zuv.sh test     install what is missing, build (normal and sanitizer builds), run every test
#   ./zuv.sh package  install what is missing, build, make the Debian package build/zuv_VERSION_ARCH.deb
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

build_packages=(cmake make g++ pkg-config qt6-base-dev qt6-multimedia-dev liblhasa-dev libmount-dev
                libarchive-dev libgtest-dev fonts-ipafont)
# Peers the tests compare with: other LHA readers and writers, and the makers of other
# archive kinds (zstd for tar.zst, xorriso for ISO 9660, gcab for CAB). The end-to-end test of the
# real window: a virtual X server, a small window manager, xdotool, xprop/xwininfo, and
# desktop-file-validate for the installed desktop entry; the window bench's probe reads the
# window's pixels through xcb.
test_packages=(lhasa libarchive-tools p7zip-full jlha-utils zstd xorriso gcab
               python3 xvfb openbox xdotool x11-utils desktop-file-utils libxcb1-dev)
# The Debian package: cpack's DEB generator runs file and dpkg-shlibdeps (dpkg-dev); the
# package's test also checks it with lintian, the AppStream metadata with appstreamcli and
# the manual page with man.
package_packages=(dpkg-dev file)
test_packages+=("${package_packages[@]}" lintian appstream man-db)

install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  echo "zuv.sh: installing Debian packages: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
}

build() {
  local dir=$1; shift
  cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > "$dir.configure.log" 2>&1 \
    || { cat "$dir.configure.log"; exit 1; }
  cmake --build "$dir" -j"$(nproc)"
}

run_tests() {
  local dir=$1; shift
  echo "zuv.sh: running the tests of $(basename "$dir")"
  (cd "$dir" && ctest --output-on-failure -j"$(nproc)" --timeout 600 "$@")
}

if [ "${1:-}" = test ]; then
  install_missing "${build_packages[@]}" "${test_packages[@]}"
  # The build is warning-free, and the test builds keep it so.
  build "$here/build" -DZUV_WERROR=ON
  build "$here/build-sanitize" -DZUV_SANITIZE=ON -DZUV_WERROR=ON
  status=0
  # Every test passes on its first run; each test program also runs once whole in a random
  # order (the tests labelled "shuffled").
  run_tests "$here/build" || status=1
  export ASAN_OPTIONS="detect_leaks=1:suppressions=$here/tools/asan.supp"
  export LSAN_OPTIONS="suppressions=$here/tools/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  run_tests "$here/build-sanitize" || status=1
  exit $status
fi

if [ "${1:-}" = package ]; then
  install_missing "${build_packages[@]}" "${package_packages[@]}"
  build "$here/build"
  cd "$here/build" && exec cpack -G DEB
fi

install_missing "${build_packages[@]}"
build "$here/build"
exec "$here/build/bin/zuv" "$@"
