/*
 * Tests the mapping from drive letters to host folders and the folder and file lists built on it.
 * The fixture builds a tree under a temporary folder and a table with D, C, and an E whose folder
 * is never created. Paths that are malformed or outside the tree must fail with error 76, unknown
 * or unusable drives with 68, and a failing call must leave a list as it was.
 */
#include "platform/Unidades.h"

#include "ErroProba.h"
#include "ImprimirQt.h"
#include "platform/ListasFicheiros.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class UnidadesDeProba : public ::testing::Test {
  protected:
    void SetUp() override {
        // The hidden entries and the names holding a backslash are made so that the lists can be
        // shown to leave them out. C lists only Outro and Termos.
        for (const char* cartafol : {"c/Termos/Sub", "c/Outro", "c/.oculto", "c/con\\barra", "d"}) {
            QDir().mkpath(dir_.filePath(cartafol));
        }
        for (const char* ficheiro : {"c/Termos/b.lqd", "c/Termos/A.LQD", "c/Termos/nota.txt",
                                     "c/Termos/.agochado.lqd", "c/Termos/con\\barra.lqd"}) {
            QFile f(dir_.filePath(ficheiro));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // Each entry is a letter, a host folder and a label. C has an empty label, so Entradas
        // shows its path in brackets instead.
        unidades_.PorTaboa({{'D', dir_.filePath("d"), "Datos"},
                            {'C', dir_.filePath("c"), QString()},
                            {'E', dir_.filePath("sen-medio"), "E"}});
    }
    QString Ruta(const QString& relativa) const { return dir_.filePath(relativa); }

    QTemporaryDir dir_;
    Unidades unidades_;
};

// C, D and E come out in letter order and in lower case, whatever their order in the table.
TEST_F(UnidadesDeProba, EntradasEnOrdeDeLetra) {
    EXPECT_EQ(unidades_.Entradas(),
              QStringList({"c: [" + Ruta("c") + "]", "d: [Datos]", "e: [E]"}));
}

TEST_F(UnidadesDeProba, RutasWindowsARutasDoSistema) {
    // The cases accept either letter case, a drive with no backslash, and a doubled backslash. A
    // parent or current-folder step, a forward slash, a drive-relative or rootless path and an
    // empty string give 76. F, absent from the table, and E, whose folder is missing, give 68.
    const struct {
        QString Windows;
        QString Host;  // relative to the fixture; empty when it fails
        int Erro;
    } casos[] = {
        {"C:\\", "c", 0},
        {"c:\\", "c", 0},
        {"C:", "c", 0},
        {"C:\\Termos\\", "c/Termos", 0},
        {"c:\\Termos\\Sub", "c/Termos/Sub", 0},
        {"C:\\Termos\\\\b.lqd", "c/Termos/b.lqd", 0},
        {"C:\\Termos\\..\\..\\", "", 76},
        {"C:\\.\\Termos", "", 76},
        {"C:\\a/b", "", 76},
        {"C:Termos", "", 76},
        {"\\Termos", "", 76},
        {"", "", 76},
        {"F:\\", "", 68},
        {"E:\\", "", 68},
    };
    for (const auto& c : casos) {
        QString host;
        EXPECT_EQ(NumeroErro([&] { host = unidades_.RutaHost(c.Windows); }), c.Erro)
            << c.Windows.toStdString();
        if (c.Erro == 0) {
            EXPECT_EQ(host, Ruta(c.Host)) << c.Windows.toStdString();
        }
    }
    // CartafolHost also refuses a folder that does not exist and a path that names a file.
    EXPECT_EQ(NumeroErro([&] { unidades_.CartafolHost("C:\\Non\\"); }), 76);
    EXPECT_EQ(NumeroErro([&] { unidades_.CartafolHost("C:\\Termos\\b.lqd"); }), 76);
}

// On the real machine C must map to the root, and the remaining letters must follow on from C with
// no gaps.
TEST(Unidades, NaMaquinaARaizEC) {
    Unidades unidades;
    ASSERT_FALSE(unidades.Lista().empty());
    EXPECT_EQ(unidades.Lista()[0].Letra, QChar('C'));
    EXPECT_EQ(unidades.RutaHost("C:\\"), "/");
    EXPECT_EQ(unidades.RutaHost("C:\\usr\\"), "/usr");
    QChar anterior = 'C';
    for (std::size_t i = 1; i < unidades.Lista().size(); ++i) {
        EXPECT_EQ(unidades.Lista()[i].Letra, QChar(anterior.unicode() + 1));
        anterior = unidades.Lista()[i].Letra;
    }
}

TEST_F(UnidadesDeProba, ListasDeCartafolesEFicheiros) {
    ListaCartafoles cartafoles(unidades_, nullptr);
    ListaFicheiros ficheiros(unidades_, nullptr);
    ficheiros.PorPattern("*.lqd");
    int cambios = 0;
    QObject::connect(&cartafoles, &ListaCartafoles::Change, [&] { ++cambios; });

    // The path is given back with the drive in upper case and without a trailing backslash.
    cartafoles.PorPath("c:\\");
    EXPECT_EQ(cartafoles.Path(), "C:\\");
    EXPECT_EQ(cartafoles.ListCount(), 2);
    EXPECT_EQ(cartafoles.List(0), "C:\\Outro");
    EXPECT_EQ(cartafoles.List(1), "C:\\Termos");
    cartafoles.PorPath("C:\\Termos\\");
    EXPECT_EQ(cartafoles.Path(), "C:\\Termos");
    EXPECT_EQ(cartafoles.List(0), "C:\\Termos\\Sub");
    EXPECT_EQ(cambios, 2);
    // A failing path changes nothing.
    EXPECT_EQ(NumeroErro([&] { cartafoles.PorPath("C:\\Non\\"); }), 76);
    EXPECT_EQ(NumeroErro([&] { cartafoles.PorPath("E:\\"); }), 68);
    EXPECT_EQ(cartafoles.Path(), "C:\\Termos");
    EXPECT_EQ(cambios, 2);

    ficheiros.PorPath("C:\\Termos\\");
    EXPECT_EQ(ficheiros.Path(), "C:\\Termos");
    // Only A.LQD and b.lqd match *.lqd, so the upper-case extension matches too, while the hidden
    // file and the one with a backslash in its name are left out. FileName stays empty until a row
    // is selected.
    ASSERT_EQ(ficheiros.ListCount(), 2);
    EXPECT_EQ(ficheiros.item(0)->text(), "A.LQD");
    EXPECT_EQ(ficheiros.item(1)->text(), "b.lqd");
    EXPECT_EQ(ficheiros.FileName(), "");
    ficheiros.setCurrentRow(1);
    EXPECT_EQ(ficheiros.FileName(), "b.lqd");
    EXPECT_EQ(NumeroErro([&] { ficheiros.PorPath("C:\\Termos\\Non"); }), 76);
    EXPECT_EQ(ficheiros.Path(), "C:\\Termos");
    EXPECT_EQ(ficheiros.ListCount(), 2);
    // Changing the pattern lists the current folder again, where only nota.txt matches.
    ficheiros.PorPattern("*.txt");
    EXPECT_EQ(ficheiros.ListCount(), 1);
}

}  // namespace
