# Sourced by run.sh and test.sh: installs what is missing, then configures and
# builds incrementally in build/.

KESTRA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KESTRA_BUILD="${KESTRA_BUILD:-$KESTRA_ROOT/build}"

kestra_install_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}" >&2
    $sudo apt-get update -qq >&2
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

KESTRA_BUILD_PACKAGES=(cmake g++ make qt6-base-dev qt6-serialport-dev libgl-dev)
# The window speaks Chinese, and a fresh machine has no font with those glyphs;
# the tests run with the same font the users see. Qt's own dialogs speak the
# window's language with Qt's translations.
KESTRA_WINDOW_PACKAGES=(fonts-wqy-microhei qt6-translations-l10n)

kestra_build() {
    kestra_install_packages "${KESTRA_BUILD_PACKAGES[@]}"
    if [ ! -f "$KESTRA_BUILD/CMakeCache.txt" ]; then
        cmake -S "$KESTRA_ROOT" -B "$KESTRA_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
    cmake --build "$KESTRA_BUILD" -j"$(nproc)" "$@"
}
