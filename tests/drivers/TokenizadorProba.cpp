/*
 * Drives the word reader over a Programa's remaining text with both tokenizer copies, Word95 and
 * Wp8. ComezarTexto or PorTextoRestante prepares TextoRestante. EncherAnaco moves a marker-ended
 * chunk of it into AnacoTexto, and each read consumes one word from that chunk, with a chunk
 * change showing as one empty word. Reading ends with a blank and FinTexto set. Further tests
 * check character classes by Windows-1252 code, control characters, reading cost per word, and
 * that EPalabraEnteira agrees with the words read.
 */
#include "checking/drivers/ModWord95.h"
#include "checking/drivers/ModWp8.h"
#include "checking/drivers/Tokenizador.h"
#include "platform/Ansi.h"
#include "suggestions/ModHeuristicas.h"

#include "ImprimirQt.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

// Sets the text as the start of a check does: the copy, a blank and the end marker.
void ComezarTexto(Programa& p, const QString& copia) {
    // The trailing blank ends the last word before the end marker. LonxitudeRestante must equal
    // the text's size, and the cleared chunk leaves the first read to fill one.
    p.TextoRestante = copia + QLatin1Char(' ') + MarcaFinTexto;
    p.LonxitudeRestante = static_cast<int32_t>(p.TextoRestante.size());
    p.AnacoTexto.clear();
    p.FinTexto = Falso;
}

// Every word read until the end of the text.
QStringList LerTodas(Programa& p, CopiaTokenizador copia) {
    QStringList palabras;
    // The 10,000 cap turns a reader that never sets FinTexto into a failure instead of a hung
    // test. The closing " " is checked but not listed.
    for (int i = 0; i < 10000; ++i) {
        const QString palabra = ObterSeguintePalabra(p, copia);
        if (p.FinTexto) {
            EXPECT_EQ(palabra, " ");
            return palabras;
        }
        palabras << palabra;
    }
    ADD_FAILURE() << "o texto non remata";
    return palabras;
}

struct CasoPalabras {
    const char* Descricion;
    QString Texto;
    QStringList Word;  // the Word copy
    QStringList Wp8;   // the WordPerfect copy
};

// Lets gtest print the description instead of the raw struct for each parameter.
void PrintTo(const CasoPalabras& c, std::ostream* os) {
    *os << c.Descricion;
}

class Palabras : public ::testing::TestWithParam<CasoPalabras> {};

// Each copy reads on its own Programa, because reading consumes the text and the chunk.
TEST_P(Palabras, LeOTextoPalabraAPalabra) {
    const CasoPalabras& c = GetParam();
    Programa word;
    ComezarTexto(word, c.Texto);
    EXPECT_EQ(LerTodas(word, CopiaTokenizador::Word95), c.Word);
    Programa wp8;
    ComezarTexto(wp8, c.Texto);
    EXPECT_EQ(LerTodas(wp8, CopiaTokenizador::Wp8), c.Wp8);
}

// Ø, character 0xD8 (216). At the start of a text it gives an empty word before "sto" in both
// copies.
const QString kOBarrado = QString(QChar(0xD8));

