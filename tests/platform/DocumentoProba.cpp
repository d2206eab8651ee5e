/*
 * Tests the text side of a document editor. Buscar finds text in a string under whole-word, case,
 * direction, wrap, limit and skip options. SeguirCambio moves a range's ends across a replacement.
 * Documento reads a file, keeps its encoding and line ends, and writes each Substituir to disk at
 * once. Inside nested ComezarAccion and RematarAccion calls, the write and the Cambiou signal wait
 * for the outermost RematarAccion. A failed write must leave the file, text and selection as they
 * were, and Copiar gives the clipboard CR LF line ends.
 */
#include "platform/ErroExecucion.h"
#include "platform/procesador/Documento.h"

#include "CartafolProba.h"
#include "DocumentoAberto.h"
#include "ErroProba.h"
#include "ServizosProba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace {

// -- Finding ------------------------------------------------------------------

const QString kFrase = QStringLiteral("A Casa da casa, o casal e a casa.");
//                                     0 2    7  10   16 18    24 26 28  32

struct CasoBusca {
    // Nome names the generated test. Saltar is a range to skip, such as the previous find, and
    // Atopado is nullopt when nothing should be found.
    const char* Nome;
    QString Texto;
    Busca Opcions;
    int Desde;
    std::optional<Rango> Saltar;
    std::optional<Rango> Atopado;
};

class BuscarNoTexto : public ::testing::TestWithParam<CasoBusca> {};

TEST_P(BuscarNoTexto, AtopaOQueAgardaUnUsuario) {
    const CasoBusca& caso = GetParam();
    EXPECT_EQ(Buscar(caso.Texto, caso.Opcions, caso.Desde, caso.Saltar), caso.Atopado);
}

// Whole-word search with the other options at their defaults: case-insensitive, forward, no wrap
// and no limit.
Busca Palabra(const char* texto) {
    return {.Texto = QString::fromUtf8(texto), .PalabraCompleta = true};
}

// Busca is taken by value, so each case changes its own copy of the options.
Busca Con(Busca busca, auto cambio) {
    cambio(busca);
    return busca;
}

const auto kContinuar = [](Busca& b) { b.ContinuarDesdeOComezo = true; };
const auto kMaiusculas = [](Busca& b) { b.DistinguirMaiusculas = true; };
const auto kAtras = [](Busca& b) { b.Adiante = false; };

