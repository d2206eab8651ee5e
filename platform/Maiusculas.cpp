/*
 * Detects a word's capital pattern and applies it to another text. The word is split into 1-based
 * arrays of single letters, and each letter is tested for a capital by its Windows-1252 code.
 * ConMaiusculas then uses the resulting PatronMaiusculas to recase a replacement.
 */
#include "platform/Maiusculas.h"

#include "platform/Ansi.h"
#include "platform/ErroExecucion.h"

void SepararLetras(const QString& palabra, QStringList& letras, QStringList& minusculas) {
    constexpr int kSubindiceFora = 9;
    // Index 0 is unused, so each array needs one slot per letter plus one; a shorter array raises
    // 9 before anything is written.
    if (letras.size() <= palabra.size() || minusculas.size() <= palabra.size()) {
        throw ErroExecucion(kSubindiceFora);
    }
    for (qsizetype i = 1; i <= palabra.size(); ++i) {
        letras[i] = palabra[i - 1];
        minusculas[i] = letras[i].toLower();
    }
}

bool EMaiuscula(const QString& letra) {
    if (letra.isEmpty()) {
        return false;
    }
    const int codigo = codigoAnsi(letra[0]);
    // Only codes 65-90 and 192-223 count as capitals, and a character without a code never does.
    return (codigo >= 65 && codigo <= 90) || (codigo >= 192 && codigo <= 223);
}

bool TenTodasMaiusculas(const QStringList& letras, int n) {
    if (n < 1) {
        return false;
    }
    for (int i = 1; i <= n; ++i) {
        // value() gives an empty string for an index that is not there, and EMaiuscula treats that
        // as not a capital.
        if (!EMaiuscula(letras.value(i))) {
            return false;
        }
    }
    return true;
}

bool TenPrimeiraMaiuscula(const QStringList& letras) {
    return EMaiuscula(letras.value(1));
}

void CapitalizarPrimeira(QString& s) {
    s = s.left(1).toUpper() + s.mid(1);
}

PatronMaiusculas PatronMaiusculasDe(const QString& palabra) {
    const int n = static_cast<int>(palabra.size());
    // Index 0 plus n letters: a word of 4 letters needs 5 slots.
    QStringList letras(n + 1), minusculas(n + 1);
    SepararLetras(palabra, letras, minusculas);
    // An empty word has n = 0, so it is neither all capitals nor capital-first, and gives
    // ComoEsta.
    if (TenTodasMaiusculas(letras, n)) {
        return PatronMaiusculas::TodasMaiusculas;
    }
    return TenPrimeiraMaiuscula(letras) ? PatronMaiusculas::PrimeiraMaiuscula
                                        : PatronMaiusculas::ComoEsta;
}

QString ConMaiusculas(const QString& texto, PatronMaiusculas patron) {
    switch (patron) {
        case PatronMaiusculas::TodasMaiusculas:
            // TodasMaiusculas applied to "casa" gives "CASA".
            return texto.toUpper();
        case PatronMaiusculas::PrimeiraMaiuscula: {
            QString s = texto;
            CapitalizarPrimeira(s);
            return s;
        }
        case PatronMaiusculas::ComoEsta:
            break;
    }
    return texto;
}