// Apostrophes, a comma between digits, the middle dot and tabs separate words; a hyphen inside a
// word does not. Word95 keeps the at sign inside a word, but Wp8 splits on it and gives an empty
// word first when it leads. Character 5 after a blank ends the reading, so "tres catro" is never
// read.
INSTANTIATE_TEST_SUITE_P(
    Casos, Palabras,
    ::testing::Values(
        CasoPalabras{"texto baleiro", "", {}, {}},
        CasoPalabras{"enclitico con guion",
                     "Vou cantá-lo agora",
                     {"Vou", "cantá-lo", "agora"},
                     {"Vou", "cantá-lo", "agora"}},
        CasoPalabras{"coma tras a palabra", "casa, porta", {"casa", "porta"}, {"casa", "porta"}},
        CasoPalabras{"apostrofo", "l'auga", {"l", "auga"}, {"l", "auga"}},
        CasoPalabras{"decimal", "12,5", {"12", "5"}, {"12", "5"}},
        CasoPalabras{"arroba", "eu@correo.gal", {"eu@correo", "gal"}, {"eu", "correo", "gal"}},
        CasoPalabras{"comeza por O barrado",
                     kOBarrado + "sto casa",
                     {"", "sto", "casa"},
                     {"", "sto", "casa"}},
        CasoPalabras{"comeza por arroba", "@casa porta", {"@casa", "porta"}, {"", "casa", "porta"}},
        CasoPalabras{"punto e salto de linea", "fin.\r\nOutra", {"fin", "Outra"}, {"fin", "Outra"}},
        CasoPalabras{"comillas tipograficas e punto medio",
                     QString::fromUtf8("“Ola” a·b\tc"),
                     {"Ola", "a", "b", "c"},
                     {"Ola", "a", "b", "c"}},
        CasoPalabras{"caracter 5 dentro remata o anaco",
                     QStringLiteral("un dous ") + QChar(5) + QStringLiteral("tres catro"),
                     {"un", "dous"},
                     {"un", "dous"}},
        CasoPalabras{"caracter 5 dentro dunha palabra separa",
                     QStringLiteral("dous") + QChar(5) + QStringLiteral("tres"),
                     {"dous", "tres"},
                     {"dous", "tres"}}));

// A text of 2,500 characters with line breaks at 400, 1,200 and 2,000.
QString TextoConSaltos() {
    // Fills with 'a' and puts a blank at each index whose remainder by 5 is 4, up to size ata-1.
    // Each CRLF therefore starts at zero-based 399, 1199 and 1999, and the last fill reaches 2,500
    // characters.
    QString texto;
    auto encher = [&](int ata) {
        while (texto.size() < ata - 1) {
            texto += texto.size() % 5 == 4 ? QLatin1Char(' ') : QLatin1Char('a');
        }
    };
    for (int salto : {400, 1200, 2000}) {
        encher(salto);
        texto += QStringLiteral("\r\n");
    }
    encher(2501);
    return texto;
}

// The first fill cuts at the 1,200 break, not at 400: the chunk is 1,199 characters, a blank and
// MarcaFinAnaco, and the rest starts at the CRLF. The break at 2,000 moves back by 1,199, to 801.
// The second fill takes everything left.
TEST(Anacos, CortaSoNoSaltoDe1200) {
    const QString texto = TextoConSaltos();
    ASSERT_EQ(texto.indexOf("\r\n") + 1, 400);
    Programa p;
    ComezarTexto(p, texto);
    std::array<int32_t, 2> cortes{};
    EncherAnaco(p, cortes);
    EXPECT_EQ(p.AnacoTexto, texto.left(1199) + QLatin1Char(' ') + MarcaFinAnaco);
    EXPECT_TRUE(p.TextoRestante.startsWith("\r\n"));
    EXPECT_EQ(p.LonxitudeRestante, p.TextoRestante.size());
    // The break at 2,000 now stands at 801: the rest is one chunk.
    EXPECT_EQ(p.TextoRestante.indexOf("\r\n", 2) + 1, 801);
    EncherAnaco(p, cortes);
    EXPECT_TRUE(p.AnacoTexto.endsWith(MarcaFinTexto));
    EXPECT_TRUE(p.TextoRestante.isEmpty());
    EXPECT_EQ(p.LonxitudeRestante, 0);
}

// Read end to end, the words equal the text split on whitespace, plus exactly one empty word at
// the chunk change.
TEST(Anacos, UnhaPalabraBaleiraNoCambioDeAnaco) {
    const QString texto = TextoConSaltos();
    QStringList esperadas = texto.simplified().split(' ');
    Programa p;
    ComezarTexto(p, texto);
    QStringList lidas = LerTodas(p, CopiaTokenizador::Word95);
    ASSERT_EQ(lidas.count(QString()), 1);
    lidas.removeAll(QString());
    EXPECT_EQ(lidas, esperadas);
}

