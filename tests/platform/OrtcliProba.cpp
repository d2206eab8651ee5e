// The checker's binding to the speller library, with the built library, with
// one that lacks SpellDelUdr, and without any, in a host folder of its own.
#include "platform/Ortcli.h"

#include "CartafolProba.h"
#include "platform/ErroExecucion.h"
#include "platform/Sistema.h"

#include <gtest/gtest.h>
#include <QFile>
#include <functional>

namespace {

// Library paths fixed at build time through the TOLVEK_ macros. Instalar copies one of them into
// the host folder.
const QString kLibortcli = QStringLiteral(TOLVEK_LIBORTCLI);
const QString kLibortcliIncompleta = QStringLiteral(TOLVEK_LIBORTCLI_INCOMPLETA);

// Shared by every fixture here. It owns a host folder and the Ortcli under test, and turns a
// thrown ErroExecucion into its number.
class ConSistema {
  protected:
    // The folder is created first because QFile::copy does not create missing folders. The ASSERT
    // ends the test if the copy fails.
    void Instalar(const QString& biblioteca) {
        sistema_.CrearCartafol("windows/system32");
        ASSERT_TRUE(QFile::copy(biblioteca, Sistema::RutaLibortcli()));
    }
    // Returns 0 when the call returns normally, otherwise the ErroExecucion's number. Any other
    // exception escapes to the test.
    int NumeroErro(const std::function<void()>& chamada) {
        try {
            chamada();
        } catch (const ErroExecucion& erro) {
            return erro.Numero();
        }
        return 0;
    }
    // Declared before ortcli_, so the Ortcli is destroyed first and the host folder outlives it.
    CartafolSistemaProba sistema_;
    Ortcli ortcli_;
};

// ---- Each function, loaded and resolved at its own call ----

struct CasoFuncion {
    const char* Nome;
    // Builds its own arguments and makes one call. Nome must be the function's exact name, because
    // the SpellDelUdr check and the test names use it.
    std::function<void(Ortcli&)> Chamar;
};

class FuncionOrtcli : public ::testing::TestWithParam<CasoFuncion>, protected ConSistema {
  protected:
    // Runs this case's single call on the fixture's ortcli_ and returns its error number.
    int Chamar() {
        return NumeroErro([this] { GetParam().Chamar(ortcli_); });
    }
};

// A missing library gives 53 twice in a row, so a failed load is retried at each call. Once the
// library is installed, the same Ortcli loads it on the next call.
TEST_P(FuncionOrtcli, SenBibliotecaDa53EDespoisCargaa) {
    EXPECT_EQ(Chamar(), 53);
    EXPECT_EQ(Chamar(), 53);
    Instalar(kLibortcli);
    EXPECT_EQ(Chamar(), 0);
}

TEST_P(FuncionOrtcli, BibliotecaSenSpellDelUdrDa453SoNela) {
    Instalar(kLibortcliIncompleta);
    // With the incomplete library only SpellDelUdr fails, with 453. Every other function resolves
    // and returns normally.
    const int esperado = QByteArray(GetParam().Nome) == "SpellDelUdr" ? 453 : 0;
    EXPECT_EQ(Chamar(), esperado);
    // Called again to show the result does not change after the first resolution attempt.
    EXPECT_EQ(Chamar(), esperado);
    QString palabra = QStringLiteral("casa");
    // One function that stays resolvable is still callable after a failed one, including right
    // after SpellDelUdr's 453.
    EXPECT_NO_THROW(ortcli_.SpellAddUdr(palabra));  // the others still work
}

TEST_P(FuncionOrtcli, FicheiroQueNonEBibliotecaDa48) {
    // A file of plain text where the library should be makes the load fail with 48, not with the
    // 53 of a missing file.
    sistema_.EscribirFicheiro("windows/system32/libortcli.so", "non é unha biblioteca");
    EXPECT_EQ(Chamar(), 48);
}

// A call of a function of one text with a variable holding "casa".
template <auto Funcion>
void ConCasa(Ortcli& ortcli) {
    // A named QString is needed because the functions take the text by non-const reference and may
    // write back into it.
    QString palabra = QStringLiteral("casa");
    (ortcli.*Funcion)(palabra);
}

// Six cases, one per function. The last lambda makes each function's name the test name's suffix.
INSTANTIATE_TEST_SUITE_P(
    Seis, FuncionOrtcli,
    ::testing::Values(CasoFuncion{"SpellInit",
                                  [](Ortcli& o) {
                                      QString ruta = RutaFonte("data/vornelt.lex");
                                      o.SpellInit(ruta);
                                  }},
                      CasoFuncion{"SpellCheck", ConCasa<&Ortcli::SpellCheck>},
                      CasoFuncion{"SpellSuggestChar", ConCasa<&Ortcli::SpellSuggestChar>},
                      CasoFuncion{"SpellAddUdr", ConCasa<&Ortcli::SpellAddUdr>},
                      CasoFuncion{"SpellDelUdr", ConCasa<&Ortcli::SpellDelUdr>},
                      CasoFuncion{"SpellAddChg",
                                  [](Ortcli& o) {
                                      QString palabra = QStringLiteral("casa");
                                      QString outra = QStringLiteral("Fogar");
                                      o.SpellAddChg(TipoParCambioSubstituir, palabra, outra);
                                  }}),
    [](const ::testing::TestParamInfo<CasoFuncion>& info) { return info.param.Nome; });

// ---- What crosses the interface ----

class BufferOrtcli : public ::testing::Test, protected ConSistema {
  protected:
    // No SpellInit is made here. These tests look only at what crosses the library's buffers in
    // each direction.
    void SetUp() override { Instalar(kLibortcliIncompleta); }
};

TEST_F(BufferOrtcli, PalabraVaiEnWindows1252EAVariableRecolleOBuffer) {
    QString palabra = QStringLiteral("ñena");
    // 0xF1 is ñ's code in Windows-1252, and the variable comes back as "Ñena". So the word went
    // across in that encoding and the written buffer was copied back and decoded.
    EXPECT_EQ(ortcli_.SpellCheck(palabra), 0xF1);
    EXPECT_EQ(palabra, QStringLiteral("Ñena"));
}

TEST_F(BufferOrtcli, ASuxestionConverteseEAVariableQuedaIgual) {
    QString palabra = QStringLiteral("árbore");
    // The suggestion is decoded back, the € included, while the input variable is left as it was.
    EXPECT_EQ(ortcli_.SpellSuggestChar(palabra), QStringLiteral("árbore €"));
    EXPECT_EQ(palabra, QStringLiteral("árbore"));
}

TEST_F(BufferOrtcli, CadaTextoDoParRecolleOSeuBuffer) {
    QString palabra = QStringLiteral("casa");
    QString outra = QStringLiteral("fogar");
    // Each text of the pair has its own buffer. Only the second was changed by the library, and
    // only that variable changes.
    EXPECT_EQ(ortcli_.SpellAddChg(TipoParCambioSubstituir, palabra, outra), 2);
    EXPECT_EQ(palabra, QStringLiteral("casa"));
    EXPECT_EQ(outra, QStringLiteral("Fogar"));
}

TEST_F(BufferOrtcli, CaracterSenCodigoVaiComoInterrogacion) {
    QString palabra = QStringLiteral("中文");
    // Neither character has a Windows-1252 code, so each goes as '?'. The library did not change
    // the buffer, so the variable keeps its original characters rather than the question marks
    // that were sent.
    EXPECT_EQ(ortcli_.SpellAddUdr(palabra), 2);
    EXPECT_EQ(palabra, QStringLiteral("中文"));  // the library left the buffer alone
    // This time the library wrote into the buffer, so the variable takes the decoded buffer, the
    // '?' included.
    EXPECT_EQ(ortcli_.SpellCheck(palabra), '?');
    EXPECT_EQ(palabra, QStringLiteral("Ñ?"));  // it wrote into it
}

// ---- With the built library and the Galician dictionary ----

class OrtcliGalego : public ::testing::Test, protected ConSistema {
  protected:
    // Uses the complete library. Each test calls Iniciar itself when it needs the dictionary.
    void SetUp() override { Instalar(kLibortcli); }
    // SpellInit takes a non-const reference, hence the local copy of the path.
    int32_t Iniciar(const QString& lex = RutaFonte("data/vornelt.lex")) {
        QString ruta = lex;
        return ortcli_.SpellInit(ruta);
    }
    // Takes the word by value for the same reason, so callers can pass literals.
    int16_t Comprobar(QString palabra) { return ortcli_.SpellCheck(palabra); }
};

// Before SpellInit every word is rejected, no suggestion comes back and adding a user word fails.
// The last check shows the failed add left no word behind.
TEST_F(OrtcliGalego, AntesDeIniciarRexeitaTodaPalabra) {
    QString palabra = QStringLiteral("casa");
    EXPECT_EQ(ortcli_.SpellCheck(palabra), CodigoSpellCheckRexeitada);
    EXPECT_EQ(ortcli_.SpellSuggestChar(palabra), QString());
    EXPECT_NE(ortcli_.SpellAddUdr(palabra), OrtcliFeito);
    EXPECT_EQ(ortcli_.SpellCheck(palabra), CodigoSpellCheckRexeitada);
}

TEST_F(OrtcliGalego, PalabrasConAcentoCruzanEnWindows1252) {
    ASSERT_EQ(Iniciar(), OrtcliFeito);
    EXPECT_EQ(Comprobar("canción"), CodigoSpellCheckCorrecta);
    // The accent matters: the same word without it is rejected.
    EXPECT_EQ(Comprobar("cancion"), CodigoSpellCheckRexeitada);
    // A word of the speller's replacement table, which it finds however slow
    // the machine: its edit searches run on a time budget.
    QString palabra = QStringLiteral("aerodromo");
    EXPECT_TRUE(ortcli_.SpellSuggestChar(palabra).split(' ').contains(QStringLiteral("aeródromo")));
}

TEST_F(OrtcliGalego, ParDeCambioEPalabraDoUsuario) {
    ASSERT_EQ(Iniciar(), OrtcliFeito);
    QString casa = QStringLiteral("casa");
    QString fogar = QStringLiteral("Fogar");
    // Once a replacement pair is added, its first word checks as a change and its only suggestion
    // is the paired word.
    EXPECT_EQ(ortcli_.SpellAddChg(TipoParCambioSubstituir, casa, fogar), OrtcliFeito);
    EXPECT_EQ(ortcli_.SpellCheck(casa), CodigoSpellCheckCambio);
    EXPECT_EQ(ortcli_.SpellSuggestChar(casa), fogar);

    // A user word is accepted while it is in the user list and rejected again after it is deleted.
    QString usuario = QStringLiteral("tolvekiño");
    EXPECT_EQ(ortcli_.SpellAddUdr(usuario), OrtcliFeito);
    EXPECT_EQ(ortcli_.SpellCheck(usuario), CodigoSpellCheckCorrecta);
    EXPECT_EQ(ortcli_.SpellDelUdr(usuario), OrtcliFeito);
    EXPECT_EQ(ortcli_.SpellCheck(usuario), CodigoSpellCheckRexeitada);
}

TEST_F(OrtcliGalego, PalabraForaDeWindows1252NonRompe) {
    ASSERT_EQ(Iniciar(), OrtcliFeito);
    // A character outside Windows-1252 between two letters. The word is rejected, the suggestion
    // call does not throw, and the variable keeps its text.
    QString palabra = QStringLiteral("a中b");
    EXPECT_EQ(ortcli_.SpellCheck(palabra), CodigoSpellCheckRexeitada);
    EXPECT_NO_THROW(ortcli_.SpellSuggestChar(palabra));
    EXPECT_EQ(palabra, QStringLiteral("a中b"));
}

TEST_F(OrtcliGalego, RutaDoDiccionarioConAcentos) {
    // Copies the dictionary into a folder whose name has ñ, so SpellInit must pass along a path
    // with a non-ASCII character.
    const QString lex =
        sistema_.EscribirFicheiro("Coruña/vornelt.lex", LerFicheiro(RutaFonte("data/vornelt.lex")));
    EXPECT_EQ(Iniciar(lex), OrtcliFeito);
    EXPECT_EQ(Comprobar("árbore"), CodigoSpellCheckCorrecta);
}

}  // namespace
