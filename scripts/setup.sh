# Sourced by run.sh and test.sh: installs what the build needs (Debian, as root), then
# configures the build folder.
set -euo pipefail

QUORVANE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUORVANE_BUILD=${QUORVANE_BUILD:-$QUORVANE_ROOT/build}

quorvane_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libplist-dev libgtest-dev
  clang libclang-rt-14-dev python3 locales
  fonts-ipafont-gothic
)

quorvane_install() {
  local missing=()
  for p in "${quorvane_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# Options of every configuration, the normal and the fuzz build: QUORVANE_WARNINGS_AS_ERRORS=ON in
# the environment (CI sets it) makes every compiler warning an error.
quorvane_options=()
if [ -n "${QUORVANE_WARNINGS_AS_ERRORS:-}" ]; then
  quorvane_options+=("-DQUORVANE_WARNINGS_AS_ERRORS=$QUORVANE_WARNINGS_AS_ERRORS")
fi

quorvane_build() {
  cmake -S "$QUORVANE_ROOT" -B "$QUORVANE_BUILD" -G Ninja "${quorvane_options[@]}" "$@"
  cmake --build "$QUORVANE_BUILD" -j "$(nproc)"
}