// FinTexto holds Falso or Verdadeiro, not a bool. It stays Falso after the last word and turns
// Verdadeiro with the closing blank.
TEST(Palabras, DespoisDaUltimaDaBrancoEFinTexto) {
    Programa p;
    ComezarTexto(p, "unha");
    EXPECT_EQ(ObterSeguintePalabraWord(p), "unha");
    EXPECT_EQ(p.FinTexto, Falso);
    EXPECT_EQ(ObterSeguintePalabraWord(p), " ");
    EXPECT_EQ(p.FinTexto, Verdadeiro);
}

// The Wp8 reader sets BuscaPalabraCompleta to 0 after "casa", which a comma follows, and to 1
// after the last word. The Word reader leaves the preset 7 alone.
TEST(Palabras, BuscaPalabraCompletaSoNaCopiaWp8) {
    Programa p;
    ComezarTexto(p, "casa, porta");
    EXPECT_EQ(ObterSeguintePalabraWp8(p), "casa");
    EXPECT_EQ(p.ModWp8.BuscaPalabraCompleta, 0);
    EXPECT_EQ(ObterSeguintePalabraWp8(p), "porta");
    EXPECT_EQ(p.ModWp8.BuscaPalabraCompleta, 1);

    Programa w;
    w.ModWp8.BuscaPalabraCompleta = 7;
    ComezarTexto(w, "casa, porta");
    ObterSeguintePalabraWord(w);
    EXPECT_EQ(w.ModWp8.BuscaPalabraCompleta, 7);
}

struct CasoClase {
    int Codigo;
    bool Inicio;
    bool SeparadorWord;
    bool SeparadorWp8;
};

// Each code goes through caracterAnsi, then through both class tests. Code 64 separates only for
// Wp8, and 216 both starts and separates a word. LocalizarSeparadorWp8 returns 3 for the at sign
// at zero-based index 2, so its result counts from 1.
TEST(ClasesCaracter, PolosCodigosDeWindows1252) {
    const CasoClase casos[] = {
        {0, false, false, false}, {5, false, true, true},    {39, false, true, true},
        {45, true, false, false}, {64, true, false, true},   {96, true, false, false},
        {145, false, true, true}, {160, false, true, true},  {180, false, false, false},
        {183, false, true, true}, {208, false, true, true},  {209, true, false, false},
        {215, false, true, true}, {216, true, true, true},   {222, false, false, false},
        {247, false, true, true}, {255, true, false, false},
    };
    for (const CasoClase& c : casos) {
        const QChar ch = caracterAnsi(static_cast<unsigned char>(c.Codigo));
        EXPECT_EQ(EInicioPalabra(ch), c.Inicio) << c.Codigo;
        EXPECT_EQ(ESeparador(ch, CopiaTokenizador::Word95), c.SeparadorWord) << c.Codigo;
        EXPECT_EQ(ESeparador(ch, CopiaTokenizador::Wp8), c.SeparadorWp8) << c.Codigo;
    }
    EXPECT_FALSE(EInicioPalabra(QChar(0x4E2D)));
    EXPECT_FALSE(ESeparador(QChar(0x4E2D), CopiaTokenizador::Word95));
    EXPECT_EQ(LocalizarSeparadorWord(""), SenPosicion);
    EXPECT_EQ(LocalizarSeparadorWp8("ab@c"), 3);
    EXPECT_EQ(LocalizarSeparadorWord("ab@c"), SenPosicion);
}

// -- The copy's own control characters ---------------------------------------

struct CasoControl {
    const char* Descricion;
    QString Copia;
    QStringList Palabras;  // both copies
};

void PrintTo(const CasoControl& c, std::ostream* os) {
    *os << c.Descricion;
}

class CaracteresDeControl : public ::testing::TestWithParam<CasoControl> {};

