// Letter alternations (b/v, n/m, i/e, z/c) and one-accent variants.

#include "platform/CadeasVb.h"
#include "platform/ErroExecucion.h"
#include "suggestions/ModRegras.h"
#include "verbs/ModTratVerbos.h"

#include <limits>
#include <string_view>

namespace {

// One alternation: its two letters, its position table and the order in which
// two and three recorded letters are written (first letter for the leftmost
// position). One recorded letter is simply swapped.
struct Alternancia {
    // Rule number that BuscarAlternancia matches; it is also the number LocalizarLetrasRegra
    // receives.
    int16_t Regra;
    char16_t Primeira;
    char16_t Segunda;
    // Which of the four position tables in EstadoModRegras belongs to this alternation.
    // LocalizarLetrasRegra fills it and XerarCombinacions reads it, both through
    // p.ModRegras.*Taboa, so the two always work on the same table.
    TaboaPosicions EstadoModRegras::*Taboa;
    // The i-th letter of each string is written at the i-th recorded position. For "bavo" (b at 1,
    // v at 3) the four give "vavo", "vabo", "bavo" and "babo", so the word's own spelling is among
    // the candidates.
    std::array<std::u16string_view, 4> Dous;
    // All eight ways of writing three positions with the two letters, the first letter going to
    // the leftmost position.
    std::array<std::u16string_view, 8> Tres;
};

// For z/c the first letter is 'z' and for i/e it is 'i'; a single recorded letter is swapped
// relative to this first letter.
constexpr std::array<Alternancia, 4> kAlternancias{{
    {RegraBV,
     u'b',
     u'v',
     &EstadoModRegras::PosBV,
     {u"vv", u"vb", u"bv", u"bb"},
     {u"bbb", u"bvb", u"bbv", u"bvv", u"vbb", u"vbv", u"vvb", u"vvv"}},
    {RegraMN,
     u'n',
     u'm',
     &EstadoModRegras::PosMN,
     {u"nn", u"nm", u"mn", u"mm"},
     {u"nnn", u"nmn", u"nnm", u"nmm", u"mnn", u"mnm", u"mmn", u"mmm"}},
    {RegraCZ,
     u'z',
     u'c',
     &EstadoModRegras::PosCZ,
     {u"cc", u"cz", u"zc", u"zz"},
     {u"ccc", u"czc", u"ccz", u"czz", u"zcc", u"zcz", u"zzc", u"zzz"}},
    {RegraEI,
     u'i',
     u'e',
     &EstadoModRegras::PosEI,
     {u"ee", u"ei", u"ie", u"ii"},
     {u"eee", u"eie", u"eei", u"eii", u"iee", u"iei", u"iie", u"iii"}},
}};

// Gives nullptr for any number other than 1, 2, 15 and 31, which LocalizarLetrasRegra turns into
// false. The four XerarCombinacions wrappers dereference the result unchecked and pass their own
// constants.
const Alternancia* BuscarAlternancia(int16_t regra) {
    for (const Alternancia& a : kAlternancias) {
        if (a.Regra == regra) {
            return &a;
        }
    }
    return nullptr;
}

// Plain and accented vowels share an index ('a' and 'á' are both at 0), so TrocarVogais maps a
// vowel by finding it in one list and taking the same index from the other.
constexpr std::u16string_view kVogais = u"aeiou";
constexpr std::u16string_view kVogaisAcentuadas = u"áéíóú";

// Every form of the word with the recorded letters written as `letras`.
void XerarCombinacions(Programa& p, const QString& palabra, const Alternancia& a) {
    const TaboaPosicions& taboa = p.ModRegras.*a.Taboa;
    // Counting stops at the first entry whose Pos is 0. Entries left by an earlier, longer word
    // would be counted too, so this relies on the tables being freed between words.
    qsizetype n = 0;
    while (n < static_cast<qsizetype>(taboa.size()) && taboa[n].Pos != 0) {
        ++n;
    }
    const auto escribir = [&](std::u16string_view letras) {
        QString forma = palabra;
        for (size_t i = 0; i < letras.size(); ++i) {
            PorMid(forma, taboa[i].Pos, QStringView(&letras[i], 1));
        }
        EngadirCandidata(p, forma);
        XerarVariantesAcento(p, forma);
    };
    // Only one, two or three recorded letters are rewritten, giving 1, 4 or 8 forms. For "caba" (b
    // at 3) case 1 writes 'v' and gives "cava".
    switch (n) {
        case 1: {
            const bool primeira = taboa[0].Letra == QChar(a.Primeira);
            const char16_t outra = primeira ? a.Segunda : a.Primeira;
            escribir(std::u16string_view(&outra, 1));
            break;
        }
        case 2:
            for (const std::u16string_view letras : a.Dous) {
                escribir(letras);
            }
            break;
        case 3:
            for (const std::u16string_view letras : a.Tres) {
                escribir(letras);
            }
            break;
        default:  // none, or too many to try every way
            break;
    }
}

// One accented or plain vowel for another, at every position but the last.
void TrocarVogais(Programa& p, const QString& palabra, std::u16string_view de,
                  std::u16string_view a) {
    // The loop stops before the last character, so empty and one-letter words give nothing. Each
    // candidate changes exactly one vowel: "casa" towards accents gives only "cása", because the
    // final 'a' is skipped.
    for (qsizetype i = 0; i + 1 < palabra.size(); ++i) {
        // Only lower-case vowels are in the lists, so capitals and consonants are passed over.
        const size_t k = de.find(palabra[i].unicode());
        if (k == std::u16string_view::npos) {
            continue;
        }
        QString forma = palabra;
        forma[i] = QChar(a[k]);
        EngadirCandidata(p, forma);
    }
}

}  // namespace

