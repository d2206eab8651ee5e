/*
 * Tests ComprobarPalabra, the verdict on one word, against a ProgramaProba whose corrector is
 * started and whose document of type "1" holds "cassa" twice. Each test checks one or more of
 * these: the boolean verdict, the caller's string afterwards, the suggestion list, or the bytes
 * the change list writes into the document. The verdicts depend on the fixture's tables:
 * "xiringonza" goes into both the main and the user table, and the other two terms go into the
 * user table only. TextoDoCambio and EsNumerico are tested on their own, without the fixture.
 */
#include "checking/drivers/ModWord95.h"

#include "ProgramaProba.h"
#include "checking/ModDicExternos.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {

class Veredicto : public ::testing::Test {
  protected:
    // "ventana" is also put in the user table. The table test still rejects it at level 1, so the
    // user table does not override that verdict.
    void SetUp() override {
        proba_.IniciarCorrector();
        proba_.AbrirDocumento("1", "Unha cassa pequena e outra cassa grande.");
        Engadir(*p().TaboaPrincipal, "entrada", "xiringonza");
        for (const char* termo : {"xiringonza", "zarabelo", "ventana"}) {
            Engadir(*p().TaboaSecundaria, "termo", termo);
        }
    }
    // Adds one row per call: a new record, the named field set from UTF-8, then stored.
    static void Engadir(dao::Recordset& taboa, const char* campo, const char* valor) {
        taboa.AddNew();
        taboa.Fields(campo).SetValue(QString::fromUtf8(valor));
        taboa.Update();
    }
    Programa& p() { return proba_.P; }

    ProgramaProba proba_;
};

// The cases run in order on one shared program, changing only the suggestion level. Numbers such
// as "1998" and "2e5" are accepted, and the caller's string comes back as "*+*+*". A lone letter,
// punctuation and the empty string are accepted unchanged.
TEST_F(Veredicto, TaboaDePalabras) {
    const struct {
        QString Palabra;
        int16_t Nivel;
        bool Aceptada;
        QString Despois;  // the caller's variable afterwards
    } casos[] = {
        {"1998", 1, true, "*+*+*"},
        {"7", 1, true, "*+*+*"},
        {"2e5", 1, true, "*+*+*"},
        {"x", 1, true, "x"},
        {",", 1, true, ","},
        {"", 1, true, ""},
        {"casa", 1, true, "casa"},
        {"Casa", 1, true, "Casa"},
        {"árbore", 1, true, "árbore"},
        {"cassa", 1, false, "cassa"},
        // the speller refuses it, the lexicon holds it: wrong, user dictionary or not
        {"xiringonza", 1, false, "xiringonza"},
        {"XIRINGONZA", 1, false, "XIRINGONZA"},
        // the user dictionary, in any case
        {"zarabelo", 1, true, "zarabelo"},
        {"Zarabelo", 1, true, "Zarabelo"},
        // a castilianism is rejected at the complex level only
        {"ventana", 1, false, "ventana"},
        {"ventana", 0, true, "ventana"},
        {"ventana", 2, true, "ventana"},
    };
    // The copy is passed by reference because ComprobarPalabra may rewrite it; Despois checks that
    // rewrite.
    for (const auto& c : casos) {
        p().NivelSuxestions = c.Nivel;
        QString palabra = c.Palabra;
        EXPECT_EQ(ComprobarPalabra(p(), palabra), c.Aceptada)
            << c.Palabra.toStdString() << " nivel " << c.Nivel;
        EXPECT_EQ(palabra, c.Despois);
    }
}

// A rejected castilianism fills the suggestion list with exactly its term and marks entry 0.
TEST_F(Veredicto, CastelanismoDeixaOsSeusTermosNaLista) {
    QString palabra = "Lejos";
    EXPECT_FALSE(ComprobarPalabra(p(), palabra));
    EXPECT_EQ(p().Suxestions, QStringList{"lonxe"});
    EXPECT_EQ(p().UltimaSuxestionMarcada, 0);
}

// With a replace pair for "cassa", the word is accepted and only the first occurrence changes.
// Both the visible text and the stored bytes are compared.
TEST_F(Veredicto, PalabraDaListaDeCambiosSubstituese) {
    QString mal = "cassa", ben = "casa";
    p().Corrector.SpellAddChg(TipoParCambioSubstituir, mal, ben);
    QString palabra = "cassa";
    EXPECT_TRUE(ComprobarPalabra(p(), palabra));
    EXPECT_EQ(proba_.TextoDocumento(), "Unha casa pequena e outra cassa grande.");
    EXPECT_EQ(proba_.Documento->Bytes(), "Unha casa pequena e outra cassa grande.");
}

// Same pair on a document of type "2": the capitalised "Cassa" is still accepted through the
// lower-case pair, but the bytes stay as opened.
TEST_F(Veredicto, PalabraDaListaDeCambiosNonTocaWord95) {
    proba_.AbrirDocumento("2", "Unha cassa.");
    QString mal = "cassa", ben = "casa";
    p().Corrector.SpellAddChg(TipoParCambioSubstituir, mal, ben);
    QString palabra = "Cassa";
    EXPECT_TRUE(ComprobarPalabra(p(), palabra));
    EXPECT_EQ(proba_.Documento->Bytes(), "Unha cassa.");
}

