# Shared by scripts/test and scripts/run: installs what is missing and builds.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 4)}"

APT_UPDATED=0
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

is_installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

# Installs each Debian package that is not installed yet (NAME or NAME:ARCH);
# one apt-get update at most per run, shared by every ensure step.
ensure_packages() {
  local missing=()
  for pkg in "$@"; do
    is_installed "$pkg" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$APT_UPDATED" -eq 0 ]; then
    as_root apt-get update -qq
    APT_UPDATED=1
  fi
  echo "installing: ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}

ensure_build_packages() {
  ensure_packages cmake g++ make python3 libgtest-dev libboost-dev zlib1g-dev nlohmann-json3-dev libxml2-dev
}

# The fuzz tree (clang with libFuzzer and its sanitizer runtimes) and the
# memory check of the case runner.
ensure_hardening_packages() {
  ensure_packages clang libclang-rt-14-dev valgrind
}

# Only scripts/bench: Google Benchmark.
ensure_bench_packages() {
  ensure_packages libbenchmark-dev
}

# 32-bit Windows cross build: MinGW-w64 i686 (posix threads), zlib for MinGW,
# and 32-bit Wine to run the result. The i386 architecture is added before
# the first apt-get update of the run, so that one update serves both.
WIN32_PACKAGES=(g++-mingw-w64-i686-posix libz-mingw-w64-dev googletest wine wine32:i386)

ensure_win32_packages() {
  local pkg needed=0
  for pkg in "${WIN32_PACKAGES[@]}"; do is_installed "$pkg" || needed=1; done
  [ "$needed" -eq 0 ] && return 0
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
    APT_UPDATED=0
  fi
  ensure_packages "${WIN32_PACKAGES[@]}"
}

# The tests also run under a German locale with single-byte texts.
ensure_german_locale() {
  if locale -a 2>/dev/null | grep -qi '^de_DE\.iso885915$'; then return 0; fi
  ensure_packages locales
  if ! grep -q '^de_DE.ISO-8859-15 ISO-8859-15' /etc/locale.gen 2>/dev/null; then
    echo 'de_DE.ISO-8859-15 ISO-8859-15' | as_root tee -a /etc/locale.gen >/dev/null
  fi
  as_root locale-gen >/dev/null || echo "warning: could not generate de_DE.ISO-8859-15"
}

# configure_tree DIR [cmake options...]
configure_tree() {
  local dir="$1"; shift
  cmake -S "$ROOT" -B "$ROOT/$dir" -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
}

compile_tree() { cmake --build "$ROOT/$1" -j "$JOBS"; }

# build_tree DIR [cmake options...]
build_tree() {
  configure_tree "$@"
  compile_tree "$1"
}

# Waits until the Wine server of a build's private prefix has ended, so that
# nothing of a test run is left behind.
wait_for_wine() {
  local prefix="$ROOT/$1/wineprefix"
  [ -d "$prefix" ] || return 0
  WINEPREFIX="$prefix" wineserver -w || true
}
