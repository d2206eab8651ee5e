/*
 * Builds spelling suggestions for a rejected word and shows them in a list box.
 * IniciarTaboasHeuristicas must run first: it copies the constant substitution, vowel, alphabet
 * and consonant-cluster rows below into the 1-based tables of p.ModHeuristicas that the generators
 * read. XerarSuxestionsHeuristicas resets the shared Candidatas list and runs each generator in a
 * fixed order, and each generator appends candidate spellings. ValidarCandidatas then passes the
 * candidates that the lexicon tables or the verb check accept to EngadirSuxestion.
 * EncherListaSuxestions later shows the common list with the rejected word's capitalisation.
 */
#include "suggestions/ModHeuristicas.h"

#include "estado/ModSuxestions.h"
#include "platform/Ansi.h"
#include "platform/CadeasVb.h"
#include "verbs/ModTratVerbos.h"

#include <QListWidget>
#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Compared with the lower-cased word. A match fills the list with the credit lines below instead
// of suggestions, enables it and selects the first row.
const QString kFabricante = QStringLiteral("corvane");
const QStringList kCreditos = {
    QStringLiteral("Tecnoloxías da lingua"),
    QStringLiteral("Dicionarios"),
    QStringLiteral("Corrección ortográfica"),
    QStringLiteral("https://corvane.example"),
};

}  // namespace

// Only the first hyphen is examined. "-casa-" loses the leading hyphen and then the trailing one,
// because after the removal the first hyphen is the last character. "-a-b-" keeps its trailing
// hyphen because the hyphen at index 1 comes first. "casa-" loses the trailing one. The size test
// leaves a lone "-" when the word was "--".
void QuitarGuionsExtremos(QString& palabra) {
    const QChar guion = QLatin1Char('-');
    const qsizetype primeiro = palabra.indexOf(guion);
    if (primeiro < 0) {
        return;
    }
    if (primeiro == 0) {
        palabra.remove(0, 1);
        if (palabra.size() > 1 && palabra.indexOf(guion) == palabra.size() - 1) {
            palabra.chop(1);
        }
    } else if (primeiro == palabra.size() - 1) {
        palabra.chop(1);
    }
}

void EncherListaSuxestions(Programa& p, QListWidget* lista, const QString& palabra) {
    // Taken from the word as typed, so each suggestion, in whatever case it is stored, is shown
    // with that same capitalisation.
    const PatronMaiusculas patron = PatronMaiusculasDe(palabra);

    if (palabra.toLower() == kFabricante) {
        lista->setEnabled(true);
        lista->addItems(kCreditos);
        lista->setCurrentRow(0);
        return;
    }
    // Index i counts every suggestion, skipped or not, so the mark test compares positions in
    // p.Suxestions, not rows of the list.
    for (qsizetype i = 0; i < p.Suxestions.size(); ++i) {
        const QString& s = p.Suxestions[i];
        if (s.size() <= 1) {
            continue;
        }
        // Suggestions of one character are dropped before this step. The never-suggest table is
        // searched with the lower-case form, and a hit drops the suggestion.
        p.TaboaNonSuxerir->Seek(QStringLiteral("="), s.toLower());
        if (!p.TaboaNonSuxerir->NoMatch()) {
            continue;
        }
        QString texto = ConMaiusculas(s, patron);
        if (i <= p.UltimaSuxestionMarcada) {
            texto.prepend(MarcaSuxestion);
        }
        lista->addItem(texto);
    }
    // An empty first entry counts as having no suggestions. When every suggestion was filtered out
    // but the first one was not empty, nothing is added and the list's enabled state is left as it
    // was.
    if (p.Suxestions.isEmpty() || p.Suxestions[0].isEmpty()) {
        lista->addItem(QStringLiteral("(Non hai suxestións)"));
        lista->setEnabled(false);
    } else if (lista->count() > 0) {
        lista->setEnabled(true);
        lista->setCurrentRow(0);
    }
}

// ---------------------------------------------------------------------------
// The heuristic generator.