// A check's text as the start sets it: 5, 7 and 0 of the document are read as
// blanks, so no marker ends the text half way and no word hides a NUL.
TEST_P(CaracteresDeControl, AmbasCopiasLenTodoOTexto) {
    const CasoControl& c = GetParam();
    for (const CopiaTokenizador copia : {CopiaTokenizador::Word95, CopiaTokenizador::Wp8}) {
        Programa p;
        PorTextoRestante(p, c.Copia);
        EXPECT_EQ(p.TextoRestante.size(), c.Copia.size() + 3);
        EXPECT_EQ(p.LonxitudeRestante, p.TextoRestante.size());
        EXPECT_EQ(LerTodas(p, copia), c.Palabras)
            << (copia == CopiaTokenizador::Wp8 ? "Wp8" : "Word");
    }
}

// NULs split a word as blanks do. In the last case the CRLF after 1,100 letters brings a chunk
// change, read as the empty word before "fin".
INSTANTIATE_TEST_SUITE_P(
    Casos, CaracteresDeControl,
    ::testing::Values(CasoControl{"cinco e sete no medio",
                                  QString::fromLatin1("Unha cassa\x05\x07 grande e outra cassa."),
                                  {"Unha", "cassa", "grande", "e", "outra", "cassa"}},
                      CasoControl{"cinco so",
                                  QString::fromLatin1("Unha cassa \x05grande e outra cassa."),
                                  {"Unha", "cassa", "grande", "e", "outra", "cassa"}},
                      CasoControl{"nulos dentro dunha palabra",
                                  QString::fromLatin1("ca\0sa\0zzzq boa", 16),
                                  {"ca", "sa", "zzzq", "boa"}},
                      CasoControl{"sete so",
                                  QString::fromLatin1("a\x07"
                                                      "b"),
                                  {"a", "b"}},
                      CasoControl{"cinco tras un corte de anaco",
                                  QString(1100, QLatin1Char('a')) + QStringLiteral("\r\n\x05\x07"
                                                                                   "fin"),
                                  {QString(1100, QLatin1Char('a')), "", "fin"}}));

// -- Linear reading ---------------------------------------------------------------

// A word read costs its own length: the chunk and the remaining text are
// consumed from their front where they are, never copied for each word (which
// made a long paragraph quadratic to read).
TEST(LecturaLineal, OAnacoConsumeseNoSitio) {
    // After the first read, the end addresses of the chunk and of the rest are recorded. Every
    // later read must leave them unmoved, which shows each word is cut from the front of the same
    // buffer. The CRLF then gives "" before "fin".
    Programa p;
    QStringList palabras;
    for (int i = 0; i < 3000; ++i) {
        palabras << QStringLiteral("palabra%1").arg(i);
    }
    ComezarTexto(p, palabras.join(' ') + QStringLiteral("\r\nfin"));
    EXPECT_EQ(ObterSeguintePalabraWord(p), "palabra0");
    const QChar* fin = p.AnacoTexto.constData() + p.AnacoTexto.size();
    const QChar* finResto = p.TextoRestante.constData() + p.TextoRestante.size();
    for (int i = 1; i < 3000; ++i) {
        ASSERT_EQ(ObterSeguintePalabraWord(p), palabras[i]);
        ASSERT_EQ(p.AnacoTexto.constData() + p.AnacoTexto.size(), fin) << i;
    }
    EXPECT_EQ(p.TextoRestante.constData() + p.TextoRestante.size(), finResto);
    EXPECT_EQ(LerTodas(p, CopiaTokenizador::Word95), (QStringList{"", "fin"}));
}

}  // namespace

// -- Whether a range of a document is a word as the reader reads it ---------

struct CasoPalabraEnteira {
    QString Marcado;  // the text with the range between "[" and "]"
    bool Word;        // by the Word copy's classes
    bool Wp8;         // by the WordPerfect copy's
};

