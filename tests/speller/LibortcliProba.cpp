// The speller library itself, called through its C interface with the real
// Galician dictionary and with small dictionaries of other encodings.
#include "speller/libortcli.h"

#include "CartafolProba.h"
#include "LibortcliAnsi.h"
#include "platform/Ansi.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

QString SuxerirBytes(char* palabra) {
    const std::unique_ptr<char, decltype(&std::free)> texto(SpellSuggestChar(palabra), &std::free);
    EXPECT_TRUE(texto != nullptr);
    return texto ? deAnsi(QByteArray(texto.get())) : QString();
}

QString Suxerir(const QString& palabra) {
    QByteArray bytes = aAnsi(palabra);
    return SuxerirBytes(bytes.data());
}

// One step that changes the lists of the run.
struct Paso {
    enum Accion { EngadirUsuario, QuitarUsuario, Ignorar, Cambiar } Que;
    QString Palabra;
    QString Outra = {};
};

int32_t Dar(const Paso& paso) {
    QByteArray palabra = aAnsi(paso.Palabra);
    QByteArray outra = aAnsi(paso.Outra);
    switch (paso.Que) {
        case Paso::EngadirUsuario:
            return SpellAddUdr(palabra.data());
        case Paso::QuitarUsuario:
            return SpellDelUdr(palabra.data());
        case Paso::Ignorar:
            return SpellAddChg(TipoParCambioIgnorar, palabra.data(), palabra.data());
        case Paso::Cambiar:
            return SpellAddChg(TipoParCambioSubstituir, palabra.data(), outra.data());
    }
    return -1;
}

const QString kVorneltLex = RutaFonte("data/vornelt.lex");

class ConDiccionarioGalego {
  protected:
    void Iniciar() {
        ASSERT_EQ(::Iniciar(kVorneltLex), OrtcliFeito);
        for (const Paso& paso : pasos_) {
            ASSERT_EQ(Dar(paso), OrtcliFeito);
        }
    }
    std::vector<Paso> pasos_;
};

// ---- SpellCheck, after the steps of each row ----

struct CasoComprobar {
    const char* Descricion;
    std::vector<Paso> Pasos;
    QString Palabra;
    int16_t Esperado;
};

void PrintTo(const CasoComprobar& caso, std::ostream* os) {
    *os << caso.Descricion;
}

class Comprobacion : public ::testing::TestWithParam<CasoComprobar>,
                     protected ConDiccionarioGalego {};

TEST_P(Comprobacion, DaOCodigoDaPalabra) {
    const CasoComprobar& caso = GetParam();
    pasos_ = caso.Pasos;
    Iniciar();
    EXPECT_EQ(Comprobar(caso.Palabra), caso.Esperado) << caso.Descricion;
}

const QString kUsuario = QStringLiteral("tolvekiño");

INSTANTIATE_TEST_SUITE_P(
    Galego, Comprobacion,
    ::testing::Values(
        CasoComprobar{"correct word", {}, "casa", CodigoSpellCheckCorrecta},
        CasoComprobar{"wrong word", {}, "kasa", CodigoSpellCheckRexeitada},
        CasoComprobar{"capitalised word", {}, "Casa", CodigoSpellCheckCorrecta},
        CasoComprobar{"word with an accent", {}, "canción", CodigoSpellCheckCorrecta},
        CasoComprobar{"word without its accent", {}, "cancion", CodigoSpellCheckRexeitada},
        CasoComprobar{"ignore pair", {{Paso::Ignorar, "kasa"}}, "kasa", CodigoSpellCheckCorrecta},
        CasoComprobar{"ignore pair of another word",
                      {{Paso::Ignorar, "kasa"}},
                      "kaso",
                      CodigoSpellCheckRexeitada},
        CasoComprobar{
            "change pair", {{Paso::Cambiar, "casa", "Fogar"}}, "casa", CodigoSpellCheckCambio},
        CasoComprobar{"change pair, word in capitals",
                      {{Paso::Cambiar, "casa", "Fogar"}},
                      "CASA",
                      CodigoSpellCheckCambio},
        CasoComprobar{"change pair before ignore pair",
                      {{Paso::Ignorar, "casa"}, {Paso::Cambiar, "casa", "Fogar"}},
                      "casa",
                      CodigoSpellCheckCambio},
        CasoComprobar{
            "user word", {{Paso::EngadirUsuario, kUsuario}}, kUsuario, CodigoSpellCheckCorrecta},
        CasoComprobar{"user word, capitalised",
                      {{Paso::EngadirUsuario, kUsuario}},
                      "Tolvekiño",
                      CodigoSpellCheckCorrecta},
        CasoComprobar{"user word removed",
                      {{Paso::EngadirUsuario, kUsuario}, {Paso::QuitarUsuario, kUsuario}},
                      kUsuario,
                      CodigoSpellCheckRexeitada},
        CasoComprobar{"user word added twice, removed once as listed",
                      {{Paso::EngadirUsuario, kUsuario},
                       {Paso::EngadirUsuario, kUsuario},
                       {Paso::QuitarUsuario, "Tolvekiño"}},
                      kUsuario,
                      CodigoSpellCheckRexeitada},
        CasoComprobar{"removing a user word leaves the dictionary's",
                      {{Paso::QuitarUsuario, "casa"}},
                      "casa",
                      CodigoSpellCheckCorrecta},
        // Break points (hyphen, apostrophe, full stop, comma): up to nine the
        // engine judges, from ten on the word is refused without it.
        CasoComprobar{"apostrophes around a word", {}, "''casa''", CodigoSpellCheckCorrecta},
        CasoComprobar{"nine hyphens", {}, "a-a-a-a-a-a-a-a-a-a", CodigoSpellCheckCorrecta},
        CasoComprobar{"ten hyphens", {}, "a-a-a-a-a-a-a-a-a-a-a", CodigoSpellCheckRexeitada},
        CasoComprobar{
            "ten apostrophes around a word", {}, "'''''casa'''''", CodigoSpellCheckRexeitada},
        CasoComprobar{"150 apostrophes", {}, QString(150, '\''), CodigoSpellCheckRexeitada},
        CasoComprobar{"150 apostrophes, ignore pair",
                      {{Paso::Ignorar, QString(150, '\'')}},
                      QString(150, '\''),
                      CodigoSpellCheckCorrecta}));

