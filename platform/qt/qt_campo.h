// SPDX-License-Identifier: GPL-3.0-or-later
// The line an entry field is drawn with (qt_campo.cpp).
#pragma once

class QLineEdit;
class QWidget;

// A line that shows every letter code page 850 has whole, inside a frame of
// its own when marco; qt_entrada.cpp gives it the entry's behaviour.
QLineEdit* PmQtNuevoCampo(QWidget* padre, bool marco);