// clang-format off
const CasoPalabraEnteira kCasosPalabraEnteira[] = {
    {"[cassa]", true, true},
    {"unha [cassa] boa", true, true},
    {"unha [cassa].", true, true},
    {"unha,[cassa],", true, true},
    {"Hai que [cantá]-la.", false, false},
    {"Hai que cantá-[la].", false, false},
    {"Hai que [cantá-la].", true, true},
    {"o [sistem]a", false, false},
    {"o s[istema]", false, false},
    // The hyphens the drivers trim, and only those.
    {"Velaquí -[-dixco--] a", true, true},
    {"Velaquí [--dixco--] a", false, false},
    {"Nós -[cantá-lo] e", true, true},
    {"Nós -[fxxé-lo-] e", true, true},
    {"Nós [casa]- e", true, true},
    {"Nós [casa-] e", false, false},
    {"Nós l'-[cantá-lle] e", true, true},
    // Quotes and apostrophes end a word.
    {"Nós '[cantá-lle]' e", true, true},
    {"Nós ‘[cantá-lle]’ e", true, true},
    {"[qz]'auga", true, true},
    {"qz'[auga]", true, true},
    // A character outside Windows-1252 is skipped before a word and held inside one.
    {"O Ł[cassa] e", true, true},
    {"O xŁ[cassa] e", false, false},
    {"O [xŁcassa] e", true, true},
    {"O [kaś]sa e", false, false},
    // The at sign ends a word only in the WordPerfect copy.
    {"[correo]@vigo", false, true},
    {"correo@[vigo]", false, true},
    {"[correo@vigo]", true, false},
    // O with stroke starts a word and separates it too.
    {"Ø[casa]", true, true},
    {"casa[Øcasa]", false, false},
    {"[]casa", false, false},
};
// clang-format on

TEST(EPalabraEnteira, TaboaDeRangos) {
    // inicio is the index of '['. fin is the index of ']' minus one for the removed '[', so it
    // points past the last character: "[cassa]" gives 0 and 5. "[]casa" gives an empty range,
    // which is not a word.
    for (const CasoPalabraEnteira& c : kCasosPalabraEnteira) {
        const qsizetype inicio = c.Marcado.indexOf('[');
        const qsizetype fin = c.Marcado.indexOf(']') - 1;
        QString texto = c.Marcado;
        texto.remove('[').remove(']');
        const auto caracter = [&texto](qsizetype i) { return texto[i]; };
        EXPECT_EQ(EPalabraEnteira(caracter, texto.size(), inicio, fin, CopiaTokenizador::Word95),
                  c.Word)
            << c.Marcado.toStdString();
        EXPECT_EQ(EPalabraEnteira(caracter, texto.size(), inicio, fin, CopiaTokenizador::Wp8),
                  c.Wp8)
            << c.Marcado.toStdString();
    }
}

// Every word the reader gives stands where the test finds it whole: the two
// agree over texts of every character class.
TEST(EPalabraEnteira, CadaPalabraLidaEEnteira) {
    // Each word read has its outer hyphens trimmed, and empty ones are skipped. The search for
    // each word starts past the previous one, so a repeated word is found at its own place.
    const QStringList textos = {"Hai que cantá-la. Despois cantá.",
                                "Velaquí --dixco-- a cassa, e --dixco.",
                                "Nós 'cantá-lle', ‘cantá-lle’ e l'-cantá-lle.",
                                "O xŁcassa e Łcassa; kaśsa.",
                                "correo@vigo.gal Øcasa casaØ 12,5 -casa- --casa",
                                "a\tb\r\nc·d²e ºf"};
    for (const CopiaTokenizador copia : {CopiaTokenizador::Word95, CopiaTokenizador::Wp8}) {
        for (const QString& texto : textos) {
            Programa p;
            ComezarTexto(p, texto);
            qsizetype desde = 0;
            for (QString palabra : LerTodas(p, copia)) {
                QuitarGuionsExtremos(palabra);
                if (palabra.isEmpty()) {
                    continue;
                }
                const qsizetype inicio = texto.indexOf(palabra, desde);
                ASSERT_GE(inicio, 0) << palabra.toStdString();
                const auto caracter = [&texto](qsizetype i) { return texto[i]; };
                EXPECT_TRUE(
                    EPalabraEnteira(caracter, texto.size(), inicio, inicio + palabra.size(), copia))
                    << texto.toStdString() << ": " << palabra.toStdString();
                desde = inicio + palabra.size();
            }
        }
    }
}
