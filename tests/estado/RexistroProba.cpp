/*
 * Checks LerValorRexistro against a text file in the registry-export layout, written into a
 * per-test host folder as rexistro.reg. Each parameterised case names a root handle, key and value
 * name, and the text expected, with empty text for every miss or malformed entry. Further tests
 * cover five things: error 5 on a zero-length binary value, damaged or absent files that must read
 * as empty, FicheiroRexistro writing values that LerValorRexistro reads back, and the Rexistro
 * handle API refusing write access once the file is read-only. A CartafolSistemaProba must exist
 * before any read, since it provides the folder whose registry file is read.
 */
#include "estado/Rexistro.h"

#include "CartafolProba.h"
#include "platform/ErroExecucion.h"
#include "platform/RexistroWindows.h"
#include "platform/Sistema.h"

#include <gtest/gtest.h>
#include <QFile>

using namespace RexistroWindows;

namespace {

// Subkey without its root. The fixture's section header spells it SOFTWARE, so every hit on this
// key also exercises case-insensitive key matching.
const QString kAppPaths =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Tolvek.exe");

// Besides the well-formed values, this holds three malformed ones (Mal, Mal2, Mal3) that must read
// as absent. A second section holds two long strings on either side of the size limit.
const QByteArray kRexistro = QByteArray(
    "Windows Registry Editor Version 5.00\n"
    "\n"
    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Tolvek.exe]\n"
    "@=\"C:\\\\P\\\\Tolvek.exe\"\n"
    "\"Path\"=\"C:\\\\P\"\n"
    "\"Dez\"=dword:0000000a\n"
    "\"Todos\"=dword:ffffffff\n"
    "\"Comilla\"=\"di \\\"ola\\\"\"\n"
    "\"Acento\"=\"Coruña\"\n"
    "\"Baleiro\"=\"\"\n"
    "\"Binario\"=hex:\n"
    "\"Mal\"=dword:xyz\n"
    "\"Mal2\"=\"sen fin\n"
    "\"Mal3\"=\"escape \\n\"\n"
    "[HKEY_CURRENT_USER\\Software\\Corvane]\n"
    "\"Longo254\"=\"" +
    QByteArray(254, 'x') +
    "\"\n"
    "\"Longo255\"=\"" +
    QByteArray(255, 'x') + "\"\n");

// One read. Descricion only labels a failure, and Raiz may be a value that is no root at all, such
// as 0 or 2, which must give empty text.
struct CasoValor {
    const char* Descricion;
    int32_t Raiz;
    QString Chave;
    QString Nome;
    QString Esperado;
};

class LerValor : public ::testing::TestWithParam<CasoValor> {
  protected:
    // Runs once per case, so every case reads the same contents from a fresh host folder.
    void SetUp() override { sistema_.EscribirFicheiro("rexistro.reg", kRexistro); }
    CartafolSistemaProba sistema_;
};

TEST_P(LerValor, DaOTextoOuBaleiro) {
    const CasoValor& c = GetParam();
    EXPECT_EQ(LerValorRexistro(c.Raiz, c.Chave, c.Nome), c.Esperado) << c.Descricion;
}

// The second section's key, under HKEY_CURRENT_USER, which holds the two long values.
const QString kCorvane = QStringLiteral("Software\\Corvane");

