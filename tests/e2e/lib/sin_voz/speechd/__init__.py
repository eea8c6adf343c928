# SPDX-License-Identifier: GPL-3.0-or-later
# Stands in for the speech server's Python binding when the screen reader runs
# in a test: with no binding Orca speaks to nobody and waits for no server, and
# its debug file still gets every "SPEECH OUTPUT:" line.
raise ImportError("no speech server in the tests")