TEST(ComprobacionUsuario, AceptadaERefusadaDeNovoTrasQuitala) {
    ASSERT_EQ(Iniciar(kVorneltLex), OrtcliFeito);
    EXPECT_EQ(Comprobar(kUsuario), CodigoSpellCheckRexeitada);
    ASSERT_EQ(Dar({Paso::EngadirUsuario, kUsuario}), OrtcliFeito);
    EXPECT_EQ(Comprobar(kUsuario), CodigoSpellCheckCorrecta);
    ASSERT_EQ(Dar({Paso::QuitarUsuario, kUsuario}), OrtcliFeito);
    EXPECT_EQ(Comprobar(kUsuario), CodigoSpellCheckRexeitada);
}

// ---- SpellSuggestChar ----

struct CasoSuxerir {
    const char* Descricion;
    std::vector<Paso> Pasos;
    QString Palabra;
    QString Esperada;
    bool Exacta;  // the whole text, or one of the suggestions
};

void PrintTo(const CasoSuxerir& caso, std::ostream* os) {
    *os << caso.Descricion;
}

class Suxestions : public ::testing::TestWithParam<CasoSuxerir>, protected ConDiccionarioGalego {};

TEST_P(Suxestions, DanATextoDoParOuAsDoDiccionario) {
    const CasoSuxerir& caso = GetParam();
    pasos_ = caso.Pasos;
    Iniciar();
    const QString texto = Suxerir(caso.Palabra);
    if (caso.Exacta) {
        EXPECT_EQ(texto, caso.Esperada) << caso.Descricion;
    } else {
        EXPECT_TRUE(texto.split(' ').contains(caso.Esperada))
            << caso.Descricion << ": " << texto.toStdString();
    }
    EXPECT_FALSE(texto.startsWith(' ') || texto.endsWith(' ') || texto.contains("  "))
        << texto.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Galego, Suxestions,
    ::testing::Values(
        CasoSuxerir{"change pair", {{Paso::Cambiar, "casa", "Fogar"}}, "casa", "Fogar", true},
        CasoSuxerir{"change pair with an accent",
                    {{Paso::Cambiar, "cancion", "canción"}},
                    "cancion",
                    "canción",
                    true},
        // The speller's edit searches stop after a time budget, so on a slow
        // machine (under valgrind, say) only the words of its replacement table
        // come back for certain: the rows use such words.
        CasoSuxerir{"missing accent", {}, "aerodromo", "aeródromo", false},
        CasoSuxerir{"castilian spelling", {}, "oyo", "ollo", false},
        CasoSuxerir{"castilian word", {}, "sosiego", "sosego", false},
        CasoSuxerir{"ignore pair keeps the dictionary's",
                    {{Paso::Ignorar, "aerodromo"}},
                    "aerodromo",
                    "aeródromo",
                    false},
        CasoSuxerir{"150 apostrophes", {}, QString(150, '\''), "", true},
        CasoSuxerir{"150 apostrophes, change pair",
                    {{Paso::Cambiar, QString(150, '\''), "comiñas"}},
                    QString(150, '\''),
                    "comiñas",
                    true}));

