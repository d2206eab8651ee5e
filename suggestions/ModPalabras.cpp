/*
 * Suggests lexicon entries that resemble a rejected word. ArquivarEntradas queries entries of
 * close length that share the word's first characters, scores each with CalcularDistanciaPalabras
 * and files it by score into the columns of p.ModPalabras.Semellantes. PasarSemellantesASuxestions
 * copies filed entries, best column first, into the suggestion list, and the columns are then
 * cleared for the next word. The letter counts ContaLetras1 and ContaLetras2 are shared state that
 * each scoring fills and then resets. An ErroExecucion shows the system error message and ends the
 * program.
 */
#include "suggestions/ModPalabras.h"

#include "estado/ModSuxestions.h"
#include "platform/CadeasVb.h"
#include "platform/ErroExecucion.h"
#include "platform/Servizos.h"

#include <cstdlib>

namespace {

// The letter of each class, by index; g, j and y are not counted.
constexpr char16_t kClasesLetras[EstadoModPalabras::NumClasesLetras] = {
    u'a', u'b', u'c', u'd', u'e', u'f', u'h', u'i', u'k', u'l', u'm', u'n',
    u'ñ', u'o', u'p', u'q', u'r', u's', u't', u'u', u'v', u'w', u'x', u'z',
};

// The bucket of a score, or -1 when the score is not filed:
//   score                 column   rows filled
//   -1                    0        0 to 100
//   0                     1        0 to 100
//   above 0, below 1      2        0 to 100
//   1 or above, below 1.5 3        0 to 100
//   1.5                   4        0 to 10
int ColumnaDe(float s) {
    if (s == -1.0f) {
        return 0;
    }
    if (s == 0.0f) {
        return 1;
    }
    if (s > 0.0f && s < 1.0f) {
        return 2;
    }
    if (s >= 1.0f && s < 1.5f) {
        return 3;
    }
    return s == 1.5f ? 4 : -1;
}
// The highest row each column may reach. A column accepts entries while its count is at most this
// value, so it holds up to 101 entries, or 11 in column 4.
constexpr std::array<int, EstadoModPalabras::NumColumnas> kUltimaFila = {100, 100, 100, 100,
                                                                         10,  100, 100};

// The endings of a verb with a hyphenated pronoun are never suggested here.
bool TenPronomeConGuion(const QString& s) {
    for (const char* fin : {"-la", "-lo", "-los", "-las"}) {
        if (s.endsWith(QLatin1String(fin))) {
            return true;
        }
    }
    return false;
}

void BaleirarSemellantes(EstadoModPalabras& m) {
    for (auto& columna : m.Semellantes) {
        for (int fila = 0; fila < FilasLidasSemellantes; ++fila) {
            columna[fila] = Semellante{};
        }
    }
}

// The length is held in a byte: a longer "word" can have no entry like it, so
// it gets no query rather than the overflow the byte would raise.
constexpr qsizetype kMaxLonxitude = 255;

void ArquivarEntradas(Programa& p, const QString& a) {
    const qsizetype m = a.size();
    // The query gets the first four characters of a word over MaxLonxitudeLimitada characters,
    // otherwise the first one, together with the lengths m - 2 and m + 2. "casa" sends "c", 2 and
    // 6, and "camiño" sends "cami", 4 and 8.
    const QString patron = m > MaxLonxitudeLimitada ? Left(a, 4) : Left(a, 1);
    if (patron.isEmpty() || m > kMaxLonxitude) {
        return;
    }
    dao::QueryDef& consulta = *p.ConsultaAproximacion;
    consulta.Parameters(QStringLiteral("patron")).SetValue(Trim(patron));
    consulta.Parameters(QStringLiteral("tamano1")).SetValue(static_cast<int16_t>(m - 2));
    consulta.Parameters(QStringLiteral("tamano2")).SetValue(static_cast<int16_t>(m + 2));
    std::unique_ptr<dao::Recordset> resultado = consulta.OpenRecordset();
    // Short words stop after LimiteFilasPalabraCurta rows; longer words, with their longer
    // pattern, read every row.
    const long limite =
        m <= MaxLonxitudeLimitada ? LimiteFilasPalabraCurta : resultado->RecordCount();
    std::array<int, EstadoModPalabras::NumColumnas> enchidas{};
    long examinadas = 0;
    while (!resultado->EOF_() && examinadas < limite) {
        const QString e = resultado->Fields(QStringLiteral("entrada")).Value().Texto();
        const float s = CalcularDistanciaPalabras(p, a, e);
        // Scores are multiples of 0.5, the lowest being -1. An entry that is already filed is not
        // filed again.
        if (s >= -1.0f && s <= 1.5f && !ExisteEnSemellantes(p, e)) {
            const int columna = ColumnaDe(s);
            if (columna >= 0 && enchidas[columna] <= kUltimaFila[columna]) {
                p.ModPalabras.Semellantes[columna][enchidas[columna]] = Semellante{e, s};
                ++enchidas[columna];
            }
        }
        ++examinadas;
        resultado->MoveNext();
    }
}

}  // namespace

