// scripts/setup over a fresh host folder: ostravin leaves the toolbar in
// Normal.dot and rdw.ovk naming the install folder, and the checker starts there.
#include "CartafolProba.h"
#include "DocumentoAberto.h"
#include "InstalacionProba.h"
#include "ServizosProba.h"
#include "checking/Form1.h"
#include "estado/Programa.h"
#include "platform/dao/Contrasinal.h"
#include "platform/dao/Dao.h"
#include "platform/procesador/AplicacionWord.h"
#include "platform/procesador/Escritorio.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

TEST(Setup, DeixaABarraERdwEOCorrectorArrancaDesdeAInstalacion) {
    CartafolSistemaProba sistema;
    const QString instalacion = sistema.Ruta("Arquivos de programa/Tolvek");
    // Returns the exit code and the error text; the error text is printed when the setup fails.
    const auto [saida, erros] = ExecutarSetup(sistema, instalacion);
    ASSERT_EQ(saida, 0) << erros.toStdString();

    // rdw.ovk holds the install path in double quotes followed by CRLF.
    EXPECT_EQ(LerFicheiro(instalacion + "/rdw.ovk"), '"' + instalacion.toUtf8() + "\"\r\n");
    const ModeloWord normal = ModeloWord::Ler(sistema.Ruta("word/modelos/Normal.dot"));
    // The fresh template holds exactly one bar, the checker's, with two controls.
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
    // Loading the checker with a document open must succeed without any message.
    EXPECT_TRUE(form.Form1_Initialize() && form.Form1_Load("1"));
    EXPECT_TRUE(servizos.Mensaxes.isEmpty())
        << (servizos.Mensaxes.isEmpty() ? "" : servizos.Mensaxes[0].Texto.toStdString());
    // The checker finds the install folder without a trailing slash, unlike Pelmora's
    // RutasInstalador[1].
    EXPECT_EQ(p.Rutas[1], instalacion);
    form.Form1_Unload();
}

// The words of the installed user dictionary.
QStringList PalabrasDoUsuario(const QString& instalacion) {
    // The password is read from the install's configuration, so it also shows whether that setting
    // still opens the installed file.
    auto base = dao::OpenDatabase(instalacion + "/volga.lqd", false, true,
                                  ";pwd=" + LerContrasinalConf(instalacion));
    auto taboa = base->OpenRecordset("diccionario secundario", dao::dbOpenTable);
    QStringList palabras;
    // Walks the table from the first record to EOF, collecting each term.
    for (; !taboa->EOF_(); taboa->MoveNext()) {
        palabras << taboa->Fields("termo").Value().Texto();
    }
    return palabras;
}

// A word that the user adds through the checking dialog survives a setup that
// rebuilds the data from a newer source; a password setting that cannot open
// the installed file stops the setup with nothing changed.
TEST(Setup, ConservaAsPalabrasDoUsuarioERexeitaOutroContrasinal) {
    CartafolSistemaProba sistema;
    const QString instalacion = sistema.Ruta("instalacion");
    auto [codigo, erros] = ExecutarSetup(sistema, instalacion);
    ASSERT_EQ(codigo, 0) << erros.toStdString();
    {
        DocumentoAberto documento("Unha cassa branca.");
        ServizosProba servizos;
        servizos.EleccionMenu = "Mnu1";
        Escritorio escritorio(servizos);
        Programa p;
        p.Servizo = &servizos;
        Form1 form(p, escritorio);
        ASSERT_TRUE(form.Form1_Initialize() && form.Form1_Load("1"));
        // Starting the check stops at the misspelled "cassa", which is then added to the user's
        // dictionary.
        QTest::mousePress(form.Bot1Comenzar, Qt::LeftButton);
        ASSERT_EQ(form.Text1PActual->text(), "cassa");
        form.Bot1Engadir->click();
        form.Form1_Unload();
    }
    ASSERT_EQ(PalabrasDoUsuario(instalacion), QStringList{"cassa"});

    // The source is newer than the installed file, as after a pull.
    const QString volga = instalacion + "/volga.lqd";
    QFile ficheiro(volga);
    ASSERT_TRUE(ficheiro.open(QIODevice::ReadWrite));
    // Sets the installed file's modification time back to a fixed older time, so the source counts
    // as newer and the setup rebuilds the file.
    ASSERT_TRUE(ficheiro.setFileTime(QDateTime::fromSecsSinceEpoch(946684800),
                                     QFileDevice::FileModificationTime));
    ficheiro.close();
    std::tie(codigo, erros) = ExecutarSetup(sistema, instalacion);
    ASSERT_EQ(codigo, 0) << erros.toStdString();
    // The file was rewritten, and the user's word survived the rebuild.
    EXPECT_GT(QFileInfo(volga).lastModified(), QDateTime::fromSecsSinceEpoch(946684800));
    EXPECT_EQ(PalabrasDoUsuario(instalacion), QStringList{"cassa"});

    const QByteArray antes = LerFicheiro(volga);
    const QByteArray confAntes = LerFicheiro(instalacion + "/tolvek.conf");
    // A different password makes the setup fail, naming the file and saying nothing changed,
    // without echoing the password; the data, the configuration and the word all stay as they
    // were.
    std::tie(codigo, erros) = ExecutarSetup(sistema, instalacion, "outro-contrasinal");
    EXPECT_NE(codigo, 0);
    EXPECT_TRUE(erros.contains("non abre " + volga)) << erros.toStdString();
    EXPECT_TRUE(erros.contains("non se cambiou nada")) << erros.toStdString();
    EXPECT_FALSE(erros.contains("outro-contrasinal"));
    EXPECT_EQ(LerFicheiro(volga), antes);
    EXPECT_EQ(LerFicheiro(instalacion + "/tolvek.conf"), confAntes);
    EXPECT_EQ(PalabrasDoUsuario(instalacion), QStringList{"cassa"});
}

}  // namespace
