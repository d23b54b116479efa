#!/usr/bin/env bash
# ./run.sh                 start the programming window
# ./run.sh COMMAND ARGS... run kestra-cli COMMAND ARGS... (read, write, sim, --help)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

# The build speaks only when it fails, so that the program's own output stays readable.
quiet_build() {
    kestra_install_packages "${KESTRA_BUILD_PACKAGES[@]}"
    mkdir -p "$KESTRA_BUILD"
    [ -f "$KESTRA_BUILD/CMakeCache.txt" ] || echo "Building the programmer (first run)..." >&2
    if ! kestra_build "$@" >"$KESTRA_BUILD/run-build.log" 2>&1; then
        cat "$KESTRA_BUILD/run-build.log" >&2
        exit 2
    fi
}

if [ $# -eq 0 ]; then
    kestra_install_packages "${KESTRA_WINDOW_PACKAGES[@]}"
    quiet_build --target kestra
    exec "$KESTRA_BUILD/bin/kestra"
fi
quiet_build --target kestra-cli
exec "$KESTRA_BUILD/bin/kestra-cli" "$@"
