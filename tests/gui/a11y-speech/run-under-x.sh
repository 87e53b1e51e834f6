#!/usr/bin/env bash
# Qt tells the accessibility bus only where there is one: a virtual X display
# with a session bus and the accessibility bus, as for the Orca test, without
# Orca. Skips (77) where a part is missing.
KESTRAVA_WITHOUT_ORCA=1 exec "$(dirname "$0")/../orca/run-under-x.sh" "$@"
