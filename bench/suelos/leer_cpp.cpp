// SPDX-License-Identifier: GPL-3.0-or-later
// Floor of a run that shows nothing, for memory: a C++ program that reads the
// data file and ends, so it maps the C++ runtime the program maps too.
//   suelo_leer_cpp <file>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 1;
    std::ifstream f(argv[1], std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return bytes.empty() ? 1 : 0;
}