// Length cases: 254 characters plus the terminating zero take 255, so Longo254 reads whole.
// Longo255 would need 256 and reads as empty rather than truncated. The last case shows that a
// prefix of a section's key is not a key of its own.
INSTANTIATE_TEST_SUITE_P(
    Casos, LerValor,
    ::testing::Values(
        CasoValor{"REG_SZ exacto", HKEY_LOCAL_MACHINE, kAppPaths, "", "C:\\P\\Tolvek.exe"},
        CasoValor{"outra capitalizacion", HKEY_LOCAL_MACHINE, kAppPaths.toUpper(), "",
                  "C:\\P\\Tolvek.exe"},
        CasoValor{"valor con nome", HKEY_LOCAL_MACHINE, kAppPaths, "PATH", "C:\\P"},
        CasoValor{"DWORD 10", HKEY_LOCAL_MACHINE, kAppPaths, "Dez", "10"},
        CasoValor{"DWORD con signo", HKEY_LOCAL_MACHINE, kAppPaths, "Todos", "-1"},
        CasoValor{"comillas escapadas", HKEY_LOCAL_MACHINE, kAppPaths, "Comilla", "di \"ola\""},
        CasoValor{"acento", HKEY_LOCAL_MACHINE, kAppPaths, "Acento", "Coruña"},
        CasoValor{"cadea baleira", HKEY_LOCAL_MACHINE, kAppPaths, "Baleiro", ""},
        CasoValor{"hKey 0", 0, kAppPaths, "", ""}, CasoValor{"hKey positivo", 2, kAppPaths, "", ""},
        CasoValor{"alén das sete raices", static_cast<int32_t>(0x80000007u), kAppPaths, "", ""},
        CasoValor{"outra raiz", HKEY_CURRENT_USER, kAppPaths, "", ""},
        CasoValor{"chave inexistente", HKEY_LOCAL_MACHINE, kAppPaths + "X", "", ""},
        CasoValor{"valor inexistente", HKEY_LOCAL_MACHINE, kAppPaths, "Non", ""},
        CasoValor{"254 caracteres caben", HKEY_CURRENT_USER, kCorvane, "Longo254",
                  QString(254, 'x')},
        CasoValor{"255 caracteres mais o cero non caben", HKEY_CURRENT_USER, kCorvane, "Longo255",
                  ""},
        CasoValor{"dword mal formado", HKEY_LOCAL_MACHINE, kAppPaths, "Mal", ""},
        CasoValor{"comilla sen pechar", HKEY_LOCAL_MACHINE, kAppPaths, "Mal2", ""},
        CasoValor{"escape descoñecido", HKEY_LOCAL_MACHINE, kAppPaths, "Mal3", ""},
        CasoValor{"chave pai dunha seccion", HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft", "", ""}));

// A binary value with no bytes ("hex:" with nothing after it) is the one case that throws instead
// of returning empty. FAIL is reached only if no ErroExecucion escapes.
TEST(LerValorRexistro, ValorBinarioDeTamanoCeroDaErro5) {
    CartafolSistemaProba sistema;
    sistema.EscribirFicheiro("rexistro.reg", kRexistro);
    try {
        LerValorRexistro(HKEY_LOCAL_MACHINE, kAppPaths, "Binario");
        FAIL() << "esperaba o erro 5";
    } catch (const ErroExecucion& e) {
        EXPECT_EQ(e.Numero(), 5);
    }
}

struct CasoFicheiro {
    const char* Descricion;
    QByteArray Contido;  // null: no file at all
};

class FicheiroEstragado : public ::testing::TestWithParam<CasoFicheiro> {};

TEST_P(FicheiroEstragado, NonRompeEDaBaleiro) {
    CartafolSistemaProba sistema;
    // QByteArray("") is not null, so the empty case writes a zero-byte file while the absent case
    // writes none.
    if (!GetParam().Contido.isNull()) {
        sistema.EscribirFicheiro("rexistro.reg", GetParam().Contido);
    }
    // Each damaged sample holds at most a default value, so the default is asked for, and each
    // must give empty text without throwing.
    EXPECT_EQ(LerValorRexistro(HKEY_LOCAL_MACHINE, kAppPaths, ""), "") << GetParam().Descricion;
}

// Sized from the literal, whose embedded NUL would stop a C-string length.
constexpr char kLixoBinario[] = "\x00\xff\xfe[[[\x01\n@=\"";
const QByteArray LixoBinario(kLixoBinario, sizeof kLixoBinario - 1);

// Each sample places a well-formed default value where it must be ignored: before any section,
// after a header lacking its ']', or under a root name the reader does not know.
INSTANTIATE_TEST_SUITE_P(
    Casos, FicheiroEstragado,
    ::testing::Values(CasoFicheiro{"sen ficheiro", QByteArray()},
                      CasoFicheiro{"baleiro", QByteArray("")},
                      CasoFicheiro{"lixo binario", LixoBinario},
                      CasoFicheiro{"valor antes de seccion", "@=\"C:\\\\P\\\\Tolvek.exe\"\n"},
                      CasoFicheiro{
                          "seccion sen pechar",
                          "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\App "
                          "Paths\\Tolvek.exe\n@=\"C:\\\\P\\\\Tolvek.exe\"\n"},
                      CasoFicheiro{"raiz descoñecida",
                                   "[HKEY_NADA\\Software\\Microsoft\\Windows\\CurrentVersion\\App "
                                   "Paths\\Tolvek.exe]\n@=\"C:\\\\P\\\\Tolvek.exe\"\n"}));

TEST(FicheiroRexistro, EscribeOQueDespoisSeLe) {
    CartafolSistemaProba sistema;
    FicheiroRexistro ficheiro;
    const QString chave = QStringLiteral("HKEY_LOCAL_MACHINE\\") + kAppPaths;
    ficheiro.PorCadea(chave, "", "/opt/tolvek/Tolvek.exe");
    ficheiro.PorCadea(chave, "Comillas", "a \"b\" \\c");
    ficheiro.PorDword(chave, "N", 0xFFFFFFFE);
    ficheiro.PorCadea(chave, "", "/opt/outro/Tolvek.exe");  // replaces the default value
    ASSERT_TRUE(ficheiro.Gardar(Sistema::RutaRexistro()));

    EXPECT_EQ(LerValorRexistro(HKEY_LOCAL_MACHINE, kAppPaths, ""), "/opt/outro/Tolvek.exe");
    // Asked in lower case to show that value names match without regard to case. The quotes and
    // the backslash must survive the round trip.
    EXPECT_EQ(LerValorRexistro(HKEY_LOCAL_MACHINE, kAppPaths, "comillas"), "a \"b\" \\c");
    EXPECT_EQ(LerValorRexistro(HKEY_LOCAL_MACHINE, kAppPaths, "N"), "-2");
}

// Rexistro works on the file path directly. Closing the same handle twice gives
// ERROR_INVALID_HANDLE the second time.
TEST(RexistroWindows, EscrituraFallaCoFicheiroSoLectura) {
    CartafolSistemaProba sistema;
    const QString ruta = sistema.EscribirFicheiro("rexistro.reg", kRexistro);
    Rexistro rexistro(ruta);
    int32_t chave = 0;
    EXPECT_EQ(rexistro.RegOpenKeyExA(HKEY_LOCAL_MACHINE, kAppPaths, 0, KEY_ALL_ACCESS, &chave),
              ERROR_SUCCESS);
    EXPECT_EQ(rexistro.RegCloseKey(chave), ERROR_SUCCESS);
    EXPECT_EQ(rexistro.RegCloseKey(chave), ERROR_INVALID_HANDLE);

    // Once the file has no write bits, opening with KEY_ALL_ACCESS is refused while KEY_READ still
    // succeeds.
    QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    EXPECT_EQ(rexistro.RegOpenKeyExA(HKEY_LOCAL_MACHINE, kAppPaths, 0, KEY_ALL_ACCESS, &chave),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(rexistro.RegOpenKeyExA(HKEY_LOCAL_MACHINE, kAppPaths, 0, KEY_READ, &chave),
              ERROR_SUCCESS);
}

}  // namespace
