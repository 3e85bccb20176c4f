# Sourced by the play and test scripts: makes sure the Debian packages the build needs are there.
# As root it installs what is missing; otherwise it prints the exact command and stops.

VANTREL_PACKAGES=(
  cmake ninja-build g++ pkg-config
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

# vantrel_build DIR [cmake options...]
vantrel_build() {
  local dir=$1
  shift
  cmake -S "$VANTREL_ROOT" -B "$VANTREL_ROOT/$dir" -G Ninja "$@" >/dev/null
  cmake --build "$VANTREL_ROOT/$dir" -j "$(nproc)"
}
