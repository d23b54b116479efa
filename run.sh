#!/usr/bin/env bash
# ./run.sh                 start the programming window
# ./run.sh COMMAND ARGS... run kestra-cli COMMAND ARGS... (read, write, sim, --help)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

if [ $# -eq 0 ]; then
    # The window starts in Chinese: a fresh machine has no font with those glyphs.
    kestra_install_packages fonts-wqy-microhei
    kestra_build --target kestra >&2
    exec "$KESTRA_BUILD/bin/kestra"
fi
kestra_build --target kestra-cli >&2
exec "$KESTRA_BUILD/bin/kestra-cli" "$@"
