# SPDX-License-Identifier: GPL-3.0-or-later
# Stands in for the speech server's Python binding when the screen reader runs
# in a test: with no binding Orca speaks to nobody and waits for no server, and
# its debug file still gets every "SPEECH OUTPUT:" line. The file is made line
# buffered first, so that a test reads each line as soon as it is spoken.
import sys

_debug = sys.modules.get("orca.debug")
if _debug is not None and getattr(_debug, "debugFile", None) is not None:
    _debug.debugFile.reconfigure(line_buffering=True)

raise ImportError("no speech server in the tests")
