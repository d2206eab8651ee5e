// Both copies of the tokenizer over any copied text: the reading always ends,
// no word holds a blank, a separator or a marker, and the remaining-length
// counter always equals the remaining text's length.

#include "checking/drivers/Tokenizador.h"
#include "estado/Programa.h"

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void Ler(const QString& copia, CopiaTokenizador copiaTokenizador) {
    Programa p;
    PorTextoRestante(p, copia);
    // Each word or chunk consumes at least one character.
    const qsizetype limite = 2 * p.TextoRestante.size() + 4;
    qsizetype lido = 0;
    for (qsizetype n = 0; p.FinTexto != Verdadeiro; ++n) {
        if (n > limite) {
            std::abort();
        }
        const QString palabra = ObterSeguintePalabra(p, copiaTokenizador);
        if (p.LonxitudeRestante != p.TextoRestante.size()) {
            std::abort();
        }
        if (p.FinTexto == Verdadeiro) {
            break;
        }
        for (const QChar c : palabra) {
            if (c == QLatin1Char(' ') || c == MarcaFinTexto[0] || c == MarcaFinTexto[1] ||
                c == QChar(0) || ESeparador(c, copiaTokenizador)) {
                std::abort();
            }
        }
        lido += palabra.size();
        if (lido > copia.size()) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    // Pairs of bytes as UTF-16 code units: any character, lone surrogates too.
    QString copia(static_cast<qsizetype>(tamano / 2), Qt::Uninitialized);
    std::memcpy(copia.data(), datos, static_cast<size_t>(copia.size()) * sizeof(QChar));
    Ler(copia, CopiaTokenizador::Word95);
    Ler(copia, CopiaTokenizador::Wp8);
    return 0;
}
