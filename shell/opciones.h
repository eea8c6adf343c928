// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal's conventions, for arguments that begin with "--": --help,
// --version and the reminder. They are dealt with before the window side
// starts, and the run ends with them. --texto and --aviso are left to the
// run, which applies the switches that come with them.
#pragma once

// True when the command line holds such an argument and the run ends with
// it; *estado is then the exit status (0 done, 1 failed, 2 a mistake in the
// arguments).
bool AtenderOpciones(int argc, char* argv[], int* estado);
