// SPDX-License-Identifier: GPL-3.0-or-later
// Floor of a run that starts the toolkit and shows nothing: construct the
// QApplication and end.
#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    return 0;
}
