// SPDX-License-Identifier: GPL-3.0-or-later
// The table's order by birthday: where a record that was added or changed goes.
#pragma once

// Moves record i to its place by birthday and returns that place: towards the
// front while its key is smaller than the one before, else towards the end
// while it is greater than the one after. The comparisons are strict, so a
// record never passes one with the same key; a new record, appended as the
// last one, goes after every record of the same date.
int UbicarFicha(int i);
