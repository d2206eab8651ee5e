// Attaching to the running word processor, finding its window, and the window.

#include "platform/ErroExecucion.h"
#include "platform/procesador/Escritorio.h"
#include "platform/procesador/ProcesadorEnExecucion.h"

#include "DocumentoAberto.h"
#include "ErroProba.h"
#include "ServizosProba.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <functional>

namespace {

using Clase = ObxProcesador::Clase;

// Two lines of 13 characters each, 26 in all. The selection table below uses that length.
const QByteArray kDocumento = "O can durme.\nA casa cala.\n";

// -- Attaching ----------------------------------------------------------------------

struct CasoClase {
    // Nome names the test case, Clase is the string passed to CrearObxectoProcesador, and Tipo is
    // the kind the object must report.
    const char* Nome;
    QString Clase;
    ObxProcesador::Clase Tipo;
};

class AtoparOProcesador : public ::testing::TestWithParam<CasoClase> {};

// With a document set up and no selection given, the processor opens the document's full text with
// an empty selection at 0.
TEST_P(AtoparOProcesador, ConDocumentoDaOSeuObxecto) {
    DocumentoAberto ficheiro(kDocumento);
    ServizosProba servizos;
    Escritorio escritorio(servizos);
    const ObxProcesador obx = escritorio.CrearObxectoProcesador(GetParam().Clase);
    EXPECT_EQ(obx.Tipo(), GetParam().Tipo);
    ASSERT_NE(escritorio.Procesador(), nullptr);
    EXPECT_EQ(escritorio.Procesador()->documento().Texto(), QString::fromUtf8(kDocumento));
    EXPECT_EQ(escritorio.Procesador()->documento().Seleccion(), (Rango{0, 0}));
}

TEST_P(AtoparOProcesador, SenDocumentoDa429) {
    // The old value and whether it was set are saved, so the loop can change the variable freely
    // and the test can restore it at the end.
    const QByteArray anterior = qgetenv("TOLVEK_DOCUMENTO");
    const bool habia = qEnvironmentVariableIsSet("TOLVEK_DOCUMENTO");
    QTemporaryDir cartafol;
    ServizosProba servizos;
    // Three ways to have no document: the variable unset, the variable naming a missing file, and
    // the variable naming a folder.
    for (const QString& valor : {QString(), cartafol.filePath("non existe.txt"), cartafol.path()}) {
        if (valor.isNull()) {
            qunsetenv("TOLVEK_DOCUMENTO");
        } else {
            qputenv("TOLVEK_DOCUMENTO", valor.toUtf8());
        }
        // A new Escritorio each round, so each round starts with no processor.
        Escritorio escritorio(servizos);
        EXPECT_EQ(NumeroErro([&] { escritorio.CrearObxectoProcesador(GetParam().Clase); }), 429)
            << valor.toStdString();
        // A failed attach also leaves no window under either class name and no processor.
        EXPECT_EQ(escritorio.FindWindowA("OpusApp"), nullptr);
        EXPECT_EQ(escritorio.FindWindowA("WordPerfect.8.32"), nullptr);
        EXPECT_EQ(escritorio.Procesador(), nullptr);
    }
    if (habia) {
        qputenv("TOLVEK_DOCUMENTO", anterior);
    } else {
        qunsetenv("TOLVEK_DOCUMENTO");
    }
}

// The last case shows class names are matched without regard to letter case.
INSTANTIATE_TEST_SUITE_P(
    Clases, AtoparOProcesador,
    ::testing::Values(CasoClase{"Word97", "word.application", Clase::Word97},
                      CasoClase{"Word95", "word.basic", Clase::WordBasic},
                      CasoClase{"Wp8", "wordperfect.perfectscript", Clase::PerfectScript},
                      CasoClase{"SenDistinguirMaiusculas", "Word.Application", Clase::Word97}),
    [](const auto& info) { return std::string(info.param.Nome); });

// A class name outside the three known ones gives 429 even when a document is present.
TEST(AtoparOProcesador, OutraClaseDa429) {
    DocumentoAberto ficheiro(kDocumento);
    ServizosProba servizos;
    Escritorio escritorio(servizos);
    EXPECT_EQ(NumeroErro([&] { escritorio.CrearObxectoProcesador("excel.application"); }), 429);
}

// The second object, of another class, shares the processor found for the first. The "2,5"
// selection is 3 characters long in the WordPerfect view and a normal selection in the Word97
// view.
TEST(AtoparOProcesador, TodosOsObxectosVenDoMesmoProcesador) {
    DocumentoAberto ficheiro(kDocumento, "2,5");
    ServizosProba servizos;
    Escritorio escritorio(servizos);
    const ObxProcesador word97 = escritorio.CrearObxectoProcesador("word.application");
    ProcesadorEnExecucion* procesador = escritorio.Procesador();
    const ObxProcesador wp8 = escritorio.CrearObxectoProcesador("wordperfect.perfectscript");
    EXPECT_EQ(escritorio.Procesador(), procesador);
    EXPECT_EQ(wp8.PerfectScript().EnvSelectedTextSize(), 3);
    EXPECT_EQ(word97.Word97().selection().Type(), wdSelectionNormal);
}

// Removing the file after the first attach does not undo it. A second object is still created and
// the window is still found, and only the later call on the object gives 5003.
TEST(AtoparOProcesador, OFicheiroQueMarchaDespoisDa5003NonAo429) {
    DocumentoAberto ficheiro(kDocumento);
    ServizosProba servizos;
    Escritorio escritorio(servizos);
    escritorio.CrearObxectoProcesador("word.basic");
    QFile::remove(ficheiro.Ruta());
    const ObxProcesador obx = escritorio.CrearObxectoProcesador("word.basic");
    EXPECT_EQ(NumeroErro([&] { obx.WordBasic().ObtenerPosIniSel(); }), 5003);
    EXPECT_NE(escritorio.FindWindowA("OpusApp"), nullptr);
}

// A default object is Nothing, and every dialect view of it gives 91. A real object gives 438 for
// any dialect other than its own. Assigning {} makes it Nothing again.
TEST(ObxProcesador, NothingDa91EOutroDialectoDa438) {
    const ObxProcesador nada;
    EXPECT_EQ(nada.Tipo(), Clase::Nothing);
    EXPECT_EQ(NumeroErro([&] { nada.Word97(); }), 91);
    EXPECT_EQ(NumeroErro([&] { nada.WordBasic(); }), 91);
    EXPECT_EQ(NumeroErro([&] { nada.PerfectScript(); }), 91);

    DocumentoAberto ficheiro(kDocumento);
    ServizosProba servizos;
    Escritorio escritorio(servizos);
    ObxProcesador obx = escritorio.CrearObxectoProcesador("word.basic");
    EXPECT_EQ(NumeroErro([&] { obx.Word97(); }), 438);
    EXPECT_EQ(NumeroErro([&] { obx.PerfectScript(); }), 438);
    EXPECT_EQ(NumeroErro([&] { obx.WordBasic(); }), 0);
    obx = {};
    EXPECT_EQ(NumeroErro([&] { obx.WordBasic(); }), 91);
}

// The object keeps the processor usable after the Escritorio that found it is destroyed. The
// copied text shows the document's LF line ends put on the clipboard as CR LF.
TEST(ObxProcesador, MantenVivoOProcesadorSenOEscritorio) {
    DocumentoAberto ficheiro(kDocumento);
    ServizosProba servizos;
    ObxProcesador obx;
    {
        Escritorio escritorio(servizos);
        obx = escritorio.CrearObxectoProcesador("wordperfect.perfectscript");
    }
    obx.PerfectScript().SelectAll();
    obx.PerfectScript().EditCopy();
    EXPECT_EQ(servizos.Portapapeis, "O can durme.\r\nA casa cala.\r\n");
}

// -- The selection at start ------------------------------------------------------------

struct CasoSeleccionInicial {
    const char* Nome;
    QString Valor;
    std::optional<Rango> Seleccion;  // nothing: refused with 5
};

class SeleccionAoArrancar : public ::testing::TestWithParam<CasoSeleccionInicial> {};

TEST_P(SeleccionAoArrancar, LeseOuRefusase) {
    const CasoSeleccionInicial& caso = GetParam();
    // The length of kDocumento. An end equal to it is accepted, and one past it is not.
    constexpr int kLonxitude = 26;
    if (caso.Seleccion) {
        EXPECT_EQ(SeleccionInicial(caso.Valor, kLonxitude), *caso.Seleccion);
    } else {
        EXPECT_EQ(NumeroErro([&] { SeleccionInicial(caso.Valor, kLonxitude); }), 5);
    }
}

// Accepted values are empty, meaning 0,0, or two non-negative integers joined by one comma with
// optional spaces. The start may not come after the end, and the end may not pass the length.
INSTANTIATE_TEST_SUITE_P(
    Casos, SeleccionAoArrancar,
    ::testing::Values(CasoSeleccionInicial{"Baleira", "", Rango{0, 0}},
                      CasoSeleccionInicial{"UnhaPalabra", "2,5", Rango{2, 5}},
                      CasoSeleccionInicial{"ConEspazos", " 2 , 5 ", Rango{2, 5}},
                      CasoSeleccionInicial{"Cursor", "7,7", Rango{7, 7}},
                      CasoSeleccionInicial{"TodoODocumento", "0,26", Rango{0, 26}},
                      CasoSeleccionInicial{"FinAntesDoInicio", "5,2", std::nullopt},
                      CasoSeleccionInicial{"AlenDoFinal", "2,27", std::nullopt},
                      CasoSeleccionInicial{"UnNumeroSo", "2", std::nullopt},
                      CasoSeleccionInicial{"Negativo", "-1,2", std::nullopt},
                      CasoSeleccionInicial{"PuntoEComa", "2;5", std::nullopt},
                      CasoSeleccionInicial{"Letras", "dous,cinco", std::nullopt},
                      CasoSeleccionInicial{"TresNumeros", "1,2,3", std::nullopt}),
    [](const auto& info) { return std::string(info.param.Nome); });

// A selection given through the document setup becomes the document's starting selection when the
// processor is attached.
TEST(SeleccionAoArrancar, DaVariableDeEntornoAoAtopar) {
    DocumentoAberto ficheiro(kDocumento, "2,5");
    ServizosProba servizos;
    Escritorio escritorio(servizos);
    escritorio.CrearObxectoProcesador("word.application");
    EXPECT_EQ(escritorio.Procesador()->documento().Seleccion(), (Rango{2, 5}));
}

// A malformed selection makes the attach fail with 5, and the error text names the variable. No
// processor is kept.
TEST(SeleccionAoArrancar, MalFormadaImpideAtopar) {
    DocumentoAberto ficheiro(kDocumento, "can");
    ServizosProba servizos;
    Escritorio escritorio(servizos);
    try {
        escritorio.CrearObxectoProcesador("word.application");
        FAIL() << "adiviñou unha selección";
    } catch (const ErroExecucion& erro) {
        EXPECT_EQ(erro.Numero(), 5);
        EXPECT_TRUE(erro.Descricion().contains("TOLVEK_SELECCION"));
    }
    EXPECT_EQ(escritorio.Procesador(), nullptr);
}

// A program or an image is no document: whoever starts the word processor on it,
// through an automation object or its window, is refused with the reason, and
// the file is never touched.
TEST(AtoparOProcesador, UnFicheiroQueNonEDeTextoRefusase) {
    // Bytes that are not text. The explicit length keeps the embedded zero byte in the array.
    const QByteArray programa(
        "\x7f"
        "ELF\0\1casa\n",
        11);
    const struct {
        const char* Como;
        std::function<void(Escritorio&)> Arrancar;
    } casos[] = {
        {"word.application", [](Escritorio& e) { e.CrearObxectoProcesador("word.application"); }},
        {"word.basic", [](Escritorio& e) { e.CrearObxectoProcesador("word.basic"); }},
        {"wordperfect.perfectscript",
         [](Escritorio& e) { e.CrearObxectoProcesador("wordperfect.perfectscript"); }},
        {"OpusApp", [](Escritorio& e) { e.FindWindowA("OpusApp"); }},
    };
    // Each case gets its own file and Escritorio. The three class names and the window lookup must
    // each refuse with 75, name the file in the description, and leave its bytes unchanged.
    for (const auto& c : casos) {
        DocumentoAberto ficheiro(programa);
        ServizosProba servizos;
        Escritorio escritorio(servizos);
        try {
            c.Arrancar(escritorio);
            ADD_FAILURE() << c.Como << ": abriu o programa como documento";
        } catch (const ErroExecucion& erro) {
            EXPECT_EQ(erro.Numero(), 75) << c.Como;
            EXPECT_TRUE(erro.Descricion().contains("non é un documento de texto")) << c.Como;
            EXPECT_TRUE(erro.Descricion().contains(ficheiro.Ruta())) << c.Como;
        }
        EXPECT_EQ(escritorio.Procesador(), nullptr) << c.Como;
        EXPECT_EQ(ficheiro.Bytes(), programa) << c.Como;
    }
}

// -- The window ----------------------------------------------------------------------

TEST(FindWindowA, AtopaAVentaDoProcesadorPolasDuasClases) {
    DocumentoAberto ficheiro(kDocumento);
    ServizosProba servizos;
    Escritorio escritorio(servizos);
    // The window lookup alone attaches the processor, as the later check against its window shows.
    QWidget* venta = escritorio.FindWindowA("OpusApp");
    ASSERT_NE(venta, nullptr);
    EXPECT_EQ(escritorio.FindWindowA("WordPerfect.8.32"), venta);
    // Class names are matched here without regard to letter case too, and an unknown class finds
    // nothing.
    EXPECT_EQ(escritorio.FindWindowA("opusapp"), venta);
    EXPECT_EQ(escritorio.FindWindowA("XLMAIN"), nullptr);
    EXPECT_EQ(venta, &escritorio.Procesador()->Venta());
    EXPECT_EQ(venta->windowTitle(), QFileInfo(ficheiro.Ruta()).fileName());
}

TEST(VentaDocumento, MostraOTextoEMarcaASeleccionTrasCadaCambio) {
    // This document has CR LF line ends of its own.
    DocumentoAberto ficheiro("O can durme.\r\nA casa cala.\r\n", "2,5");
    ServizosProba servizos;
    Escritorio escritorio(servizos);
    const ObxProcesador obx = escritorio.CrearObxectoProcesador("word.application");
    VentaDocumento& venta = escritorio.Procesador()->Venta();
    // A CR LF shows as a blank and a line break, keeping the positions.
    EXPECT_EQ(venta.TextoMostrado(), "O can durme. \nA casa cala. \n");
    EXPECT_EQ(venta.SeleccionMarcada(), (Rango{2, 5}));

    // Finding "casa" as a whole word selects 16 to 20: the first line with its CR LF takes 14
    // characters, and "A " takes 2 more.
    obx.Word97().selection().find().Execute({.findtext = "casa", .MatchWholeWord = true});
    EXPECT_EQ(venta.SeleccionMarcada(), (Rango{16, 20}));
    // Replacing the range's text updates the shown text, and the selection widens to the 7 letters
    // of "vivenda", 16 to 23.
    obx.Word97().selection().Range().Text("vivenda");
    EXPECT_EQ(venta.TextoMostrado(), "O can durme. \nA vivenda cala. \n");
    EXPECT_EQ(venta.SeleccionMarcada(), (Rango{16, 23}));
    // Collapsing to the start leaves an empty selection at 16.
    obx.Word97().selection().Collapse(wdCollapseStart);
    EXPECT_EQ(venta.SeleccionMarcada(), (Rango{16, 16}));
}

// SetParent makes the dialog a child window of the processor's window and returns nullptr. When
// the processor goes away at the end of the block, the dialog is left without a parent instead of
// being deleted with it.
TEST(SetParent, FaiODialogoFilloEDevolveoAoPecharseOProcesador) {
    QDialog dialogo;
    QPointer<QDialog> vixia(&dialogo);
    {
        DocumentoAberto ficheiro(kDocumento);
        ServizosProba servizos;
        Escritorio escritorio(servizos);
        QWidget* venta = escritorio.FindWindowA("WordPerfect.8.32");
        EXPECT_EQ(SetParent(&dialogo, venta), nullptr);
        EXPECT_EQ(dialogo.parentWidget(), venta);
        EXPECT_TRUE(dialogo.isWindow());
    }
    // The QPointer would be null had the dialog been deleted along with its parent.
    ASSERT_FALSE(vixia.isNull());
    EXPECT_EQ(dialogo.parentWidget(), nullptr);
    // nullptr for both arguments is accepted and returns nullptr.
    EXPECT_EQ(SetParent(nullptr, nullptr), nullptr);
}

}  // namespace
