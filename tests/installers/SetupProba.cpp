// scripts/setup over a fresh host folder: ostravin leaves the toolbar in
// Normal.dot and rdw.ovk naming the install folder, and the checker starts there.
#include "CartafolProba.h"
#include "DocumentoAberto.h"
#include "ServizosProba.h"
#include "checking/Form1.h"
#include "checking/Programa.h"
#include "platform/procesador/AplicacionWord.h"
#include "platform/procesador/Escritorio.h"

#include <gtest/gtest.h>
#include <QProcess>

namespace {

TEST(Setup, DeixaABarraERdwEOCorrectorArrancaDesdeAInstalacion) {
    CartafolSistemaProba sistema;
    const QString instalacion = sistema.Ruta("Arquivos de programa/Tolvek");
    QProcess setup;
    setup.start("bash", {RutaFonte("scripts/setup"), "--build", RutaBuild(""), "--sistema",
                         sistema.Ruta(), "--instalacion", instalacion});
    ASSERT_TRUE(setup.waitForFinished(120000));
    ASSERT_EQ(setup.exitCode(), 0) << setup.readAllStandardError().toStdString();

    EXPECT_EQ(LerFicheiro(instalacion + "/rdw.ovk"), '"' + instalacion.toUtf8() + "\"\r\n");
    const ModeloWord normal = ModeloWord::Ler(sistema.Ruta("word/modelos/Normal.dot"));
    ASSERT_EQ(normal.CommandBars.size(), 1);
    EXPECT_EQ(normal.CommandBars[0].Name, "Corvane Tolvek");
    ASSERT_EQ(normal.CommandBars[0].Controls.size(), 2);
    EXPECT_EQ(normal.CommandBars[0].Controls[0].OnAction, "ExecutarTolvek");
    EXPECT_TRUE(normal.ProjectItems.contains("MisMacros"));

    DocumentoAberto documento("Unha casa branca.");
    ServizosProba servizos;
    Escritorio escritorio(servizos);
    Programa p;
    p.Servizo = &servizos;
    Form1 form(p, escritorio);
    EXPECT_TRUE(form.Form1_Initialize() && form.Form1_Load("1"));
    EXPECT_TRUE(servizos.Mensaxes.isEmpty())
        << (servizos.Mensaxes.isEmpty() ? "" : servizos.Mensaxes[0].Texto.toStdString());
    EXPECT_EQ(p.Rutas[1], instalacion);
    form.Form1_Unload();
}

}  // namespace