// The buckets are cleared after the move, so the next word starts with empty buckets.
void XerarSuxestionsPorSemellanza(Programa& p, const QString& palabra) {
    try {
        ArquivarEntradas(p, Trim(palabra));
        PasarSemellantesASuxestions(p);
        BaleirarSemellantes(p.ModPalabras);
    } catch (const ErroExecucion&) {
        p.Servizo->MsgBox(QStringLiteral("Produciuse un erro no Sistema"), EstiloMsgBox::vbCritical,
                          QStringLiteral("Corvane Tolvek"));
        p.Servizo->End();
    }
}

float CalcularDistanciaPalabras(Programa& p, const QString& palabra, const QString& entrada) {
    EstadoModPalabras& m = p.ModPalabras;
    const QString a = Trim(palabra);
    const QString b = Trim(entrada);
    for (QChar c : a) {
        ContarLetra(p, QString(c), 1);
    }
    for (QChar c : b) {
        ContarLetra(p, QString(c), 2);
    }
    const int d = static_cast<int>(std::abs(b.size() - a.size()));
    int total = 0;
    for (int k = 0; k < EstadoModPalabras::NumClasesLetras; ++k) {
        if (m.ContaLetras1[k] >= 1 || m.ContaLetras2[k] >= 1) {
            total += std::abs(m.ContaLetras1[k] - m.ContaLetras2[k]);
            // When the lengths differ by more than two, d is added once for each class present in
            // either word.
            if (d > 2) {
                total += d;
            }
        }
    }
    // Example, "casa" against "cosa": classes a and o each differ by 1, so the total is 2, and
    // equal lengths give 2 × 0.5 − 0.5 = 0.5. "cosa" neither starts with "ca" nor ends with "asa",
    // so the score becomes 1.0, column 3. Same letters at the same length give -1.
    float s = 0.0f;
    if (d != 0) {
        s = static_cast<float>(total) * 0.5f;
    } else if (total > 0) {
        s = static_cast<float>(total) * 0.5f - 0.5f;
    }
    // The first two letters and, for words of three or more letters, the last three adjust a
    // positive score. A score of 0 or less becomes -1.
    const bool comezos = b.startsWith(Left(a, 2));
    const bool finais = a.size() >= 3 && b.endsWith(Right(a, 3));
    if (s > 0.0f) {
        if (comezos && finais) {
            s = 0.0f;
        } else if (comezos || finais) {
            s -= 0.5f;
        } else {
            s += 0.5f;
        }
    } else {
        s = -1.0f;
    }
    // Reset so the next call starts from zero counts, because ContarLetra only adds.
    m.ContaLetras1.fill(0);
    m.ContaLetras2.fill(0);
    return s;
}

// Matches the exact character against kClasesLetras, so upper-case letters, g, j, y and accented
// vowels are not counted.
void ContarLetra(Programa& p, const QString& letra, uint8_t taboa) {
    if (letra.size() != 1) {
        return;
    }
    for (int k = 0; k < EstadoModPalabras::NumClasesLetras; ++k) {
        if (letra[0] == QChar(kClasesLetras[k])) {
            auto& contas = taboa == 1 ? p.ModPalabras.ContaLetras1 : p.ModPalabras.ContaLetras2;
            ++contas[k];
            return;
        }
    }
}

// Only the first FilasLidasSemellantes rows of each column are compared.
bool ExisteEnSemellantes(const Programa& p, const QString& palabra) {
    for (const auto& columna : p.ModPalabras.Semellantes) {
        for (int fila = 0; fila < FilasLidasSemellantes; ++fila) {
            if (columna[fila].Palabra == palabra) {
                return true;
            }
        }
    }
    return false;
}

void PasarSemellantesASuxestions(Programa& p) {
    // Counts every non-empty filed entry it reaches, including those skipped because they are
    // already suggested or end in a hyphenated pronoun. Fewer than MaxSuxestionsSemellanza entries
    // may therefore be added.
    int examinadas = 0;
    for (const auto& columna : p.ModPalabras.Semellantes) {
        for (int fila = 0; fila < FilasLidasSemellantes; ++fila) {
            const QString& e = columna[fila].Palabra;
            if (e.isEmpty()) {
                continue;
            }
            if (examinadas == MaxSuxestionsSemellanza) {
                return;
            }
            ++examinadas;
            if (!ExisteEnSuxestions(p, e) && !TenPronomeConGuion(e)) {
                EngadirSuxestion(p, e);
            }
        }
    }
}
