#!/usr/bin/env bash
# Builds everything and runs every test; widget tests run offscreen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

kestra_install_packages "${KESTRA_WINDOW_PACKAGES[@]}"
kestra_build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$KESTRA_BUILD" --output-on-failure -j"$(nproc)"