// The occurrence the change list replaces is one the user never saw: with Word
// 97 and later it takes the capitals of the word found there; the other word
// processors leave it alone.
TEST_F(Veredicto, PalabraDaListaDeCambiosGardaAsSuasMaiusculas) {
    const struct {
        const char* Tipo;
        const char* Texto;
        const char* Palabra;  // as read from the text
        const char* Cambio;   // as typed
        const char* Despois;
    } casos[] = {
        {"1", "Unha tranqulia tarde.", "tranqulia", "tranquila", "Unha tranquila tarde."},
        {"1", "Tranqulia tarde.", "Tranqulia", "tranquila", "Tranquila tarde."},
        {"1", "UNHA TRANQULIA TARDE.", "TRANQULIA", "tranquila", "UNHA TRANQUILA TARDE."},
        {"1", "Unha tRANQULIA tarde.", "tRANQULIA", "tranquila", "Unha tranquila tarde."},
        // The first capital came from the word stopped on: not this one's.
        {"1", "Unha tranqulia tarde.", "tranqulia", "Tranquila", "Unha tranquila tarde."},
        {"1", "Unha Tranqulia tarde.", "Tranqulia", "TRANQUILA", "Unha Tranquila tarde."},
        {"1", "O ÁRBOL GRANDE.", "ÁRBOL", "árbore", "O ÁRBORE GRANDE."},
        {"2", "Tranqulia tarde.", "Tranqulia", "tranquila", "Tranqulia tarde."},
        {"0", "UNHA TRANQULIA TARDE.", "TRANQULIA", "tranquila", "UNHA TRANQULIA TARDE."},
    };
    // Each case restarts the corrector and opens a fresh document, so no pair from an earlier case
    // remains. Type "1" writes the change in the occurrence's capitals: "TRANQULIA" becomes
    // "TRANQUILA", while mixed "tRANQULIA" falls to lower case. Types "2" and "0" leave the text
    // as it was.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Tipo) + " " + c.Texto);
        proba_.IniciarCorrector();
        proba_.AbrirDocumento(c.Tipo, c.Texto);
        // The wrong form is stored lower-cased and the right one exactly as typed.
        QString mal = QString::fromUtf8(c.Palabra).toLower(), ben = QString::fromUtf8(c.Cambio);
        p().Corrector.SpellAddChg(TipoParCambioSubstituir, mal, ben);
        QString palabra = QString::fromUtf8(c.Palabra);
        EXPECT_TRUE(ComprobarPalabra(p(), palabra));
        EXPECT_EQ(proba_.Documento->Bytes(), c.Despois);
    }
}

// The list file is written as one byte of value 1, 255 blanks, and the file name padded to 50
// characters. It is read before the dictionaries are opened, and both words are then accepted
// although neither is in the fixture's tables.
TEST_F(Veredicto, DicionarioExternoActivo) {
    proba_.CopiarBase("termos-exemplo.lqd");
    proba_.Sistema.EscribirFicheiro("instalacion/diccionarios.ovk",
                                    QByteArray(1, '\1') + QByteArray(255, ' ') +
                                        QByteArray("termos-exemplo.lqd").leftJustified(50));
    LerDicExternos(p());
    AbrirDicExternos(p());
    for (QString palabra : {"Aplicativo", "enderezo"}) {
        EXPECT_TRUE(ComprobarPalabra(p(), palabra)) << palabra.toStdString();
    }
}

// What "Cambiar sempre" writes into a later occurrence, by the capitals of the
// word it was given on.
TEST(TextoDoCambio, CadaOcorrenciaNasSuasMaiusculas) {
    using enum PatronMaiusculas;
    // Parada is the capital pattern of the word the change was given on. Capitals the user typed
    // that the stop lacked survive: "aprox." given on "Aprox" writes "Aprox.".
    const struct {
        const char* Cambio;
        PatronMaiusculas Parada;
        const char* Ocorrencia;
        const char* Escrito;
    } casos[] = {
        {"Tranquila", PrimeiraMaiuscula, "tranqulia", "tranquila"},
        {"Tranquila", PrimeiraMaiuscula, "Tranqulia", "Tranquila"},
        {"Tranquila", PrimeiraMaiuscula, "TRANQULIA", "TRANQUILA"},
        {"TRANQUILA", TodasMaiusculas, "Tranqulia", "Tranquila"},
        {"TRANQUILA", TodasMaiusculas, "tranqulia", "tranquila"},
        {"tranquila", TodasMaiusculas, "Tranqulia", "Tranquila"},
        {"tranquila", ComoEsta, "tRANQULIA", "tranquila"},
        // Capitals the user gave that the word stopped on had not stay.
        {"Vigo", ComoEsta, "vigo", "Vigo"},
        {"Vigo", ComoEsta, "VIGO", "VIGO"},
        {"UID (identificador)", TodasMaiusculas, "UID", "UID (identificador)"},
        {"UID (identificador)", TodasMaiusculas, "uid", "UID (identificador)"},
        {"aprox.", ComoEsta, "Aprox", "Aprox."},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(
            TextoDoCambio(QString::fromUtf8(c.Cambio), c.Parada, QString::fromUtf8(c.Ocorrencia)),
            QString::fromUtf8(c.Escrito))
            << c.Cambio << " " << c.Ocorrencia;
    }
}

// Digits with an optional leading minus and an exponent marked e, E or d count as numeric. Empty
// text, an exponent without mantissa or digits, "1e400", a trailing sign, non-Latin digits and
// Roman numerals do not.
TEST(EsNumerico, SoCifrasConExpoñente) {
    for (const char* si : {"0", "1998", "2e5", "2E-5", "1d3", "-12"}) {
        EXPECT_TRUE(EsNumerico(si)) << si;
    }
    for (const char* non : {"", "e5", "12a", "1e", "1e400", "12-", "١٢", "IV"}) {
        EXPECT_FALSE(EsNumerico(QString::fromUtf8(non))) << non;
    }
}

}  // namespace
