// SPDX-License-Identifier: GPL-3.0-or-later
// Without libFuzzer: runs the target once on each file named on the command
// line, and on each file of each directory named there, so that a corpus is
// replayed by any compiler.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n);

static void Repetir(const std::filesystem::path& archivo)
{
    std::ifstream f(archivo, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "cannot read %s\n", archivo.c_str());
        std::exit(1);
    }
    std::vector<char> datos((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(datos.data()), datos.size());
}

int main(int argc, char* argv[])
{
    // The whole list first, with absolute names: a target may change the
    // current directory.
    std::vector<std::filesystem::path> archivos;
    for (int i = 1; i < argc; i++) {
        std::filesystem::path p = std::filesystem::absolute(argv[i]);
        if (std::filesystem::is_directory(p)) {
            for (const auto& e : std::filesystem::directory_iterator(p))
                if (e.is_regular_file())
                    archivos.push_back(e.path());
        } else {
            archivos.push_back(p);
        }
    }
    for (const auto& a : archivos)
        Repetir(a);
    std::printf("%zu inputs replayed\n", archivos.size());
    return archivos.empty() ? 1 : 0;
}
