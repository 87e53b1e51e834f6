#!/usr/bin/env bash
# What the program tells the accessibility bus: a virtual X display with a
# session bus and the accessibility bus, without Orca. Skips (77) where a part
# is missing.
KESTRAVA_WITHOUT_ORCA=1 exec "$(dirname "$0")/../orca/run-under-x.sh" "$@"
