/*
 * Tests where the system folder and the paths under it come from. With no TOLVEK_SISTEMA the
 * folder sits under XDG_DATA_HOME, and the derived paths must lie inside the folder of the
 * CartafolSistemaProba fixture. Each test that changes an environment variable puts back what it
 * read first.
 */
#include "platform/Sistema.h"
#include "platform/Ventas.h"

#include "CartafolProba.h"

#include <gtest/gtest.h>

namespace {

TEST(CartafolSistema, SenVariableUsaODeXdg) {
    const QByteArray anterior = qgetenv("TOLVEK_SISTEMA");
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    qunsetenv("TOLVEK_SISTEMA");
    qputenv("XDG_DATA_HOME", "/tmp/xdg");
    EXPECT_EQ(Sistema::Cartafol(), "/tmp/xdg/tolvek/sistema");
    // Put back so that later tests in the same process see the variables as before.
    qputenv("XDG_DATA_HOME", xdg);
    qputenv("TOLVEK_SISTEMA", anterior);
}

TEST(CartafolSistema, RutasDentroDoCartafol) {
    CartafolSistemaProba sistema;
    EXPECT_EQ(Sistema::RutaRexistro(), sistema.Ruta("rexistro.reg"));
    EXPECT_EQ(Sistema::RutaLibortcli(), sistema.Ruta("windows/system32/libortcli.so"));
    EXPECT_EQ(Sistema::CartafolModelos(), sistema.Ruta("word/modelos"));
}

TEST(GetWindowsDirectoryA, CeroSenCartafolELonxitudeConEl) {
    CartafolSistemaProba sistema;
    QString buffer;
    // The windows folder does not exist yet, so the call gives 0. Once it is created, the path is
    // written to buffer and its length is returned.
    EXPECT_EQ(GetWindowsDirectoryA(buffer, 256), 0u);
    sistema.CrearCartafol("windows");
    const uint32_t lonxitude = GetWindowsDirectoryA(buffer, 256);
    EXPECT_EQ(buffer, sistema.Ruta("windows"));
    EXPECT_EQ(lonxitude, static_cast<uint32_t>(buffer.size()));
}

}  // namespace
