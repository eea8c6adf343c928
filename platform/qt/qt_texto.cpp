// SPDX-License-Identifier: GPL-3.0-or-later
// Text at the layer's edge: code page 850 inside the program, Unicode in Qt.
// "~" marks a mnemonic in the program's texts; Qt's "&" is escaped so that a
// literal one stays literal.
#include "platform/cp850.h"
#include "platform/qt/qt.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Every code page 850 byte is one UTF-16 unit.
struct TablaUnicode {
    char16_t u[256];
    constexpr TablaUnicode()
        : u()
    {
        for (int c = 0; c < 256; c++)
            u[c] = static_cast<char16_t>(Cp850AUnicode(static_cast<unsigned char>(c)));
    }
};
constexpr TablaUnicode DeCp850;

}   // namespace

QString PmQtDe850(const char* s, std::size_t n)
{
    // Below 0x80 code page 850 is Latin-1, which Qt widens fast; only the
    // bytes above it, rare in the program's texts, need the table.
    QString r = QString::fromLatin1(s, static_cast<qsizetype>(n));
    QChar* d = r.data();
    for (std::size_t i = 0; i < n; i++)
        if (static_cast<unsigned char>(s[i]) >= 0x80)
            d[i] = QChar(DeCp850.u[static_cast<unsigned char>(s[i])]);
    return r;
}

QString PmQtDe850(const std::string& s)
{
    return PmQtDe850(s.data(), s.size());
}

QString PmQtDe850(const char* s)
{
    return s != nullptr ? PmQtDe850(s, std::strlen(s)) : QString();
}

bool PmQtA850(const QString& s, std::string* salida)
{
    bool completo = true;
    salida->clear();
    for (char32_t u : s.toUcs4()) {
        unsigned char c = 0;
        if (!UnicodeACp850(u, &c)) {
            completo = false;
            c = '?';
        }
        salida->push_back(static_cast<char>(c));
    }
    return completo;
}

QString PmQtTextoMnemonico(const std::string& s)
{
    QString r;
    for (QChar c : PmQtDe850(s)) {
        if (c == QLatin1Char('&'))
            r.append(QLatin1String("&&"));
        else if (c == QLatin1Char('~'))
            r.append(QLatin1Char('&'));
        else
            r.append(c);
    }
    return r;
}

QString PmQtTextoSinMarca(const std::string& s)
{
    QString r = PmQtDe850(s);
    r.remove(QLatin1Char('~'));
    return r;
}

QChar PmQtMnemonico(const std::string& texto)
{
    std::size_t i = texto.find('~');
    if (i == std::string::npos || i + 1 >= texto.size())
        return QChar();
    return PmQtDe850(texto.substr(i + 1, 1)).at(0);
}
