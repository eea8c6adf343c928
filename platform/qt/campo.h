// SPDX-License-Identifier: GPL-3.0-or-later
// The line an entry field is drawn with (campo.cpp).
#pragma once

class QLineEdit;
class QWidget;

// A line that shows every letter code page 850 has whole, inside a frame of
// its own when marco; entrada.cpp gives it the entry's behaviour.
QLineEdit* PmNuevoCampo(QWidget* padre, bool marco);