// ---- What the library refuses without crashing ----

struct CasoIniciar {
    const char* Descricion;
    QString Lex;  // the dictionary file's text; null: no file
    bool ComoCartafol;
    int32_t Esperado;
};

void PrintTo(const CasoIniciar& caso, std::ostream* os) {
    *os << caso.Descricion;
}

class IniciarMal : public ::testing::TestWithParam<CasoIniciar> {};

TEST_P(IniciarMal, RexeitaTodaPalabra) {
    const CasoIniciar& caso = GetParam();
    ASSERT_EQ(Iniciar(kVorneltLex), OrtcliFeito);
    ASSERT_EQ(Dar({Paso::EngadirUsuario, kUsuario}), OrtcliFeito);
    CartafolSistemaProba temporal;
    const QString lex = temporal.Ruta("vornelt.lex");
    if (caso.ComoCartafol) {
        temporal.CrearCartafol("vornelt.lex");
    } else if (!caso.Lex.isNull()) {
        temporal.EscribirFicheiro("vornelt.lex", caso.Lex.toUtf8());
    }

    EXPECT_EQ(Iniciar(lex), caso.Esperado) << caso.Descricion;
    for (const QString& palabra : {QStringLiteral("casa"), kUsuario}) {
        EXPECT_EQ(Comprobar(palabra), CodigoSpellCheckRexeitada) << caso.Descricion;
        EXPECT_EQ(Suxerir(palabra), QString()) << caso.Descricion;
    }
    for (const Paso& paso : {Paso{Paso::EngadirUsuario, "casa"}, Paso{Paso::QuitarUsuario, "casa"},
                             Paso{Paso::Ignorar, "casa"}, Paso{Paso::Cambiar, "casa", "Fogar"}}) {
        EXPECT_EQ(Dar(paso), OrtcliSenDiccionario) << caso.Descricion;
    }
    EXPECT_EQ(Comprobar("casa"), CodigoSpellCheckRexeitada) << caso.Descricion;
}

INSTANTIATE_TEST_SUITE_P(
    Ficheiros, IniciarMal,
    ::testing::Values(
        CasoIniciar{"no dictionary file", QString(), false, OrtcliLexIlexible},
        CasoIniciar{"dictionary file is a folder", QString(), true, OrtcliLexIlexible},
        CasoIniciar{"empty dictionary file", "", false, OrtcliLexSenRuta},
        CasoIniciar{"only comments and blank lines", "# gl\n\n   \n#/usr/share/hunspell/gl_ES\n",
                    false, OrtcliLexSenRuta},
        CasoIniciar{"names a dictionary that does not exist", "/usr/share/hunspell/xx_XX\n", false,
                    OrtcliDiccionarioAusente},
        CasoIniciar{"names a folder", "/usr/share/hunspell\n", false, OrtcliDiccionarioAusente}));

TEST(IniciarMal, RutaNulaOuBaleira) {
    for (char* ruta : {static_cast<char*>(nullptr), const_cast<char*>("")}) {
        ASSERT_EQ(Iniciar(kVorneltLex), OrtcliFeito);
        EXPECT_EQ(SpellInit(ruta), OrtcliArgumentoNonValido);
        EXPECT_EQ(Comprobar("casa"), CodigoSpellCheckRexeitada);
    }
}

struct CasoPalabraMala {
    const char* Descricion;
    const char* Palabra;  // Windows-1252 bytes
};

void PrintTo(const CasoPalabraMala& caso, std::ostream* os) {
    *os << caso.Descricion;
}

class PalabraMala : public ::testing::TestWithParam<CasoPalabraMala> {};

TEST_P(PalabraMala, RexeitadaSenSuxestionsNinListas) {
    const CasoPalabraMala& caso = GetParam();
    ASSERT_EQ(Iniciar(kVorneltLex), OrtcliFeito);
    char* palabra = const_cast<char*>(caso.Palabra);
    EXPECT_EQ(SpellCheck(palabra), CodigoSpellCheckRexeitada) << caso.Descricion;
    SuxerirBytes(palabra);
    if (palabra == nullptr || *palabra == '\0') {
        char texto[] = "Fogar";
        EXPECT_EQ(SpellAddUdr(palabra), OrtcliArgumentoNonValido);
        EXPECT_EQ(SpellDelUdr(palabra), OrtcliArgumentoNonValido);
        EXPECT_EQ(SpellAddChg(TipoParCambioSubstituir, palabra, texto), OrtcliArgumentoNonValido);
    }
}

const std::string kLonga(20000, 'a');