bool LocalizarLetrasRegra(Programa& p, const QString& palabra, int16_t regra) {
    const Alternancia* a = BuscarAlternancia(regra);
    if (!a) {
        return false;
    }
    TaboaPosicions& taboa = p.ModRegras.*a->Taboa;
    size_t n = 0;
    // Letters past the table's capacity are not recorded. Positions count from 1, because PorMid
    // in XerarCombinacions takes them that way.
    for (qsizetype i = 0; i < palabra.size() && n < taboa.size(); ++i) {
        const QChar c = palabra[i];
        if (c != QChar(a->Primeira) && c != QChar(a->Segunda)) {
            continue;
        }
        // A matching letter past position 32767 cannot be stored in the int16_t Pos and throws.
        // Entries already written stay in the table.
        if (i + 1 > std::numeric_limits<int16_t>::max()) {
            throw ErroExecucion(ErroDesbordamento);
        }
        taboa[n].Pos = static_cast<int16_t>(i + 1);
        taboa[n].Letra = c;
        ++n;
    }
    return n > 0;
}

void LimparPosicionsRegras(Programa& p) {
    // All four tables are cleared, whichever rule comes next.
    for (const Alternancia& a : kAlternancias) {
        (p.ModRegras.*a.Taboa).fill(PosicionLetra{});
    }
}

void XerarCombinacionsBV(Programa& p, const QString& palabra) {
    XerarCombinacions(p, palabra, *BuscarAlternancia(RegraBV));
}

void XerarCombinacionsMN(Programa& p, const QString& palabra) {
    XerarCombinacions(p, palabra, *BuscarAlternancia(RegraMN));
}

void XerarCombinacionsEI(Programa& p, const QString& palabra) {
    XerarCombinacions(p, palabra, *BuscarAlternancia(RegraEI));
}

void XerarCombinacionsCZ(Programa& p, const QString& palabra) {
    XerarCombinacions(p, palabra, *BuscarAlternancia(RegraCZ));
}

void XerarVariantesConTil(Programa& p, const QString& palabra) {
    TrocarVogais(p, palabra, kVogais, kVogaisAcentuadas);
}

void XerarVariantesSenTil(Programa& p, const QString& palabra) {
    TrocarVogais(p, palabra, kVogaisAcentuadas, kVogais);
}

void XerarVariantesAcento(Programa& p, const QString& forma) {
    // A form that already has an accent only loses it (one accented vowel made plain at a time); a
    // form without one only gains one.
    if (TenVogalAcentuada(forma)) {
        XerarVariantesSenTil(p, forma);
    } else {
        XerarVariantesConTil(p, forma);
    }
}
