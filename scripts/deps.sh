# shellcheck shell=bash
# Installs Debian packages only when some are missing, so a second run is quick and quiet.
zs_install_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  ((${#missing[@]} == 0)) && return 0
  echo "Installing: ${missing[*]}" >&2
  local sudo=""
  [[ $(id -u) == 0 ]] || sudo="sudo"
  $sudo apt-get update -qq >/dev/null
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# What building and running the Windows program under Wine needs.
ZS_RUN_PACKAGES=(cmake ninja-build g++ g++-mingw-w64-x86-64 g++-mingw-w64-i686 binutils-mingw-w64-x86-64
  wine wine64 fonts-wine xvfb xdotool imagemagick x11-utils fp-utils python3 libz-mingw-w64-dev)
# What the whole test suite needs on top.
ZS_TEST_PACKAGES=("${ZS_RUN_PACKAGES[@]}" googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev llvm binutils-mingw-w64-i686 libfreetype-dev fonts-dejavu-core tzdata
  libchm-bin zlib1g-dev nsis faketime osslsigncode openssl)
# The data checks' node and npm, installed only when the commands are missing: a node from another
# source may bring its own npm, which the distribution's package would conflict with.
ZS_DATA_PACKAGES=(nodejs npm)
# What the release command (scripts/package) needs.
ZS_PACKAGE_PACKAGES=("${ZS_RUN_PACKAGES[@]}" binutils-mingw-w64-i686 nsis zip unzip osslsigncode openssl)