namespace {

// Replacements of each letter, in column order: rows 1 to 26 are "a" to "z",
// row 27 "ñ". Neighbouring keys first, then letters of like sound.
struct FilaSubstitucion {
    const char16_t* Letra;
    const char16_t* Substitucions;
};
// Row numbers must match the values that FilaSubstitucionDe returns. A cell may hold two letters
// ("ll" in row 10), so a substitution can lengthen the word. Rows 1, 5, 9, 15 and 21 contain their
// own letter, so the unchanged word is also made as a candidate.
constexpr FilaSubstitucion kSubstitucions[] = {
    // row  letter  replacements, in order
    /*  1 */ {u"a", u"q e é u ú i í o ó s z c á a"},
    /*  2 */ {u"b", u"w u p d g h l v n"},
    /*  3 */ {u"c", u"q y p s d f k z x v i"},
    /*  4 */ {u"d", u"e s f x c"},
    /*  5 */ {u"e", u"w r i í a á d h é e o ó u ú"},
    /*  6 */ {u"f", u"e r t d g h v"},
    /*  7 */ {u"g", u"r t o p f h v x"},
    /*  8 */ {u"h", u"t y u g j k ñ z b n m f"},
    /*  9 */ {u"i", u"e é t y u ú o ó d j l x í ï i n a á"},
    /* 10 */ {u"j", u"u i h k x n m f ll"},
    /* 11 */ {u"k", u"q j l ñ x c m"},
    /* 12 */ {u"l", u"k ñ o p r n i"},
    /* 13 */ {u"m", u"r ñ n"},
    /* 14 */ {u"n", u"r h l ñ z m"},
    /* 15 */ {u"o", u"q t u ú i í p a á l ó o e é"},
    /* 16 */ {u"p", u"q l ñ b c"},
    /* 17 */ {u"q", u"w o p a j k c g"},
    /* 18 */ {u"r", u"e t s f"},
    /* 19 */ {u"s", u"w e a d z x c"},
    /* 20 */ {u"t", u"q r g d"},
    /* 21 */ {u"u", u"w y i í o ó j ñ v ú u a á é e ü"},
    /* 22 */ {u"v", u"w y u f c b"},
    /* 23 */ {u"w", u"q e a s g v b m"},
    /* 24 */ {u"x", u"y d f g j c s"},
    /* 25 */ {u"y", u"h x i"},
    /* 26 */ {u"z", u"a s x c b l"},
    /* 27 */ {u"ñ", u"p l n m"},
};

// Vowels inserted around consonants, indexes 1 to 10.
constexpr const char16_t* kVogais = u"a á e é i í o ó u ú";

// Letters inserted around vowels, indexes 1 to 30 (no "j", no "ñ").
constexpr const char16_t* kAlfabeto =
    u"a á b c d e f g h i í k l m n o ó p q r s t u ú v w x y z é";

// The consonant clusters: which letters may follow each consonant and which
// may precede it, repeated letters included.
struct FilaConsonante {
    const char16_t* Letra;
    const char16_t* Seguintes;
    const char16_t* Anteriores;
};
// Every letter of kClaseConsonante has exactly one record here, so BuscarConsonante never returns
// 0 in the insertion step. An empty list, such as the Seguintes of "h", yields only the end mark
// at index 1.
constexpr FilaConsonante kConsonantes[] = {
    // record  letter  may follow                        may precede
    /*  1 */ {u"b", u"h d r l s v x t n c", u"m r s l"},
    /*  2 */ {u"c", u"r h l c t n d", u"b l n p r s"},
    /*  3 */ {u"d", u"r s", u"b c l n r s"},
    /*  4 */ {u"f", u"r l", u"f n r s"},
    /*  5 */ {u"g", u"r l n", u"g n r s"},
    /*  6 */ {u"l", u"l q s r b c d f g h m n p t v", u"b c f g l n p r s"},
    /*  7 */ {u"m", u"b p", u"l n r s"},
    /*  8 */ {u"n", u"c d f g h l m q r s t v", u"b c g l p r s"},
    /*  9 */ {u"p", u"r l s t c n", u"l m r s t"},
    /* 10 */ {u"r", u"g t b c d f l m n p s", u"r c d f g l n p r"},
    /* 11 */ {u"s", u"f t p c m b d g l n r v q", u"b d l n p r"},
    /* 12 */ {u"t", u"r", u"s l m n r b p c"},
    /* 13 */ {u"h", u"", u"b r l d n"},
    /* 14 */ {u"v", u"r v", u"r"},
    /* 15 */ {u"q", u"r l", u"r l s n"},
};

// The characters of each insertion class.
constexpr const char16_t* kClaseVogal = u"aeiouáéíóú";
constexpr const char16_t* kClaseConsonante = u"bcdfghlmnpqrstv";
constexpr const char16_t* kClaseSoVogais = u"kwxyzñ";

// The accents that QuitarPrimeiroAcento looks for, in priority order.
constexpr std::pair<char16_t, char16_t> kAcentos[] = {
    {u'á', u'a'}, {u'à', u'a'}, {u'é', u'e'}, {u'è', u'e'}, {u'í', u'i'},
    {u'ì', u'i'}, {u'ó', u'o'}, {u'ò', u'o'}, {u'ú', u'u'}, {u'ù', u'u'},
};

// Splits a space-separated row into its cells; repeated spaces give no empty cells.
QStringList Pezas(const char16_t* texto) {
    return QString::fromUtf16(texto).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Fills a list from index 1 and ends it with the end mark.
template <std::size_t N>
void EncherLista(std::array<QString, N>& lista, const char16_t* texto) {
    // Index 0 stays unused. With k cells the end mark lands at index k + 1, so the array needs
    // room for its longest list plus two.
    const QStringList pezas = Pezas(texto);
    for (qsizetype i = 0; i < pezas.size(); ++i) {
        lista[i + 1] = pezas[i];
    }
    lista[pezas.size() + 1] = FinListaConsonantes;
}

// True only for a single character that is found in the class; a two-character cell such as "ll"
// belongs to no class.
bool NaClase(const char16_t* clase, const QString& c) {
    return c.size() == 1 && QString::fromUtf16(clase).contains(c[0]);
}

// The substitution row of a lower-case character: accented vowels use their
// plain vowel's row; otherwise the Windows-1252 code modulo 96 ("a" to "z" are
// 1 to 26); 0 when the character has no row.
int FilaSubstitucionDe(const QString& c) {
    if (c.size() != 1) {
        return 0;
    }
    // Plain lower-case letters get their row from the remainder: "a" gives 97 % 96 = 1 and "z"
    // gives 122 % 96 = 26. Upper-case "A" gives 65, which is out of range, so callers lower the
    // letter first. A negative code gives 0.
    const int k = codigoAnsi(c[0]);
    switch (k) {
        case 224:
        case 225:
            return 1;
        case 232:
        case 233:
            return 5;
        case 236:
        case 237:
            return 9;
        case 241:
            return 27;
        case 242:
        case 243:
            return 15;
        case 249:
        case 250:
            return 21;
        default:
            break;
    }
    const int fila = k < 0 ? 0 : k % 96;
    return fila >= 1 && fila <= EstadoModHeuristicas::NumFilasSubstitucion ? fila : 0;
}

// Joins letras[desde..ata]. The result is empty when ata < desde, as for the prefix at i = 1 or
// the suffix at i = n.
QString Unir(const QStringList& letras, int desde, int ata) {
    QString r;
    // A letter is one character but for those beyond 16 bits: a long word's
    // thousands of candidates are built without growing each one many times.
    r.reserve(std::max(ata - desde + 1, 0));
    for (int i = desde; i <= ata; ++i) {
        r += letras[i];
    }
    return r;
}

void EngadirCandidata(Programa& p, const QString& candidata) {
    EstadoModHeuristicas& m = p.ModHeuristicas;
    // A word of some 800 letters makes more candidates than the count holds:
    // those made so far are validated, the rest are never made, and the check
    // goes on.
    if (m.NumCandidatas == std::numeric_limits<int16_t>::max()) {
        return;
    }
    // XerarSuxestionsHeuristicas leaves a single empty placeholder in Candidatas, and the first
    // candidate replaces that placeholder instead of following it.
    if (m.NumCandidatas == 0) {
        m.Candidatas = QStringList{candidata};
    } else {
        m.Candidatas.append(candidata);
    }
    ++m.NumCandidatas;
}

}  // namespace

// Rows are numbered from 1 in table order, so kSubstitucions[0] fills TaboaSubstitucions[1]. Each
// row ends with FinFilaSubstitucion right after its last cell, and XerarCandidatasSubstitucion
// stops on that mark.
void IniciarTaboasHeuristicas(Programa& p) {
    EstadoModHeuristicas& m = p.ModHeuristicas;
    int fila = 1;
    for (const FilaSubstitucion& f : kSubstitucions) {
        const QStringList pezas = Pezas(f.Substitucions);
        auto& celas = m.TaboaSubstitucions[fila];
        for (qsizetype c = 0; c < pezas.size(); ++c) {
            // Cells are stored through TextoFixo with width 2, and the substitution step trims
            // each cell before use.
            celas[c + 1] = TextoFixo(pezas[c], 2);
        }
        celas[pezas.size() + 1] = FinFilaSubstitucion;
        ++fila;
    }
    const QStringList vogais = Pezas(kVogais);
    for (qsizetype i = 0; i < vogais.size(); ++i) {
        m.Vogais[i + 1] = vogais[i];
    }
    const QStringList alfabeto = Pezas(kAlfabeto);
    for (qsizetype i = 0; i < alfabeto.size(); ++i) {
        m.Alfabeto[i + 1] = alfabeto[i];
    }
    int rexistro = 1;
    for (const FilaConsonante& f : kConsonantes) {
        Consonante& c = m.Consonantes[rexistro];
        c.Letra = QString::fromUtf16(f.Letra);
        EncherLista(c.Seguintes, f.Seguintes);
        EncherLista(c.Anteriores, f.Anteriores);
        ++rexistro;
    }
}

void XerarSuxestionsHeuristicas(Programa& p, const QString& palabra) {
    EstadoModHeuristicas& m = p.ModHeuristicas;
    // Reset for every word. A word under two characters leaves only the placeholder, makes no
    // candidates and runs no validation.
    m.NumCandidatas = 0;
    m.Candidatas = QStringList{QString()};
    const int n = static_cast<int>(palabra.size());
    if (n < 2) {
        return;
    }
    // Both lists are indexed 1 to n, as the generators expect; index 0 stays unused.
    QStringList letras(n + 1), minusculas(n + 1);
    SepararLetras(palabra, letras, minusculas);

    // The generator order fixes the candidate order, and so the order in which accepted candidates
    // reach the suggestion list.
    XerarCandidatasDierese(p, palabra);
    XerarCandidatasSubstitucion(p, letras, n);
    QString w = palabra.toLower();
    XerarCandidatasTerminacions(p, w, letras, n);
    // When an accent is found, substitution runs again on the letters with that one accent
    // removed. Each of those candidates then has both the accent removed and one character
    // replaced.
    if (QuitarPrimeiroAcento(palabra.toLower(), minusculas)) {
        XerarCandidatasSubstitucion(p, minusculas, n);
    }
    XerarCandidatasBorrado(p, letras, n);
    XerarCandidatasInsercion(p, letras, n);
    XerarCandidatasTrasposicion(p, letras, n);
    ValidarCandidatas(p);
}

// palabra is a copy and each change stays in it, so the second candidate carries the first change:
// "ïü" gives "iü" and then "iu". Only the first occurrence of each letter is changed.
void XerarCandidatasDierese(Programa& p, QString palabra) {
    for (const auto& [dierese, simple] : {std::pair{u'ï', u'i'}, std::pair{u'ü', u'u'}}) {
        const qsizetype i = palabra.indexOf(QChar(dierese));
        if (i >= 0) {
            palabra[i] = QChar(simple);
            EngadirCandidata(p, palabra);
        }
    }
}

// For each position that has a row, every cell up to the end mark replaces that character. For
// "bo" at i = 1, row 2 gives "wo", "uo", "po" and so on. Positions whose row is 0 are skipped, and
// the prefix and suffix keep the case they had in letras.
void XerarCandidatasSubstitucion(Programa& p, const QStringList& letras, int n) {
    const auto& taboa = p.ModHeuristicas.TaboaSubstitucions;
    for (int i = 1; i <= n; ++i) {
        const int fila = FilaSubstitucionDe(letras[i].toLower());
        if (fila == 0) {
            continue;
        }
        const QString prefixo = Unir(letras, 1, i - 1);
        const QString sufixo = Unir(letras, i + 1, n);
        for (int c = 1; c <= EstadoModHeuristicas::NumColumnasSubstitucion; ++c) {
            const QString& e = taboa[fila][c];
            if (e == FinFilaSubstitucion) {
                break;
            }
            EngadirCandidata(p, prefixo + Trim(e) + sufixo);
        }
    }
}

void XerarCandidatasTerminacions(Programa& p, QString& w, const QStringList& letras, int n) {
    const auto posicion = [&](const QString& texto) {
        // Positions are 1-based, so 0 means absent and a position compares directly with n.
        return w.indexOf(texto, 0, Qt::CaseInsensitive) + 1;  // 0 when absent
    };
    if (Right(letras[n], 1).toLower() == QStringLiteral("s")) {
        const qsizetype a = posicion(QStringLiteral("les"));
        const qsizetype b = posicion(QStringLiteral("is"));
        // The first "les" must also end the word. With "papeles" (n = 7), w becomes "papeis " and
        // the candidate is "papeis". Then Left(w, 3) + "ís " + " " gives the candidate "papís".
        if (a > 0 && a == n - 2) {
            w = Left(w, n - 3) + QStringLiteral("is ") + Mid(w, n + 1);
            EngadirCandidata(p, Trim(w));
            // Only when a character precedes the ending.
            if (n >= 4) {
                w = Left(w, n - 4) + QStringLiteral("ís ") + Mid(w, n);
                EngadirCandidata(p, Trim(w));
            }
        }
        // A word whose first "is" ends it swaps that "is" for "les": "papeis" gives "papeles".
        // Because of the added space, Left(w, size - 3) keeps all but the final two letters.
        if (b > 0 && b == n - 1) {
            w += QLatin1Char(' ');
            w = Left(w, w.size() - 3) + QStringLiteral("les");
            EngadirCandidata(p, w);
        }
    }
    // Searches the current w, so changes pile up: "tambis" first gives "tambles" and then
    // "tanvles". Only the first "mb" is replaced, and w keeps the change.
    if (const qsizetype i = posicion(QStringLiteral("mb")); i > 0) {
        w.replace(i - 1, 2, QStringLiteral("nv"));
        EngadirCandidata(p, Trim(w));
    }
    // The candidate is built from letras, so the changes kept in w do not reach it: "fuerte" gives
    // "forte". Only the position comes from w.
    if (const qsizetype i = posicion(QStringLiteral("ue")); i > 0) {
        const int ue = static_cast<int>(i);
        w = Unir(letras, 1, ue - 1) + QStringLiteral("o") + Unir(letras, ue + 2, n);
        EngadirCandidata(p, w);
    }
}

// Only one accent is removed, and kAcentos order chooses it. In "óbá" the "á" at index 2 goes, not
// the earlier "ó". The match ignores case. Writing to index i + 1 requires palabra and minusculas
// to hold the same characters at the same places.
bool QuitarPrimeiroAcento(const QString& palabra, QStringList& minusculas) {
    for (const auto& [acentuada, simple] : kAcentos) {
        const qsizetype i = palabra.indexOf(QChar(acentuada), 0, Qt::CaseInsensitive);
        if (i >= 0) {
            minusculas[i + 1] = QString(QChar(simple));
            return true;
        }
    }
    return false;
}

// Makes n candidates, each missing one character: "casa" gives "asa", "csa", "caa" and "cas".
void XerarCandidatasBorrado(Programa& p, const QStringList& letras, int n) {
    for (int i = 1; i <= n; ++i) {
        EngadirCandidata(p, Unir(letras, 1, i - 1) + Unir(letras, i + 1, n));
    }
}

// In these candidates the lower-cased character replaces letras[i]. Characters in none of the
// three classes, such as "j", get no insertions.
void XerarCandidatasInsercion(Programa& p, const QStringList& letras, int n) {
    const EstadoModHeuristicas& m = p.ModHeuristicas;
    for (int i = 1; i <= n; ++i) {
        const QString c = letras[i].toLower();
        const QString prefixo = Unir(letras, 1, i - 1);
        const QString sufixo = Unir(letras, i + 1, n);
        const bool ultima = i == n;
        // Each letter of the list before the character and, at the last
        // position, right after it too.
        const auto arredor = [&](const auto& lista, int ata) {
            for (int k = 1; k <= ata; ++k) {
                EngadirCandidata(p, prefixo + lista[k] + c + sufixo);
                if (ultima) {
                    EngadirCandidata(p, prefixo + c + lista[k]);
                }
            }
        };
        if (NaClase(kClaseVogal, c)) {
            arredor(m.Alfabeto, EstadoModHeuristicas::NumAlfabeto);
        } else if (NaClase(kClaseConsonante, c)) {
            // Before the consonant go only the letters that its record lets precede it. Only at
            // the end of the word, the letters that may follow it go after it. Vowels then go
            // around it as for the other classes.
            const Consonante& r = m.Consonantes[BuscarConsonante(p, c)];
            for (int k = 1; r.Anteriores[k] != FinListaConsonantes; ++k) {
                EngadirCandidata(p, prefixo + r.Anteriores[k] + c + sufixo);
            }
            if (ultima) {
                for (int k = 1; r.Seguintes[k] != FinListaConsonantes; ++k) {
                    EngadirCandidata(p, prefixo + c + r.Seguintes[k]);
                }
            }
            arredor(m.Vogais, EstadoModHeuristicas::NumVogais);
        } else if (NaClase(kClaseSoVogais, c)) {
            arredor(m.Vogais, EstadoModHeuristicas::NumVogais);
        }
    }
}

// Makes n - 1 candidates, each swapping one pair of neighbours: "casa" gives "acsa", "csaa" and
// "caas".
void XerarCandidatasTrasposicion(Programa& p, const QStringList& letras, int n) {
    for (int i = 1; i <= n - 1; ++i) {
        EngadirCandidata(
            p, Unir(letras, 1, i - 1) + letras[i + 1] + letras[i] + Unir(letras, i + 2, n));
    }
}

// Linear search of records 1 to NumConsonantes with an exact, case-sensitive match.
int BuscarConsonante(const Programa& p, const QString& letra) {
    for (int r = 1; r <= EstadoModHeuristicas::NumConsonantes; ++r) {
        if (p.ModHeuristicas.Consonantes[r].Letra == letra) {
            return r;
        }
    }
    return 0;
}

// Iterates over a copy, so changes made to Candidatas during the checks do not affect the loop.
// ExisteEnSuxestions keeps each accepted candidate once, even when several generators made it.
void ValidarCandidatas(Programa& p) {
    const QStringList candidatas = p.ModHeuristicas.Candidatas;
    for (const QString& c : candidatas) {
        if (c == p.UltimoCastelanismo || ExisteEnSuxestions(p, c)) {
            continue;
        }
        p.TaboaPrincipal->Seek(QStringLiteral("="), c);
        const bool naPrincipal = !p.TaboaPrincipal->NoMatch();
        // Held by the lexicon with other capitals only, and refused by the
        // speller: the verdict refuses it before the dictionaries are asked.
        if (naPrincipal && !SuxeribleDoLexico(p, c)) {
            continue;
        }
        p.TaboaSecundaria->Seek(QStringLiteral("="), c);
        const bool naSecundaria = !p.TaboaSecundaria->NoMatch();
        // At the complex level the verdict refuses a castilianism before it
        // asks the user dictionary or the verb check ("convinte").
        if (naPrincipal || ((naSecundaria || ComprobarFormaVerbalCandidata(p, c)) &&
                            !RexeitadaComoCastelanismo(p, c))) {
            EngadirSuxestion(p, c);
        }
    }
}
