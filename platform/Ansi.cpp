/*
 * Converts between text and Windows-1252 codes through one 32-entry table for 0x80-0x9F, with
 * every other code equal to its Unicode value. The byte conversions, the fit checks and the word
 * classes all go through codigoAnsi, so a character with no code (-1) becomes "?" in bytes, makes
 * CabeEnAnsi false and falls in no word class.
 */
#include "platform/Ansi.h"

#include <array>

namespace {

// Unicode of the Windows-1252 codes 0x80-0x9F; the rest equal Latin-1.
constexpr std::array<char16_t, 32> kFila80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

// Codes below 0x80 and from 0xA0 to 0xFF are returned as they stand. Anything else is searched for
// in the table, and its index is added to 0x80: an entry found at index 3 gives 0x83.
int codigoAnsi(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        return u;
    }
    for (std::size_t i = 0; i < kFila80.size(); ++i) {
        if (kFila80[i] == u) {
            return static_cast<int>(0x80 + i);
        }
    }
    // A character from U+0080 to U+009F gets a code only where the table lists it; otherwise it
    // gets -1, like anything above U+00FF that the table lacks.
    return -1;
}

QChar caracterAnsi(unsigned char codigo) {
    if (codigo >= 0x80 && codigo < 0xA0) {
        return QChar(kFila80[codigo - 0x80]);
    }
    return QChar(codigo);
}

QByteArray aAnsi(const QString& texto) {
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (QChar c : texto) {
        const int codigo = codigoAnsi(c);
        bytes.append(codigo < 0 ? '?' : static_cast<char>(codigo));
    }
    return bytes;
}

// Every byte has a character, so this never fails and the text has as many characters as there are
// bytes.
QString deAnsi(const QByteArray& bytes) {
    QString texto;
    texto.reserve(bytes.size());
    for (char b : bytes) {
        texto.append(caracterAnsi(static_cast<unsigned char>(b)));
    }
    return texto;
}

bool CabeEnAnsi(const QString& texto) {
    return PrimeiroForaDeAnsi(texto).isNull();
}

// U+0000 has code 0, so it is never returned here, and a null result can only mean that everything
// fits; CabeEnAnsi relies on this.
QChar PrimeiroForaDeAnsi(const QString& texto) {
    for (QChar c : texto) {
        if (codigoAnsi(c) < 0) {
            return c;
        }
    }
    return {};
}

namespace {

constexpr int kArroba = 64;
constexpr int kGuion = 45;

bool EnIntervalo(int codigo, int desde, int ata) {
    return codigo >= desde && codigo <= ata;
}

}  // namespace

// A character with no code gets k = -1, which lies in none of the intervals.
bool EInicioPalabraAnsi(QChar c) {
    const int k = codigoAnsi(c);
    return k == kGuion || EnIntervalo(k, 48, 57) || EnIntervalo(k, 64, 90) ||
           EnIntervalo(k, 96, 122) || EnIntervalo(k, 192, 207) || EnIntervalo(k, 209, 214) ||
           EnIntervalo(k, 216, 221) || EnIntervalo(k, 223, 246) || EnIntervalo(k, 248, 255);
}

// The at sign is tested first because it is in neither list of codes. A code of -1 matches nothing
// here either.
bool ESeparadorAnsi(QChar c, bool arrobaSepara) {
    const int k = codigoAnsi(c);
    if (k == kArroba) {
        return arrobaSepara;
    }
    return EnIntervalo(k, 1, 44) || k == 46 || k == 47 || EnIntervalo(k, 58, 63) ||
           EnIntervalo(k, 91, 95) || EnIntervalo(k, 123, 179) || EnIntervalo(k, 181, 191) ||
           k == 208 || k == 215 || k == 216 || k == 247;
}

// Code 216 is in both the start list and the separator list, so this test leaves it out, as it
// does the hyphen.
bool ELetraPalabraAnsi(QChar c) {
    return codigoAnsi(c) != kGuion && EInicioPalabraAnsi(c) && !ESeparadorAnsi(c);
}