// Searches start at Desde, and a match must begin there or later: from 29 the 'casa' at 28 is out
// of reach. Wrapping restarts once, so 'cas' as a whole word finds nothing at all. A match that
// equals Saltar is passed over unless wrapping brings the search back to it as the only match.
// Backward from 28, the nearest match before it is 10..14.
INSTANTIATE_TEST_SUITE_P(
    Casos, BuscarNoTexto,
    ::testing::Values(
        CasoBusca{"CalquerMaiuscula", kFrase, Palabra("casa"), 0, {}, Rango{2, 6}},
        CasoBusca{"DistinguindoMaiusculasSeguidaDeComa",
                  kFrase,
                  Con(Palabra("casa"), kMaiusculas),
                  0,
                  {},
                  Rango{10, 14}},
        CasoBusca{"PalabraEnteiraNonDentroDeCasal", kFrase, Palabra("casa"), 15, {}, Rango{28, 32}},
        CasoBusca{"SenPalabraEnteiraDentroDeCasal",
                  kFrase,
                  Busca{.Texto = "casa"},
                  15,
                  {},
                  Rango{18, 22}},
        CasoBusca{"SenContinuarNonAtopaAoFinal", kFrase, Palabra("casa"), 29, {}, std::nullopt},
        CasoBusca{
            "ContinuarDesdeOComezo", kFrase, Con(Palabra("casa"), kContinuar), 29, {}, Rango{2, 6}},
        CasoBusca{"ContinuarDistinguindoMaiusculas",
                  kFrase,
                  Con(Con(Palabra("casa"), kContinuar), kMaiusculas),
                  29,
                  {},
                  Rango{10, 14}},
        CasoBusca{
            "ContinuarSoUnhaVez", kFrase, Con(Palabra("cas"), kContinuar), 0, {}, std::nullopt},
        CasoBusca{"SaltaOXaAtopado", kFrase, Palabra("casa"), 10, Rango{10, 14}, Rango{28, 32}},
        CasoBusca{"ContinuarVolveAoXaAtopado", "O can durme.", Con(Palabra("can"), kContinuar), 2,
                  Rango{2, 5}, Rango{2, 5}},
        CasoBusca{"CaraAtras", kFrase, Con(Palabra("casa"), kAtras), 28, {}, Rango{10, 14}},
        CasoBusca{"CaraAtrasContinuandoDesdeOFinal",
                  kFrase,
                  Con(Con(Palabra("casa"), kAtras), kContinuar),
                  2,
                  {},
                  Rango{28, 32}},
        CasoBusca{"DentroDoLimite",
                  kFrase,
                  Busca{.Texto = "casa", .Limite = Rango{15, 27}},
                  0,
                  {},
                  Rango{18, 22}},
        CasoBusca{"PalabraEnteiraForaDoLimite",
                  kFrase,
                  Con(Palabra("casa"),
                      [](Busca& b) {
                          // The limit 15..27 holds 'casal' at 18, which a whole-word search
                          // rejects. The next 'casa', at 28, lies outside the limit.
                          b.Limite = Rango{15, 27};
                      }),
                  0,
                  {},
                  std::nullopt},
        CasoBusca{
            "ApostrofoSeparaPalabras", "Bebe l'auga fresca.", Palabra("auga"), 0, {}, Rango{7, 11}},
        CasoBusca{"LetraAntesDoApostrofo", "Bebe l'auga fresca.", Palabra("l"), 0, {}, Rango{5, 6}},
        CasoBusca{"GuionSeparaPalabras",
                  QString::fromUtf8("Hai que cantá-lo."),
                  Palabra("cantá"),
                  0,
                  {},
                  Rango{8, 13}},
        CasoBusca{"AcentuadasSenDistinguirMaiusculas",
                  QString::fromUtf8("ÁRBORE e árbore"),
                  Palabra("árbore"),
                  0,
                  {},
                  Rango{0, 6}},
        CasoBusca{"TextoBaleiro", kFrase, Palabra(""), 0, {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.Nome); });

// -- How a range follows a change ------------------------------------------------

struct CasoSeguir {
    // Orixe is the range being followed, Cambiado the replaced range, and LonxitudeNova the length
    // of the text that replaced it.
    const char* Nome;
    Rango Orixe;
    Rango Cambiado;
    int LonxitudeNova;
    Rango Despois;
};

class SeguirUnCambio : public ::testing::TestWithParam<CasoSeguir> {};

TEST_P(SeguirUnCambio, MoveOsExtremos) {
    const CasoSeguir& caso = GetParam();
    EXPECT_EQ(SeguirCambio(caso.Orixe, caso.Cambiado, caso.LonxitudeNova), caso.Despois);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SeguirUnCambio,
    ::testing::Values(CasoSeguir{"OMesmoRangoCobreOTextoNovo", {4, 8}, {4, 8}, 6, {4, 10}},
                      CasoSeguir{"PuntoDeInsercionCobreOInserido", {4, 4}, {4, 4}, 3, {4, 7}},
                      CasoSeguir{"AntesQueda", {0, 2}, {4, 8}, 1, {0, 2}},
                      CasoSeguir{"DespoisMovese", {10, 12}, {4, 8}, 2, {8, 10}},
                      CasoSeguir{"PuntoAoComezoDoCambiadoQueda", {4, 4}, {4, 8}, 2, {4, 4}},
                      CasoSeguir{"QueOContenEncolle", {0, 12}, {4, 8}, 2, {0, 10}},
                      CasoSeguir{"ComezoDentroVaiAoComezo", {6, 12}, {4, 8}, 2, {4, 10}},
                      CasoSeguir{"FinDentroVaiAoFinDoNovo", {0, 6}, {4, 8}, 2, {0, 6}}),
    [](const auto& info) { return std::string(info.param.Nome); });

// -- Reading and writing the file --------------------------------------------------

struct CasoCodificacion {
    // Bytes is the file as written, with the text and encoding expected from it. BytesDespois is
    // the file after Novo replaces Cambiado.
    const char* Nome;
    QByteArray Bytes;
    QString Texto;
    CodificacionFicheiro Codificacion;
    Rango Cambiado;
    QString Novo;
    QByteArray BytesDespois;
};

class CodificacionDoFicheiro : public ::testing::TestWithParam<CasoCodificacion> {};

// The replacement must reach the file at once, in the encoding read, and reading the file again
// must give the same text.
TEST_P(CodificacionDoFicheiro, LeseEEscribeseNaMesma) {
    const CasoCodificacion& caso = GetParam();
    DocumentoAberto ficheiro(caso.Bytes);
    Documento documento(ficheiro.Ruta());
    EXPECT_EQ(documento.Texto(), caso.Texto);
    EXPECT_EQ(documento.Codificacion(), caso.Codificacion);

    documento.Substituir(caso.Cambiado, caso.Novo);
    EXPECT_EQ(ficheiro.Bytes(), caso.BytesDespois);
    EXPECT_EQ(Documento(ficheiro.Ruta()).Texto(), documento.Texto());
}

// The byte order mark is kept on writing. Bytes that are not valid UTF-8, including a lone lead
// byte at the very end, are read as Windows-1252, where each byte is one character ('canci\xC3'
// ends in 'Ã'). CR LF stays in the text, so positions count the \r.
INSTANTIATE_TEST_SUITE_P(Casos, CodificacionDoFicheiro,
                         ::testing::Values(CasoCodificacion{"Utf8",
                                                            "Unha canci\xC3\xB3n\n",
                                                            QString::fromUtf8("Unha canción\n"),
                                                            CodificacionFicheiro::Utf8,
                                                            {5, 12},
                                                            "cantiga",
                                                            "Unha cantiga\n"},
                                           CasoCodificacion{"Utf8ConMarca",
                                                            "\xEF\xBB\xBF\xC3\x81 noite",
                                                            QString::fromUtf8("Á noite"),
                                                            CodificacionFicheiro::Utf8ConBom,
                                                            {2, 7},
                                                            "tarde",
                                                            "\xEF\xBB\xBF\xC3\x81 tarde"},
                                           CasoCodificacion{"Windows1252",
                                                            "Pola ma\xF1\xE1",
                                                            QString::fromUtf8("Pola mañá"),
                                                            CodificacionFicheiro::Windows1252,
                                                            {0, 4},
                                                            QString::fromUtf8("Á"),
                                                            "\xC1 ma\xF1\xE1"},
                                           // A letter at the very end used to be taken
                                           // for the start of an unfinished UTF-8 character.
                                           CasoCodificacion{"Windows1252LetraAoFinal",
                                                            "Xa est\xE1",
                                                            QString::fromUtf8("Xa está"),
                                                            CodificacionFicheiro::Windows1252,
                                                            {0, 2},
                                                            "Non",
                                                            "Non est\xE1"},
                                           CasoCodificacion{"Utf8CortadoNunCaracter",
                                                            "canci\xC3",
                                                            QString::fromUtf8("canciÃ"),
                                                            CodificacionFicheiro::Windows1252,
                                                            {0, 1},
                                                            "C",
                                                            "Canci\xC3"},
                                           CasoCodificacion{
                                               "FinsDeLinhaDeWindows",
                                               "Li\xC3\xB1"
                                               "a un\r\nLi\xC3\xB1"
                                               "a dous\r\n",
                                               QString::fromUtf8("Liña un\r\nLiña dous\r\n"),
                                               CodificacionFicheiro::Utf8,
                                               {5, 7},
                                               "unha",
                                               "Li\xC3\xB1"
                                               "a unha\r\nLi\xC3\xB1"
                                               "a dous\r\n"}),
                         [](const auto& info) { return std::string(info.param.Nome); });

// A fresh file and a Documento open on it for each test.
class DocumentoNoDisco : public ::testing::Test {
  protected:
    DocumentoAberto ficheiro_{"A casa da aldea.\n"};
    Documento documento_{ficheiro_.Ruta()};
};

TEST_F(DocumentoNoDisco, UnCambioEscribeseAoInstantePorUnTemporalQueNonQueda) {
    constexpr QFile::Permissions kPermisos =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    constexpr QFile::Permissions kBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QFile::setPermissions(ficheiro_.Ruta(), kPermisos);
    documento_.Seleccionar({2, 6});
    documento_.Substituir(documento_.Seleccion(), "vivenda");
    EXPECT_EQ(ficheiro_.Bytes(), "A vivenda da aldea.\n");
    EXPECT_EQ(documento_.Seleccion(), (Rango{2, 9}));
    EXPECT_EQ(QFileInfo(ficheiro_.Ruta()).dir().entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_EQ(QFile::permissions(ficheiro_.Ruta()) & kBits, kPermisos);
}

// A read-only file gives 75, and the file, the text and the selection are all unchanged.
TEST_F(DocumentoNoDisco, FicheiroSoDeLecturaDa75EQuedaTodoComoEstaba) {
    QFile::setPermissions(ficheiro_.Ruta(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    documento_.Seleccionar({2, 6});
    EXPECT_EQ(NumeroErro([&] { documento_.Substituir(documento_.Seleccion(), "vivenda"); }), 75);
    EXPECT_EQ(ficheiro_.Bytes(), "A casa da aldea.\n");
    EXPECT_EQ(documento_.Texto(), "A casa da aldea.\n");
    EXPECT_EQ(documento_.Seleccion(), (Rango{2, 6}));
}

// 'Ŀ' has no Windows-1252 byte, so the write gives 5 and nothing changes on disk or in memory.
TEST(DocumentoWindows1252, CaracterQueNonCabeDa5EQuedaTodoComoEstaba) {
    DocumentoAberto ficheiro("Pola ma\xF1\xE1");
    Documento documento(ficheiro.Ruta());
    EXPECT_EQ(NumeroErro([&] { documento.Substituir({0, 4}, QString::fromUtf8("Ŀ")); }), 5);
    EXPECT_EQ(ficheiro.Bytes(), "Pola ma\xF1\xE1");
    EXPECT_EQ(documento.Texto(), QString::fromUtf8("Pola mañá"));
}

// Text in memory changes at once. The inner RematarAccion neither writes nor signals, and the
// outer one writes once and emits Cambiou once.
TEST_F(DocumentoNoDisco, NunhaAccionOsCambiosEscribenseXuntosAoRematar) {
    int avisos = 0;
    QObject::connect(&documento_, &Documento::Cambiou, [&] { ++avisos; });
    documento_.ComezarAccion();
    documento_.Substituir({2, 6}, "vivenda");
    documento_.ComezarAccion();  // nested: the outer one writes
    documento_.Substituir({13, 18}, "vila");
    documento_.RematarAccion();
    documento_.Seleccionar({0, 1});
    EXPECT_EQ(ficheiro_.Bytes(), "A casa da aldea.\n");
    EXPECT_EQ(documento_.Texto(), "A vivenda da vila.\n");
    EXPECT_EQ(avisos, 0);
    documento_.RematarAccion();
    EXPECT_EQ(ficheiro_.Bytes(), "A vivenda da vila.\n");
    EXPECT_EQ(avisos, 1);
}

// On a failed write, RematarAccion restores the text and the selection as they were at
// ComezarAccion (2..6), not as they were just before it (0..1).
TEST_F(DocumentoNoDisco, AccionQueNonSePodeEscribirVolveAoComezoDaAccion) {
    documento_.Seleccionar({2, 6});
    documento_.ComezarAccion();
    documento_.Substituir({2, 6}, "vivenda");
    documento_.Seleccionar({0, 1});
    // The folder refuses the temporary file.
    const QString cartafol = QFileInfo(ficheiro_.Ruta()).absolutePath();
    const QFile::Permissions antes = QFile::permissions(cartafol);
    QFile::setPermissions(cartafol, QFile::ReadOwner | QFile::ExeOwner);
    // A write probe tells whether the folder really refuses files, since some users can write to
    // any folder.
    const bool rexeitado = !QFile(cartafol + "/proba").open(QIODevice::WriteOnly);
    if (rexeitado) {
        EXPECT_EQ(NumeroErro([&] { documento_.RematarAccion(); }), 75);
        EXPECT_EQ(documento_.Texto(), "A casa da aldea.\n");
        EXPECT_EQ(documento_.Seleccion(), (Rango{2, 6}));
    } else {
        documento_.RematarAccion();  // root writes anywhere: nothing to see
    }
    // The folder's permissions are restored before the last check, whichever branch ran.
    QFile::setPermissions(cartafol, antes);
    EXPECT_EQ(ficheiro_.Bytes(), rexeitado ? "A casa da aldea.\n" : "A vivenda da aldea.\n");
}

// Inside an action, a read-only file is refused by Substituir itself, not later at Rematar, and
// the text stays as it was. Rematar then has nothing to write and does not throw.
TEST_F(DocumentoNoDisco, NunhaAccionOFicheiroSoDeLecturaDa75AoInstante) {
    QFile::setPermissions(ficheiro_.Ruta(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    AccionDocumento accion(&documento_);
    EXPECT_EQ(NumeroErro([&] { documento_.Substituir({2, 6}, "vivenda"); }), 75);
    EXPECT_EQ(documento_.Texto(), "A casa da aldea.\n");
    EXPECT_NO_THROW(accion.Rematar());
}

// ComprobarActivo throws 5003 once the file is gone.
TEST_F(DocumentoNoDisco, FicheiroDesaparecidoDa5003) {
    EXPECT_NO_THROW(documento_.ComprobarActivo());
    QFile::remove(ficheiro_.Ruta());
    EXPECT_EQ(NumeroErro([&] { documento_.ComprobarActivo(); }), 5003);
}

// LF, CR LF and a lone CR each become CR LF, and text with no line end after it gets none. An
// empty range gives an empty clipboard string.
TEST(CopiarDocumento, CadaFinDeLiñaPasaACrLf) {
    DocumentoAberto ficheiro(
        "Li\xC3\xB1"
        "a un\nLi\xC3\xB1"
        "a dous\r\nLi\xC3\xB1"
        "a tres\rfin");
    Documento documento(ficheiro.Ruta());
    ServizosProba servizos;
    documento.Copiar({0, static_cast<int>(documento.Texto().size())}, servizos);
    EXPECT_EQ(servizos.Portapapeis, QString::fromUtf8("Liña un\r\nLiña dous\r\nLiña tres\r\nfin"));
    documento.Copiar({3, 3}, servizos);
    EXPECT_EQ(servizos.Portapapeis, QString());
}

}  // namespace
