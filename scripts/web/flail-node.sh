#!/bin/sh
# SPDX-License-Identifier: MIT
# The web build's objects linked for node, with the web build's assets, taking the desktop
# executable's arguments: the flow tests run it through FLAIL_FLOW_EXE.
obj=${FLAIL_WEB_OBJ:-$(dirname "$0")/../../build/web-obj}
# node's own fetch confuses emscripten 3.1.6's start-up code.
exec node --no-experimental-fetch -r "$(dirname "$0")/node-shim.cjs" "$obj/flail_node.js" --assets "$obj/web-assets" "$@"
