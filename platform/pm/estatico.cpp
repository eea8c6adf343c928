// SPDX-License-Identifier: GPL-3.0-or-later
// Static controls (WC_STATIC): they take no input of their own; their widgets
// (the toolkit half's qt_estatico.cpp) show text, group boxes, filled
// rectangles and icons.
#include "platform/pm/estatico.h"

MRESULT PmEstaticoProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_CHAR)
        return PmPasarAlDueno(hwnd, msg, mp1, mp2);
    return MRFROMLONG(0);
}
