// The installed checker, launched as the start-up benchmark launches it: with
// TOLVEK_MEDIR_ARRANQUE set it says when its dialog is up and closes by itself.
#include "CartafolProba.h"
#include "InstalacionProba.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

TEST(Arranque, AvisaDoDialogoAmosadoEPecha) {
    CartafolSistemaProba sistema;
    const QString instalacion = sistema.Ruta("instalacion");
    const auto [saida, erros] = ExecutarSetup(sistema, instalacion);
    ASSERT_EQ(saida, 0) << erros.toStdString();
    const QString documento = sistema.EscribirFicheiro("documento.txt", "Unha casa branca.\n");

    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("TOLVEK_SISTEMA", sistema.Ruta());
    entorno.insert("TOLVEK_DOCUMENTO", documento);
    entorno.insert("QT_QPA_PLATFORM", "offscreen");
    entorno.insert("TOLVEK_MEDIR_ARRANQUE", "1");
    QProcess tolvek;
    tolvek.setProcessEnvironment(entorno);
    tolvek.start(instalacion + "/tolvek", {"1"});
    ASSERT_TRUE(tolvek.waitForFinished(60000));
    EXPECT_EQ(tolvek.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tolvek.exitCode(), 0);
    EXPECT_EQ(tolvek.readAllStandardOutput(), "amosado\n");

    // Without the setting nothing is written: the program waits for its user.
    entorno.remove("TOLVEK_MEDIR_ARRANQUE");
    QProcess normal;
    normal.setProcessEnvironment(entorno);
    normal.start(instalacion + "/tolvek", {"1"});
    ASSERT_TRUE(normal.waitForStarted(60000));
    EXPECT_FALSE(normal.waitForFinished(1500));
    EXPECT_EQ(normal.readAllStandardOutput(), "");
    normal.kill();
    normal.waitForFinished(60000);
}

}  // namespace
