# Sourced by the web scripts: Debian's emscripten and the folder where the web build's
# dependencies are cached, keyed by every version that goes into them.

VANTREL_WEB_PACKAGES=(emscripten tcl dpkg-dev googletest)

vantrel_web_ensure_packages() {
  local missing=() pkg
  for pkg in "${VANTREL_WEB_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  vantrel_web_install "${missing[@]}"
}

# vantrel_web_install PACKAGES...: as root installs them; otherwise prints the command and stops.
vantrel_web_install() {
  [ $# -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: $*; install them with: sudo apt-get install -y $*" >&2
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@"
}

# The browser check's tools: Debian's Chromium, npm (a node that brings its own counts), and
# puppeteer-core from npm, kept in the cache folder beside the dependencies.
VANTREL_WEB_PUPPETEER=puppeteer-core@22.15.0

vantrel_web_ensure_browser() {
  local missing=()
  dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q 'install ok installed' || missing+=(chromium)
  command -v npm >/dev/null || missing+=(npm)
  command -v python3 >/dev/null || missing+=(python3)
  vantrel_web_install "${missing[@]}"
  VANTREL_WEB_NODE=${VANTREL_WEB_CACHE_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/vantrel-web}/node
  if [ ! -f "$VANTREL_WEB_NODE/node_modules/puppeteer-core/package.json" ]; then
    echo "Installing $VANTREL_WEB_PUPPETEER into $VANTREL_WEB_NODE"
    npm install --prefix "$VANTREL_WEB_NODE" --no-audit --no-fund --loglevel=error "$VANTREL_WEB_PUPPETEER" >/dev/null
  fi
}

# The version apt would install of a package (the source package has the same version).
vantrel_candidate_version() {
  apt-cache policy "$1" | awk '/Candidate:/ {print $2}'
}

vantrel_web_versions() {
  VANTREL_WEB_SDL2=$(vantrel_candidate_version libsdl2-dev)
  VANTREL_WEB_BULLET=$(vantrel_candidate_version libbullet-dev)
  VANTREL_WEB_SQLITE=$(vantrel_candidate_version libsqlite3-dev)
  VANTREL_WEB_EMSCRIPTEN=$(dpkg-query -W -f='${Version}' emscripten)
  local key="sdl2-$VANTREL_WEB_SDL2.bullet-$VANTREL_WEB_BULLET.sqlite-$VANTREL_WEB_SQLITE.emscripten-$VANTREL_WEB_EMSCRIPTEN"
  VANTREL_WEB_CACHE=${VANTREL_WEB_CACHE_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/vantrel-web}/${key//[~:+]/_}
  VANTREL_WEB_PREFIX=$VANTREL_WEB_CACHE/prefix
}

# GoogleTest for the web build of the unit tests is its own cache entry beside the one above
# (its version and emscripten's), so a googletest upgrade leaves SDL2, Bullet and SQLite alone.
vantrel_web_gtest_versions() {
  VANTREL_WEB_GTEST=$(dpkg-query -W -f='${Version}' googletest)
  VANTREL_WEB_EMSCRIPTEN=$(dpkg-query -W -f='${Version}' emscripten)
  local key="googletest-$VANTREL_WEB_GTEST.emscripten-$VANTREL_WEB_EMSCRIPTEN"
  VANTREL_WEB_GTEST_CACHE=${VANTREL_WEB_CACHE_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/vantrel-web}/${key//[~:+]/_}
  VANTREL_WEB_GTEST_PREFIX=$VANTREL_WEB_GTEST_CACHE/prefix
}

# vantrel_web_configure BUILD: the one web build folder of the game and of its unit tests
# (scripts/web-unit-tests), so the game's libraries are compiled once for both.
vantrel_web_configure() {
  local prefix gtest_prefix gtest_log gtest_pid
  # GoogleTest builds beside the other dependencies (whose configure steps leave a core idle);
  # the packages are checked first so that the two never run apt-get at once.
  vantrel_web_ensure_packages
  gtest_log=$(mktemp)
  "$VANTREL_ROOT/scripts/web-gtest" >"$gtest_log" 2>&1 &
  gtest_pid=$!
  prefix=$("$VANTREL_ROOT/scripts/web-deps" | tail -1)
  if ! wait "$gtest_pid"; then
    cat "$gtest_log" >&2
    rm -f "$gtest_log"
    return 1
  fi
  head -n -1 "$gtest_log"
  gtest_prefix=$(tail -1 "$gtest_log")
  rm -f "$gtest_log"
  cmake -S "$VANTREL_ROOT" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$VANTREL_ROOT/cmake/WebToolchain.cmake" -DVANTREL_WEB_PREFIX="$prefix" \
    -DVANTREL_WEB_GTEST_PREFIX="$gtest_prefix" -DVANTREL_TESTS=ON -DVANTREL_BENCH=OFF -DVANTREL_WERROR=ON >/dev/null
}

# Emscripten's own scripts need Debian's node modules. Debian ships its system libraries
# prebuilt in a frozen cache, so EM_CACHE is left alone.
export NODE_PATH=/usr/share/nodejs
