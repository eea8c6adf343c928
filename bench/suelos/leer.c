// SPDX-License-Identifier: GPL-3.0-or-later
/* Floor of a run that shows nothing: read the data file and end.
 *   suelo_leer <file> */
#include <stdio.h>

int main(int argc, char* argv[])
{
    static char bytes[65536];
    FILE* f = argc > 1 ? fopen(argv[1], "rb") : NULL;
    size_t n = f != NULL ? fread(bytes, 1, sizeof bytes, f) : 0;
    if (f != NULL)
        fclose(f);
    return n > 0 ? 0 : 1;
}
