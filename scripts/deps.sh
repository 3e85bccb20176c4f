# Sourced by the play and test scripts: makes sure the Debian packages the build needs are there.
# As root it installs what is missing; otherwise it prints the exact command and stops.

VANTREL_PACKAGES=(
  cmake ninja-build g++ pkg-config lld
  libsdl2-dev libepoxy-dev libbullet-dev libsqlite3-dev nlohmann-json3-dev libstb-dev
  fonts-dejavu-core fonts-font-awesome libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
)

vantrel_ensure_packages() {
  local missing=()
  local pkg
  for pkg in "${VANTREL_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

# build/ as both scripts configure it. One configuration: the game that scripts/play builds is
# the very one scripts/test then tests (and CI with it), so neither rebuilds the other's work,
# and warnings stop the game's build as they stop CI's.
VANTREL_MAIN_BUILD_OPTIONS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_WERROR=ON)

# vantrel_configure DIR [cmake options...]
vantrel_configure() {
  local dir=$1
  shift
  cmake -S "$VANTREL_ROOT" -B "$VANTREL_ROOT/$dir" -G Ninja "$@" >/dev/null
}

# vantrel_build DIR [targets...]: everything when no target is named.
vantrel_build() {
  local dir=$1
  shift
  local targets=()
  local target
  for target in "$@"; do
    targets+=(--target "$target")
  done
  cmake --build "$VANTREL_ROOT/$dir" -j "$(nproc)" "${targets[@]}"
}