INSTANTIATE_TEST_SUITE_P(Entradas, PalabraMala,
                         ::testing::Values(CasoPalabraMala{"NULL", nullptr},
                                           CasoPalabraMala{"empty", ""},
                                           CasoPalabraMala{"very long", kLonga.c_str()},
                                           CasoPalabraMala{"undefined code", "ca\x81sa"}));

TEST(ParMalo, TipoErradoOuSenOutroTexto) {
    ASSERT_EQ(Iniciar(kVorneltLex), OrtcliFeito);
    char palabra[] = "kasa";
    EXPECT_EQ(SpellAddChg(0, palabra, palabra), OrtcliArgumentoNonValido);
    EXPECT_EQ(SpellAddChg(3, palabra, palabra), OrtcliArgumentoNonValido);
    EXPECT_EQ(SpellAddChg(TipoParCambioSubstituir, palabra, nullptr), OrtcliArgumentoNonValido);
    EXPECT_EQ(SpellCheck(palabra), CodigoSpellCheckRexeitada);
}

// ---- Dictionaries in other encodings ----

class Codificacion : public ::testing::Test {
  protected:
    // A dictionary "pequeno" of the given affix and word files beside its
    // dictionary file, which names it by a relative path.
    int32_t IniciarCon(const QByteArray& aff, const QByteArray& dic) {
        temporal_.EscribirFicheiro("dic/pequeno.aff", aff);
        temporal_.EscribirFicheiro("dic/pequeno.dic", dic);
        return Iniciar(temporal_.EscribirFicheiro("vornelt.lex", "dic/pequeno\n"));
    }
    CartafolSistemaProba temporal_;
};

TEST_F(Codificacion, Latin1) {
    ASSERT_EQ(IniciarCon("SET ISO8859-1\nTRY a\xE1\n", "2\n\xE1rbore\ncasa\n"), OrtcliFeito);
    EXPECT_EQ(Comprobar("árbore"), CodigoSpellCheckCorrecta);
    EXPECT_EQ(Comprobar("arbore"), CodigoSpellCheckRexeitada);
    EXPECT_EQ(Suxerir("arbore"), "árbore");
    EXPECT_EQ(Comprobar("€rbore"), CodigoSpellCheckRexeitada);  // no euro sign in Latin-1
}

TEST_F(Codificacion, Utf8SenSuxestionsQueWindows1252NonGarda) {
    ASSERT_EQ(IniciarCon("SET UTF-8\nTRY as\xC3\xA7z\n", "3\ncasa\nca\xC5\x9F\x61\na\n"),
              OrtcliFeito);
    EXPECT_EQ(Suxerir("caza"), "casa");   // not "caşa"
    EXPECT_EQ(Suxerir("acasa"), "casa");  // not "a casa": the list is split at blanks
}

// The longest word the interface names is judged in every encoding, however
// many bytes its letters take there; one letter more is not where they take
// the most.
TEST_F(Codificacion, APalabraMaisLongaQueSeXulga) {
    const struct {
        const char* Descricion;
        QByteArray Afixos;
        QString Letra;
        QByteArray LetraNoDiccionario;
        qsizetype Lonxitude;
        int16_t Resposta;
    } casos[] = {
        {"Latin-1", "SET ISO8859-1\n", "á", "\xE1", OrtcliLonxitudeMaximaPalabra,
         CodigoSpellCheckCorrecta},
        {"Latin-1, unha máis", "SET ISO8859-1\n", "á", "\xE1", OrtcliLonxitudeMaximaPalabra + 1,
         CodigoSpellCheckRexeitada},
        {"UTF-8, tres bytes a letra", "SET UTF-8\n", "€", "\xE2\x82\xAC",
         OrtcliLonxitudeMaximaPalabra, CodigoSpellCheckCorrecta},
        {"UTF-8, tres bytes a letra, unha máis", "SET UTF-8\n", "€", "\xE2\x82\xAC",
         OrtcliLonxitudeMaximaPalabra + 1, CodigoSpellCheckRexeitada},
    };
    for (const auto& c : casos) {
        const QByteArray palabra = c.LetraNoDiccionario.repeated(c.Lonxitude);
        ASSERT_EQ(IniciarCon(c.Afixos, "2\ncasa\n" + palabra + "\n"), OrtcliFeito);
        EXPECT_EQ(Comprobar(c.Letra.repeated(c.Lonxitude)), c.Resposta) << c.Descricion;
    }
}

TEST_F(Codificacion, SenConversorRexeitaTodaPalabra) {
    EXPECT_EQ(IniciarCon("SET XYZ-9\n", "1\ncasa\n"), OrtcliCodificacionNonSoportada);
    EXPECT_EQ(Comprobar("casa"), CodigoSpellCheckRexeitada);
}

}  // namespace
