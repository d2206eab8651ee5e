// The checker's calls to the three word processors, each on a real document: what
// lands on the clipboard, where the selection ends, the text in the model and on
// disk, and the log of calls.

#include "platform/ErroExecucion.h"
#include "platform/procesador/Escritorio.h"
#include "platform/procesador/ProcesadorEnExecucion.h"

#include "DocumentoAberto.h"
#include "ErroProba.h"
#include "ServizosProba.h"

#include <gtest/gtest.h>
#include <QFile>
#include <functional>
#include <optional>

namespace {

using Clase = ObxProcesador::Clase;

// clang-format off
const QByteArray kDocumento = "Na aldea hai unha casa.\nA casa ten un casal de pombas.\n";
//                             0  3     9   13   18  23 2426  31  35 38    44 47    53 55
// clang-format on
const QString kTodo =
    QStringLiteral("Na aldea hai unha casa.\r\nA casa ten un casal de pombas.\r\n");
// Each test seeds the clipboard with this text before any facade call, so the clipboard still
// holding it afterwards means the call copied nothing.
const QString kSenPortapapeis = QStringLiteral("(o que o usuario copiara)");

// Formats a selection as "start,end", for example {18, 22} becomes "18,22". The result is handed
// to DocumentoAberto together with the document text.
QByteArray ComoVariable(Rango seleccion) {
    return QByteArray::number(seleccion.Inicio) + ',' + QByteArray::number(seleccion.Fin);
}

// Maps each dialect to the class name the checker asks the desktop to create. Clase::Nothing
// breaks out of the switch and yields an empty QString.
QString NomeDaClase(Clase clase) {
    switch (clase) {
        case Clase::Word97:
            return QStringLiteral("word.application");
        case Clase::WordBasic:
            return QStringLiteral("word.basic");
        case Clase::PerfectScript:
            return QStringLiteral("wordperfect.perfectscript");
        case Clase::Nothing:
            break;
    }
    return {};
}

// A word processor running with a document, attached as the checker attaches.
class ProcesadorConDocumento {
  public:
    // The file is opened with the text and selection first. The clipboard is seeded next. The
    // processor object is created last, so the object attaches to a document that already exists
    // on disk.
    ProcesadorConDocumento(const QByteArray& texto, Rango seleccion, Clase clase)
        : ficheiro(texto, ComoVariable(seleccion)) {
        servizos.Portapapeis = kSenPortapapeis;
        // The object is created the way the checker creates it, by class name. obx.Tipo()
        // therefore reflects the dialect chosen through NomeDaClase.
        obx = escritorio.CrearObxectoProcesador(NomeDaClase(clase));
    }

    // Reaches the model through the running processor, not through obx. Tests can then check
    // selection and text independently of the facade that changed them.
    Documento& documento() { return escritorio.Procesador()->documento(); }
    // Returns the call log of whichever facade obx holds. The log grows with every facade call,
    // including queries and calls that fail.
    const QStringList& Chamadas() const {
        switch (obx.Tipo()) {
            case Clase::Word97:
                return obx.Word97().Chamadas();
            case Clase::WordBasic:
                return obx.WordBasic().Chamadas();
            // Any type other than Word97 or WordBasic reads the PerfectScript log, including
            // Clase::Nothing.
            default:
                return obx.PerfectScript().Chamadas();
        }
    }

    // Members are constructed in declaration order. The file exists before servizos. servizos
    // exists before escritorio, which takes it by argument, so reordering these fields would hand
    // the desktop an unbuilt object.
    DocumentoAberto ficheiro;
    ServizosProba servizos;
    Escritorio escritorio{servizos};
    ObxProcesador obx;
};

using Accion = std::function<void(const ObxProcesador&)>;

// Changing w to s once from the selection, as the checker does with Word 97.
bool CambiarUnhaVez(FindWord97& find, const QString& w, const QString& s) {
    // Sets every find option one call at a time, and each setter adds its own line to the log. The
    // Word97CambiarUnhaVez row therefore expects nine entries, the last being Execute.
    find.ClearFormatting();
    find.Text(w);
    find.Forward(true);
    find.wrap(wdFindContinue);
    find.MatchCase(false);
    find.MatchWholeWord(true);
    find.Replacement().ClearFormatting();
    find.Replacement().Text(s);
    // wdReplaceOne replaces only the first match after the selection, wrapping to the start when
    // none follows. The return value is whether anything was found. For example, from {24, 25} the
    // "casa" at 26 becomes "vivenda", and the selection ends on it as {26, 33}.
    return find.Execute({.Replace = wdReplaceOne, .Format = true});
}

// Whole-word, case-sensitive search for "casa" with all five named arguments set. The WordBasic
// log lists every supplied argument in this order, as kChamadaBuscarCasaWord95 shows.
const ArgumentosEdiciónBuscar kBuscarCasaWord95{.Buscar = "casa",
                                                .Direcciones = 0,
                                                .CoincidirMayúsMinús = 1,
                                                .PalabraCompleta = 1,
                                                .Formato = 0};
const QString kChamadaBuscarCasaWord95 =
    QStringLiteral(R"(EdiciónBuscar Buscar:="casa", Direcciones:=0, )"
                   R"(CoincidirMayúsMinús:=1, PalabraCompleta:=1, Formato:=0)");

// Copies from the start of the word at the cursor to the end of the document. Traced from 26, the
// start of "casa": one character left reaches 25, one word left reaches 24 ("A"), and the copy
// covers 24..55. Traced from 28, mid-word: the steps reach 27, then 26, and the copy starts at 26.
void CopiarDesdeOCursorWord95(const ObxProcesador& p) {
    p.WordBasic().carácterizquierda(1, 0);
    p.WordBasic().palabraizquierda(1, 0);
    p.WordBasic().findedocumento(1);
    p.WordBasic().edicióncopiar();
    // After the copy, carácterizquierda collapses the extended selection to its start. The cursor
    // therefore ends where the copy began (24 or 26 in the two rows), not back at the original
    // position.
    p.WordBasic().carácterizquierda();
}
const QStringList kChamadasCopiarDesdeOCursorWord95 = {"carácterizquierda 1, 0",
                                                       "palabraizquierda 1, 0", "findedocumento 1",
                                                       "edicióncopiar", "carácterizquierda"};

// One row per action the checker performs. Each row gives the dialect and the selection before,
// the action itself, and the clipboard, selection, text and log expected afterwards.
struct Fila {
    const char* Nome;
    Clase Dialecto;
    // Offsets count characters of the model text, with each line ending as a single "\n".
    Rango Antes;
    Accion Facer;
    QString Portapapeis;  // kSenPortapapeis: nothing was copied
    Rango Despois;
    QByteArray Texto;  // the document after, in the model and on disk
    QStringList Chamadas;
};

// Parameterised over kFilas. Each row runs on a fresh copy of kDocumento.
class ChamadasDoCorrector : public ::testing::TestWithParam<Fila> {};

// Checks five outcomes of one action. The clipboard receives "\r\n" line endings, while model and
// file keep "\n". The Texto comparison therefore checks both the model (decoded from UTF-8) and
// the raw file bytes against the same expected text.
TEST_P(ChamadasDoCorrector, FanOQueOCorrectorAgarda) {
    const Fila& fila = GetParam();
    ProcesadorConDocumento procesador(kDocumento, fila.Antes, fila.Dialecto);
    fila.Facer(procesador.obx);
    EXPECT_EQ(procesador.servizos.Portapapeis, fila.Portapapeis);
    EXPECT_EQ(procesador.documento().Seleccion(), fila.Despois);
    EXPECT_EQ(procesador.documento().Texto(), QString::fromUtf8(fila.Texto));
    EXPECT_EQ(procesador.ficheiro.Bytes(), fila.Texto);
    EXPECT_EQ(procesador.Chamadas(), fila.Chamadas);
}

// clang-format off
const Fila kFilas[] = {
    // Word 97 and later
    {"Word97CopiarDocumento", Clase::Word97, {13, 17},
     [](const ObxProcesador& p) {
         // Copies the whole text without moving the selection. HomeKey then puts the cursor at {0,
         // 0} whatever was selected before ({13, 17} here).
         p.Word97().ActiveDocument().Range().Copy();
         // The log writes enum arguments as their numbers, so HomeKey(wdStory) appears as
         // "Unit:=6".
         p.Word97().selection().HomeKey(wdStory);
     },
     kTodo, {0, 0}, kDocumento,
     {"ActiveDocument.Range.Copy", "selection.HomeKey Unit:=6"}},
    {"Word97CopiarSeleccion", Clase::Word97, {18, 30},
     [](const ObxProcesador& p) { p.Word97().selection().Copy(); },
     "casa.\r\nA casa", {18, 30}, kDocumento,
     {"selection.Copy"}},
    {"Word97CopiarDesdeOCursor", Clase::Word97, {26, 26},
     [](const ObxProcesador& p) {
         // Extends only the end of the selection to the end of the document. From the cursor at
         // 26, the copy is 26..55, shown with "\r\n" on the clipboard.
         p.Word97().selection().MoveEnd(wdStory);
         p.Word97().selection().Copy();
         // Collapsing to the start returns to {26, 26}, so the cursor ends exactly where it began.
         p.Word97().selection().Collapse(wdCollapseStart);
     },
     "casa ten un casal de pombas.\r\n", {26, 26}, kDocumento,
     {"selection.MoveEnd Unit:=6", "selection.Copy", "selection.Collapse Direction:=1"}},
    {"Word97SeleccionarPalabra", Clase::Word97, {0, 0},
     [](const ObxProcesador& p) {
         // Starting at {0, 0}, the first whole-word "casa" is at 18..22. The clipboard is
         // untouched. The next rows show that Range.Text leaves the new text selected ({18, 25}),
         // that Collapse from {38, 43} gives {38, 38}, and that HomeKey gives {0, 0}.
         p.Word97().selection().find().Execute(
             {.findtext = "casa", .MatchWholeWord = true, .wrap = wdFindContinue});
     },
     kSenPortapapeis, {18, 22}, kDocumento,
     {R"(selection.find.Execute findtext:="casa", MatchWholeWord:=True, wrap:=1)"}},
    {"Word97Substituir", Clase::Word97, {18, 22},
     [](const ObxProcesador& p) { p.Word97().selection().Range().Text("vivenda"); },
     kSenPortapapeis, {18, 25}, "Na aldea hai unha vivenda.\nA casa ten un casal de pombas.\n",
     {R"(selection.Range.Text = "vivenda")"}},
    {"Word97CambiarUnhaVez", Clase::Word97, {24, 25},
     [](const ObxProcesador& p) { CambiarUnhaVez(p.Word97().selection().find(), "casa", "vivenda"); },
     kSenPortapapeis, {26, 33}, "Na aldea hai unha casa.\nA vivenda ten un casal de pombas.\n",
     {"selection.find.ClearFormatting", R"(selection.find.Text = "casa")",
      "selection.find.Forward = True", "selection.find.wrap = 1",
      "selection.find.MatchCase = False", "selection.find.MatchWholeWord = True",
      "selection.find.Replacement.ClearFormatting",
      R"(selection.find.Replacement.Text = "vivenda")",
      "selection.find.Execute Replace:=1, Format:=True"}},
    {"Word97FinDoTexto", Clase::Word97, {38, 43},
     [](const ObxProcesador& p) { p.Word97().selection().HomeKey(wdStory); },
     kSenPortapapeis, {0, 0}, kDocumento,
     {"selection.HomeKey Unit:=6"}},
    {"Word97Deter", Clase::Word97, {38, 43},
     [](const ObxProcesador& p) { p.Word97().selection().Collapse(wdCollapseStart); },
     kSenPortapapeis, {38, 38}, kDocumento,
     {"selection.Collapse Direction:=1"}},

    // Word 95
    {"Word95CopiarDocumento", Clase::WordBasic, {13, 17},
     [](const ObxProcesador& p) {
         // principiodedocumento(0) moves the cursor to 0. findedocumento(1) then extends the
         // selection to 55. The final carácterizquierda collapses it back to {0, 0} after the
         // copy.
         p.WordBasic().principiodedocumento(0);
         p.WordBasic().findedocumento(1);
         p.WordBasic().edicióncopiar();
         p.WordBasic().carácterizquierda();
     },
     kTodo, {0, 0}, kDocumento,
     {"principiodedocumento 0", "findedocumento 1", "edicióncopiar", "carácterizquierda"}},
    {"Word95CopiarSeleccion", Clase::WordBasic, {18, 30},
     [](const ObxProcesador& p) {
         // Word 97's Copy leaves {18, 30} selected. Here the carácterizquierda after the copy
         // collapses the selection to its start, {18, 18}.
         p.WordBasic().edicióncopiar();
         p.WordBasic().carácterizquierda();
     },
     "casa.\r\nA casa", {18, 18}, kDocumento,
     {"edicióncopiar", "carácterizquierda"}},
    {"Word95CopiarDesdeOCursorAoComezoDunhaPalabra", Clase::WordBasic, {26, 26},
     CopiarDesdeOCursorWord95,
     "A casa ten un casal de pombas.\r\n", {24, 24}, kDocumento,
     kChamadasCopiarDesdeOCursorWord95},
    {"Word95CopiarDesdeOCursorNoMedioDunhaPalabra", Clase::WordBasic, {28, 28},
     CopiarDesdeOCursorWord95,
     "casa ten un casal de pombas.\r\n", {26, 26}, kDocumento,
     kChamadasCopiarDesdeOCursorWord95},
    {"Word95PrimeiraBusca", Clase::WordBasic, {0, 0},
     [](const ObxProcesador& p) {
         // From {0, 0}, the search selects the first whole-word "casa", {18, 22}.
         p.WordBasic().EdiciónBuscar(kBuscarCasaWord95);
     },
     kSenPortapapeis, {18, 22}, kDocumento,
     {kChamadaBuscarCasaWord95}},
    {"Word95BuscaTrasUnhaParada", Clase::WordBasic, {18, 22},
     [](const ObxProcesador& p) {
         // From the stop at {18, 22}, moving one character right only collapses the selection to
         // 22. The search then starts there and selects the next "casa", {26, 30}. The other Word
         // 95 rows follow the same pattern: insertar over {18, 22} leaves the cursor after
         // "vivenda" at 25, and palabraizquierda from {47, 53} only collapses to 47.
         p.WordBasic().carácterderecha(1, 0);
         p.WordBasic().EdiciónBuscar(kBuscarCasaWord95);
     },
     kSenPortapapeis, {26, 30}, kDocumento,
     {"carácterderecha 1, 0", kChamadaBuscarCasaWord95}},
    {"Word95Substituir", Clase::WordBasic, {18, 22},
     [](const ObxProcesador& p) { p.WordBasic().insertar("vivenda"); },
     kSenPortapapeis, {25, 25}, "Na aldea hai unha vivenda.\nA casa ten un casal de pombas.\n",
     {R"(insertar "vivenda")"}},
    {"Word95FinDoTexto", Clase::WordBasic, {47, 53},
     [](const ObxProcesador& p) { p.WordBasic().palabraizquierda(1, 0); },
     kSenPortapapeis, {47, 47}, kDocumento,
     {"palabraizquierda 1, 0"}},
    {"Word95DeterSenSeleccion", Clase::WordBasic, {25, 25},
     [](const ObxProcesador& p) { p.WordBasic().palabraizquierda(1, 0); },
     kSenPortapapeis, {24, 24}, kDocumento,
     {"palabraizquierda 1, 0"}},

    // WordPerfect 8
    {"Wp8CopiarDocumento", Clase::PerfectScript, {13, 17},
     [](const ObxProcesador& p) {
         // Begins with quit as well as ending with it. SelectAll, EditCopy and posdoctop copy
         // everything and leave the cursor at {0, 0}. The SelectMode and SearchInSelection calls
         // then turn off select mode and search-in-selection before the final quit.
         p.PerfectScript().quit();
         p.PerfectScript().SelectAll();
         p.PerfectScript().EditCopy();
         p.PerfectScript().posdoctop();
         p.PerfectScript().SelectMode(0);
         p.PerfectScript().SearchInSelection(0);
         p.PerfectScript().quit();
     },
     kTodo, {0, 0}, kDocumento,
     {"quit", "SelectAll", "EditCopy", "posdoctop", "SelectMode 0", "SearchInSelection 0",
      "quit"}},
    {"Wp8CopiarSeleccion", Clase::PerfectScript, {18, 30},
     [](const ObxProcesador& p) {
         // EditCopy copies the block {18, 30} as "casa.\r\nA casa". posselecttop then collapses
         // the selection to the block's top, {18, 18}.
         p.PerfectScript().EditCopy();
         // Switching search-in-selection on here does not change the outcome checked by this row.
         // ABuscaNaSeleccionQuedaNoBloqueESegueOTexto shows what it does to later searches.
         p.PerfectScript().SearchInSelection(1);
         p.PerfectScript().posselecttop();
         p.PerfectScript().quit();
     },
     "casa.\r\nA casa", {18, 18}, kDocumento,
     {"EditCopy", "SearchInSelection 1", "posselecttop", "quit"}},
    {"Wp8CopiarDesdeOCursor", Clase::PerfectScript, {26, 26},
     [](const ObxProcesador& p) {
         // Extends the selection from the cursor at 26 to the end of the document, so EditCopy
         // takes 26..55. PosBlockBeg then returns to the block start, {26, 26}.
         p.PerfectScript().SelectDocBottom();
         p.PerfectScript().EditCopy();
         p.PerfectScript().PosBlockBeg();
         p.PerfectScript().quit();
     },
     "casa ten un casal de pombas.\r\n", {26, 26}, kDocumento,
     {"SelectDocBottom", "EditCopy", "PosBlockBeg", "quit"}},
    {"Wp8SeleccionarPalabra", Clase::PerfectScript, {0, 0},
     [](const ObxProcesador& p) {
         // The search options are set by separate calls before SearchNext runs, and each one is
         // logged.
         p.PerfectScript().SearchString("casa");
         p.PerfectScript().SearchCaseSensitive(1);
         p.PerfectScript().SearchFindWholeWordsOnly(1);
         // From {0, 0}, case-sensitive whole-word search selects {18, 22}.
         p.PerfectScript().SearchNext(0);
         p.PerfectScript().quit();
     },
     kSenPortapapeis, {18, 22}, kDocumento,
     {R"(SearchString "casa")", "SearchCaseSensitive 1", "SearchFindWholeWordsOnly 1",
      "SearchNext 0", "quit"}},
    {"Wp8Substituir", Clase::PerfectScript, {18, 22},
     [](const ObxProcesador& p) {
         // Typing over the selected "casa" at {18, 22} leaves the cursor after the new text, at
         // {25, 25}, and writes the change to disk.
         p.PerfectScript().Type("vivenda");
         p.PerfectScript().quit();
     },
     kSenPortapapeis, {25, 25}, "Na aldea hai unha vivenda.\nA casa ten un casal de pombas.\n",
     {R"(Type "vivenda")", "quit"}},
    {"Wp8FinDoTexto", Clase::PerfectScript, {38, 43},
     [](const ObxProcesador& p) {
         // posdoctop from {38, 43} leaves {0, 0}. PosBlockBeg in the next row leaves the block
         // start, {38, 38}.
         p.PerfectScript().posdoctop();
         p.PerfectScript().quit();
     },
     kSenPortapapeis, {0, 0}, kDocumento,
     {"posdoctop", "quit"}},
    {"Wp8Deter", Clase::PerfectScript, {38, 43},
     [](const ObxProcesador& p) {
         p.PerfectScript().PosBlockBeg();
         p.PerfectScript().quit();
     },
     kSenPortapapeis, {38, 38}, kDocumento,
     {"PosBlockBeg", "quit"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Filas, ChamadasDoCorrector, ::testing::ValuesIn(kFilas),
                         [](const auto& info) { return std::string(info.param.Nome); });

// -- Nothing selected ------------------------------------------------------------

struct CasoSeleccion {
    // Test-name suffix; it must be usable as a gtest parameter name.
    const char* Nome;
    Rango Seleccion;
    // Whether the selection is empty, that is, whether Inicio equals Fin.
    bool NadaSeleccionado;
};

class NadaSeleccionado : public ::testing::TestWithParam<CasoSeleccion> {};

// Runs the same selection through all three dialects. Each dialect gets its own processor on a
// fresh document inside its own scope.
TEST_P(NadaSeleccionado, CadaProcesadorResponde) {
    const CasoSeleccion& caso = GetParam();
    {
        ProcesadorConDocumento word97(kDocumento, caso.Seleccion, Clase::Word97);
        // Word 97 answers with a type: wdSelectionIP for a bare cursor and wdSelectionNormal for
        // any non-empty range.
        const WdSelectionType tipo = word97.obx.Word97().selection().Type();
        EXPECT_EQ(tipo, caso.NadaSeleccionado ? wdSelectionIP : wdSelectionNormal);
    }
    {
        // Word 95 has no emptiness query. The checker compares the start and end positions, which
        // must equal the range given.
        ProcesadorConDocumento word95(kDocumento, caso.Seleccion, Clase::WordBasic);
        EXPECT_EQ(word95.obx.WordBasic().ObtenerPosIniSel(), caso.Seleccion.Inicio);
        EXPECT_EQ(word95.obx.WordBasic().ObtenerPosFinalSel(), caso.Seleccion.Fin);
    }
    {
        ProcesadorConDocumento wp8(kDocumento, caso.Seleccion, Clase::PerfectScript);
        // WordPerfect reports the selected length. For example, {18, 22} gives 4, and every bare
        // cursor gives 0.
        EXPECT_EQ(wp8.obx.PerfectScript().EnvSelectedTextSize(), caso.Seleccion.Lonxitude());
        wp8.obx.PerfectScript().quit();
        // The size query and quit are each logged once, and neither moves the selection.
        EXPECT_EQ(wp8.Chamadas(), (QStringList{"EnvSelectedTextSize", "quit"}));
        EXPECT_EQ(wp8.documento().Seleccion(), caso.Seleccion);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, NadaSeleccionado,
                         ::testing::Values(CasoSeleccion{"CursorAoComezo", {0, 0}, true},
                                           CasoSeleccion{"CursorNoMedio", {26, 26}, true},
                                           CasoSeleccion{"CursorAoFinal", {55, 55}, true},
                                           CasoSeleccion{"UnhaPalabra", {18, 22}, false},
                                           CasoSeleccion{"TodoODocumento", {0, 55}, false}),
                         [](const auto& info) { return std::string(info.param.Nome); });

// -- What the drivers rely on ---------------------------------------------------

TEST(BuscaWord97, ASegundaParadaNaMesmaPalabraSeleccionaASegundaVez) {
    // In "A casa e a casa." the two matches are at 2..6 and 11..15.
    ProcesadorConDocumento procesador("A casa e a casa.", {0, 0}, Clase::Word97);
    FindWord97& find = procesador.obx.Word97().selection().find();
    const ArgumentosExecute casa{
        .findtext = "casa", .MatchWholeWord = true, .wrap = wdFindContinue};
    EXPECT_TRUE(find.Execute(casa));
    EXPECT_EQ(procesador.documento().Seleccion(), (Rango{2, 6}));
    // With the first match selected, Execute moves on to the second rather than finding the
    // selected one again.
    EXPECT_TRUE(find.Execute(casa));
    EXPECT_EQ(procesador.documento().Seleccion(), (Rango{11, 15}));
    // From the last one, continuing from the start finds the first again.
    EXPECT_TRUE(find.Execute(casa));
    EXPECT_EQ(procesador.documento().Seleccion(), (Rango{2, 6}));
}

TEST(BuscaWord97, NaSeleccionQueSeCorrixeAtopaAPalabraDentro) {
    // {13, 30} covers "unha casa.\nA casa". Execute selects the "casa" inside it at 18..22, not
    // one after the selection's end.
    ProcesadorConDocumento procesador(kDocumento, {13, 30}, Clase::Word97);
    procesador.obx.Word97().selection().find().Execute(
        {.findtext = "casa", .MatchWholeWord = true, .wrap = wdFindContinue});
    EXPECT_EQ(procesador.documento().Seleccion(), (Rango{18, 22}));
}

TEST(BuscaWord97, SenAtoparNonMoveASeleccionEDaFalse) {
    ProcesadorConDocumento procesador(kDocumento, {9, 12}, Clase::Word97);
    // "cas" only occurs inside "casa" and "casal", so a whole-word search finds nothing. Execute
    // returns false and leaves the selection on "hai", {9, 12}.
    EXPECT_FALSE(procesador.obx.Word97().selection().find().Execute(
        {.findtext = "cas", .MatchWholeWord = true, .wrap = wdFindContinue}));
    EXPECT_EQ(procesador.documento().Seleccion(), (Rango{9, 12}));
}

// One case of CambiarUnhaVez: the text and selection before, whether a match is expected, and the
// selection and file bytes afterwards.
struct CasoCambio {
    const char* Nome;
    QByteArray Texto;
    Rango Antes;
    bool Atopado;
    Rango Despois;
    QByteArray TextoDespois;
};

class CambiarUnhaVezWord97 : public ::testing::TestWithParam<CasoCambio> {};

TEST_P(CambiarUnhaVezWord97, SubstitueASeguinteDesdeASeleccion) {
    const CasoCambio& caso = GetParam();
    ProcesadorConDocumento procesador(caso.Texto, caso.Antes, Clase::Word97);
    // The return value must agree with Atopado. On false, both selection and file must stay as
    // given.
    EXPECT_EQ(CambiarUnhaVez(procesador.obx.Word97().selection().find(), "casa", "vivenda"),
              caso.Atopado);
    EXPECT_EQ(procesador.documento().Seleccion(), caso.Despois);
    EXPECT_EQ(procesador.ficheiro.Bytes(), caso.TextoDespois);
}

// Worked examples. From {47, 53} no "casa" follows, so the search wraps and replaces the one at
// 18, selecting {18, 25}. In "O casal e a casa." the whole-word option skips "casal" and replaces
// at 12, giving {12, 19}. Replacing "Casa" without match case writes "Vivenda".
INSTANTIATE_TEST_SUITE_P(
    Casos, CambiarUnhaVezWord97,
    ::testing::Values(
        CasoCambio{"ASeguinte",
                   kDocumento,
                   {24, 25},
                   true,
                   {26, 33},
                   "Na aldea hai unha casa.\nA vivenda ten un casal de pombas.\n"},
        CasoCambio{"ContinuaDesdeOComezo",
                   kDocumento,
                   {47, 53},
                   true,
                   {18, 25},
                   "Na aldea hai unha vivenda.\nA casa ten un casal de pombas.\n"},
        CasoCambio{"CalquerMaiuscula", "Casa grande.", {0, 0}, true, {0, 7}, "Vivenda grande."},
        CasoCambio{"NonDentroDeCasal",
                   "O casal e a casa.",
                   {0, 0},
                   true,
                   {12, 19},
                   "O casal e a vivenda."},
        CasoCambio{
            "SenAtoparNadaCambia", "O casal e o can.", {0, 0}, false, {0, 0}, "O casal e o can."}),
    [](const auto& info) { return std::string(info.param.Nome); });

// One Word 95 search case in "Casa e casa, casal e casa." The matches are at 0..4 ("Casa"), 7..11,
// 21..25, with "casal" at 13..18.
struct CasoWord95 {
    const char* Nome;
    Rango Antes;
    // Whether carácterderecha(1, 0) runs first, as the checker does after a stop.
    bool MoverAntes;
    std::optional<int> CoincidirMayusculas;  // omitted: any case
    Rango Despois;
};

class BuscaWord95 : public ::testing::TestWithParam<CasoWord95> {};

TEST_P(BuscaWord95, OMovementoADereitaVaiDespoisDaParada) {
    const CasoWord95& caso = GetParam();
    // The selection before may be a bare cursor or a previous stop.
    ProcesadorConDocumento procesador("Casa e casa, casal e casa.", caso.Antes, Clase::WordBasic);
    if (caso.MoverAntes) {
        // On a bare cursor this moves one character; on a range it only collapses to the end. So
        // {0, 0} becomes 1 and the search skips "Casa", while {0, 4} becomes 4.
        procesador.obx.WordBasic().carácterderecha(1, 0);
    }
    ArgumentosEdiciónBuscar buscar = kBuscarCasaWord95;
    // Replaces the base value 1 with the case's own, including an empty optional, so the argument
    // is left out of the call.
    buscar.CoincidirMayúsMinús = caso.CoincidirMayusculas;
    procesador.obx.WordBasic().EdiciónBuscar(buscar);
    EXPECT_EQ(procesador.documento().Seleccion(), caso.Despois);
}

// AoFinalNonContinua shows that Word 95 search does not wrap. From 25 there is no later match, and
// the selection stays the collapsed cursor {25, 25}. With CoincidirMayúsMinús 1, "Casa" at 0 no
// longer matches "casa", so the first hit is {7, 11}.
INSTANTIATE_TEST_SUITE_P(
    Casos, BuscaWord95,
    ::testing::Values(CasoWord95{"PrimeiraSenMoverAtopaAoComezo", {0, 0}, false, {}, {0, 4}},
                      CasoWord95{"PrimeiraMovendoPasariaDela", {0, 0}, true, {}, {7, 11}},
                      CasoWord95{"TrasAParadaAtopaASeguinte", {0, 4}, true, {}, {7, 11}},
                      CasoWord95{"PasaCasalPorPalabraEnteira", {7, 11}, true, {}, {21, 25}},
                      CasoWord95{"TrasInsertarAtopaASeguinte", {4, 4}, true, {}, {7, 11}},
                      CasoWord95{"AoFinalNonContinua", {21, 25}, true, {}, {25, 25}},
                      CasoWord95{"CoincidirCeroEnCalquerMaiuscula", {0, 0}, false, 0, {0, 4}},
                      CasoWord95{"CoincidirUnPasaACasaMaiuscula", {0, 0}, false, 1, {7, 11}}),
    [](const auto& info) { return std::string(info.param.Nome); });

// Only the supplied arguments appear in each logged call.
TEST(BuscaWord95, OModoDeMaiusculasVaiNaChamada) {
    ProcesadorConDocumento procesador("Casa e casa.", {0, 0}, Clase::WordBasic);
    procesador.obx.WordBasic().EdiciónBuscar({.Buscar = "CASA", .CoincidirMayúsMinús = 0});
    // "CASA" with matching case occurs nowhere, so the second search leaves the {0, 4} found by
    // the first, case-blind search.
    procesador.obx.WordBasic().EdiciónBuscar({.Buscar = "CASA", .CoincidirMayúsMinús = 1});
    EXPECT_EQ(procesador.documento().Seleccion(), (Rango{0, 4}));
    EXPECT_EQ(procesador.Chamadas(),
              (QStringList{R"(EdiciónBuscar Buscar:="CASA", CoincidirMayúsMinús:=0)",
                           R"(EdiciónBuscar Buscar:="CASA", CoincidirMayúsMinús:=1)"}));
}

// One WordPerfect search in Texto from {0, 0}. The search is case-sensitive, and PalabraEnteira is
// passed to SearchFindWholeWordsOnly.
struct CasoWp8 {
    const char* Nome;
    QByteArray Texto;
    QString Busca;
    int PalabraEnteira;
    // Whether selectword follows the search to widen the match to its whole word.
    bool SeleccionarPalabra;
    Rango Despois;
};

class BuscaWp8 : public ::testing::TestWithParam<CasoWp8> {};

TEST_P(BuscaWp8, AtopaDesdeOCursorESeleccionaAPalabra) {
    const CasoWp8& caso = GetParam();
    ProcesadorConDocumento procesador(caso.Texto, {0, 0}, Clase::PerfectScript);
    FachadaPerfectScript& wp = procesador.obx.PerfectScript();
    wp.SearchString(caso.Busca);
    wp.SearchCaseSensitive(1);
    wp.SearchFindWholeWordsOnly(caso.PalabraEnteira);
    wp.SearchNext(0);
    if (caso.SeleccionarPalabra) {
        // selectword widens the found text to the word around it, which includes a hyphenated
        // clitic. Finding "cantá" at 8 becomes "cantá-lo", {8, 16}.
        wp.selectword();
    }
    wp.quit();
    EXPECT_EQ(procesador.documento().Seleccion(), caso.Despois);
}

// Offsets count characters, not UTF-8 bytes, so "á" and "é" each count as one. Without whole
// words, "l" is found at 5 in "Bebe l'auga."; with whole words, "casa" skips "casal" and lands on
// 12..16.
INSTANTIATE_TEST_SUITE_P(
    Casos, BuscaWp8,
    ::testing::Values(
        CasoWp8{"CantaloEnteiroConSelectword",
                "Hai que cantá-lo ben.",
                QString::fromUtf8("cantá"),
                0,
                true,
                {8, 16}},
        CasoWp8{"SeloSenSelectword", "Non sé-lo.", QString::fromUtf8("sé"), 0, false, {4, 6}},
        CasoWp8{"CortadaNunSeparadorSenPalabraEnteira", "Bebe l'auga.", "l", 0, false, {5, 6}},
        CasoWp8{"DistingueMaiusculas", "Casa e casa.", "casa", 1, false, {7, 11}},
        CasoWp8{"PalabraEnteiraNonDentroDeCasal", "O casal e a casa.", "casa", 1, false, {12, 16}},
        CasoWp8{"SenPalabraEnteiraDentroDeCasal", "O casal e a casa.", "casa", 0, false, {2, 6}}),
    [](const auto& info) { return std::string(info.param.Nome); });

TEST(BuscaWp8, DiSeAtopouELeOSeleccionado) {
    // "cantábamos" is at 4..14 and "cantá-lo" at 17..25, in characters.
    ProcesadorConDocumento procesador("Nós cantábamos e cantá-lo.", {0, 0}, Clase::PerfectScript);
    FachadaPerfectScript& wp = procesador.obx.PerfectScript();
    wp.SearchString(QString::fromUtf8("cantá"));
    // SearchNext reports whether it found anything.
    EXPECT_TRUE(wp.SearchNext(0));
    wp.selectword();
    EXPECT_EQ(wp.EnvSelectedText(), QString::fromUtf8("cantábamos"));
    // From the selected "cantábamos", the next search finds the later "cantá" and not the one
    // inside the selection.
    EXPECT_TRUE(wp.SearchNext(0));
    wp.selectword();
    EXPECT_EQ(wp.EnvSelectedText(), QString::fromUtf8("cantá-lo"));
    // No more: the selection stays.
    EXPECT_FALSE(wp.SearchNext(0));
    // The failed third search leaves the last selected word as it was.
    EXPECT_EQ(procesador.documento().Seleccion(), (Rango{17, 25}));
    EXPECT_EQ(procesador.documento().Texto(), QString::fromUtf8("Nós cantábamos e cantá-lo."));
    // Calls are logged in order: SearchString, SearchNext, selectword, EnvSelectedText,
    // SearchNext, selectword. Skipping those six leaves the last query and the failed search.
    EXPECT_EQ(procesador.Chamadas().mid(6), (QStringList{"EnvSelectedText", "SearchNext 0"}));
}

TEST(BuscaWp8, ABuscaNaSeleccionQuedaNoBloqueESegueOTexto) {
    // The block {0, 24} is the first line with its "\n"; it holds one "casa" at 18.
    ProcesadorConDocumento procesador(kDocumento, {0, 24}, Clase::PerfectScript);
    FachadaPerfectScript& wp = procesador.obx.PerfectScript();
    wp.EditCopy();
    wp.SearchInSelection(1);
    // Moves the cursor to the top of the block, 0, so the search inside the block starts there.
    wp.posselecttop();
    wp.SearchString("casa");
    wp.SearchFindWholeWordsOnly(1);
    wp.SearchNext(0);
    EXPECT_EQ(procesador.documento().Seleccion(), (Rango{18, 22}));
    // Typing over "casa" leaves the cursor at 25. Everything after it shifts by three characters.
    wp.Type("vivenda");
    wp.SearchNext(0);  // the next "casa" lies after the block
    EXPECT_EQ(procesador.documento().Seleccion(), (Rango{25, 25}));
    // A new search string with the cursor moved to the document top still searches the block.
    // "aldea" lies inside it at 3..8.
    wp.SearchString("aldea");
    wp.posdoctop();
    wp.SearchNext(0);
    EXPECT_EQ(procesador.documento().Seleccion(), (Rango{3, 8}));

    // With search-in-selection off, the search runs on the whole text. The second "casa", at 26
    // before the edit, is now at 29..33.
    wp.SearchInSelection(0);
    wp.SearchString("casa");
    wp.SearchNext(0);
    EXPECT_EQ(procesador.documento().Seleccion(), (Rango{29, 33}));
}

TEST(SelectModeWp8, SoSeModelaDesactivar) {
    ProcesadorConDocumento procesador(kDocumento, {18, 22}, Clase::PerfectScript);
    // Only turning select mode off is supported. Asking to turn it on raises error 5.
    EXPECT_EQ(NumeroErro([&] { procesador.obx.PerfectScript().SelectMode(1); }), 5);
    procesador.obx.PerfectScript().SelectMode(0);
    // Turning select mode off collapses the selection to its end: {18, 22} becomes {22, 22}.
    EXPECT_EQ(procesador.documento().Seleccion(), (Rango{22, 22}));
}

// The second argument of each move says whether to extend the selection (1) or move a bare cursor
// (0). The first argument is the count.
TEST(MovementosWord95, ContaEEstenderSeleccion) {
    ProcesadorConDocumento procesador(kDocumento, {26, 26}, Clase::WordBasic);
    FachadaWordBasic& wb = procesador.obx.WordBasic();
    // Extending four characters from the cursor at 26 selects "casa", {26, 30}.
    wb.carácterderecha(4, 1);
    EXPECT_EQ(procesador.documento().Seleccion(), (Rango{26, 30}));
    wb.palabraizquierda(2, 1);
    EXPECT_EQ(procesador.documento().Seleccion(), (Rango{22, 30}));  // over "A", then "."
    wb.carácterizquierda(3, 0);  // collapsing is the first of the three
    EXPECT_EQ(procesador.documento().Seleccion(), (Rango{20, 20}));
    // Extending keeps the anchor at 20 and moves the start to 0.
    wb.principiodedocumento(1);
    EXPECT_EQ(procesador.documento().Seleccion(), (Rango{0, 20}));
    // Without extending, the selection collapses to the end of the document, 55.
    wb.findedocumento(0);
    EXPECT_EQ(procesador.documento().Seleccion(), (Rango{55, 55}));
    EXPECT_EQ(wb.Chamadas(), (QStringList{"carácterderecha 4, 1", "palabraizquierda 2, 1",
                                          "carácterizquierda 3, 0", "principiodedocumento 1",
                                          "findedocumento 0"}));
}

// A replace without match case writes the new text in the capitals of the
// text it finds; with match case, or over a text of neither pattern, as given.
TEST(MaiusculasWord97, ONovoTextoLevaAsMaiusculasDoAtopado) {
    // Each case has the word in the document, the replacement, whether case must match, and the
    // text expected on disk. "ÉPOCA2" with a digit gives "Época", so only a leading capital is
    // carried over. "tRANQULIA" fits neither pattern, so the replacement is written as given.
    const struct {
        const char* Atopado;
        const char* Cambio;
        bool DistinguirMaiusculas;
        const char* Escrito;
        const char* Buscado = nullptr;  // the word stopped on, when not the text found
    } casos[] = {
        {"tranqulia", "tranquila", false, "tranquila"},
        {"Tranqulia", "tranquila", false, "Tranquila"},
        {"TRANQULIA", "tranquila", false, "TRANQUILA"},
        {"tRANQULIA", "tranquila", false, "tranquila"},
        {"tranqulia", "Tranquila", false, "Tranquila"},
        {"tranqulia", "TRANQUILA", false, "TRANQUILA"},
        {"Tranqulia", "tranquila de todo", false, "Tranquila de todo"},
        {"TRANQULIA", "moi-tranquila", false, "MOI-TRANQUILA"},
        {"ÁRBOREA", "árbore", false, "ÁRBORE"},
        {"Ñandu", "ñandú", false, "Ñandú"},
        {"ÉPOCA2", "época", false, "Época"},
        {"Tranqulia", "tranquila", true, "tranquila"},
        {"TRANQULIA", "tranquila", true, "tranquila"},
        // Only the text found gives its capitals, whatever the text searched
        // for: a word processor's replace knows nothing of the word stopped on.
        {"tranqulia", "Tranquila", false, "Tranquila", "Tranqulia"},
        {"tranqulia", "TRANQUILA", false, "TRANQUILA", "TRANQULIA"},
        {"tranqulia", "Tranquila", false, "Tranquila", "TRANQULIA"},
        {"Tranqulia", "TRANQUILA", false, "TRANQUILA", "TRANQULIA"},
        {"tRANQULIA", "Tranquila", false, "Tranquila", "Tranqulia"},
    };
    // SCOPED_TRACE tags any failure with the pair being tested, since all cases share one test.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Atopado) + " -> " + c.Cambio);
        // Wrapping the word in "Dixo: " and "." gives the whole-word search neighbours that are
        // not letters.
        const QByteArray texto = QByteArray("Dixo: ") + c.Atopado + ".";
        ProcesadorConDocumento procesador(texto, {0, 0}, Clase::Word97);
        FindWord97& find = procesador.obx.Word97().selection().find();
        find.MatchCase(c.DistinguirMaiusculas);
        find.Replacement().Text(QString::fromUtf8(c.Cambio));
        // MatchCase off lets a Buscado of different case still find Atopado. Only Atopado's
        // capitals decide what is written.
        EXPECT_TRUE(find.Execute({.findtext = QString::fromUtf8(c.Buscado ? c.Buscado : c.Atopado),
                                  .MatchWholeWord = true,
                                  .Replace = wdReplaceOne}));
        // Only the file bytes are compared; model and selection are not checked here.
        EXPECT_EQ(procesador.ficheiro.Bytes(), QByteArray("Dixo: ") + c.Escrito + ".");
    }
}

// -- Failures --------------------------------------------------------------------

struct CasoCambioFallido {
    // Name, dialect and the action to run. The Failures tests use it for changes that must fail
    // and for single calls.
    const char* Nome;
    Clase Dialecto;
    Accion Cambio;
};

class FicheiroSoDeLectura : public ::testing::TestWithParam<CasoCambioFallido> {};

// A change to a file that cannot be written raises 75 and must leave file, model and selection
// exactly as they were.
TEST_P(FicheiroSoDeLectura, OCambioDa75EQuedaTodoComoEstaba) {
    const CasoCambioFallido& caso = GetParam();
    ProcesadorConDocumento procesador(kDocumento, {18, 22}, caso.Dialecto);
    // Leaves the file readable by owner and group only, with no write permission.
    QFile::setPermissions(procesador.ficheiro.Ruta(), QFile::ReadOwner | QFile::ReadGroup);
    EXPECT_EQ(NumeroErro([&] { caso.Cambio(procesador.obx); }), 75);
    EXPECT_EQ(procesador.ficheiro.Bytes(), kDocumento);
    EXPECT_EQ(procesador.documento().Texto(), QString::fromUtf8(kDocumento));
    EXPECT_EQ(procesador.documento().Seleccion(), (Rango{18, 22}));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FicheiroSoDeLectura,
    ::testing::Values(
        CasoCambioFallido{
            "Word97RangeText", Clase::Word97,
            [](const ObxProcesador& p) { p.Word97().selection().Range().Text("vivenda"); }},
        CasoCambioFallido{"Word97CambiarUnhaVez", Clase::Word97,
                          [](const ObxProcesador& p) {
                              // Sets only the search and replacement text before the replace. No
                              // other find options are set.
                              FindWord97& find = p.Word97().selection().find();
                              find.Text("casa");
                              find.Replacement().Text("vivenda");
                              find.Execute({.Replace = wdReplaceOne});
                          }},
        CasoCambioFallido{"Word95Insertar", Clase::WordBasic,
                          [](const ObxProcesador& p) { p.WordBasic().insertar("vivenda"); }},
        CasoCambioFallido{"Wp8Type", Clase::PerfectScript,
                          [](const ObxProcesador& p) { p.PerfectScript().Type("vivenda"); }}),
    [](const auto& info) { return std::string(info.param.Nome); });

class FicheiroDesaparecido : public ::testing::TestWithParam<CasoCambioFallido> {};

// With the file gone, every facade call raises 5003, queries included. Each such call is logged
// once, copies nothing and leaves the selection as it was.
TEST_P(FicheiroDesaparecido, CadaChamadaDa5003) {
    const CasoCambioFallido& caso = GetParam();
    ProcesadorConDocumento procesador(kDocumento, {18, 22}, caso.Dialecto);
    // The processor is already attached when the file is removed, so only the calls after removal
    // meet the missing file.
    QFile::remove(procesador.ficheiro.Ruta());
    EXPECT_EQ(NumeroErro([&] { caso.Cambio(procesador.obx); }), 5003);
    // The failing call is the only one made, and it is still recorded.
    EXPECT_EQ(procesador.Chamadas().size(), 1);
    EXPECT_EQ(procesador.servizos.Portapapeis, kSenPortapapeis);
    EXPECT_EQ(procesador.documento().Seleccion(), (Rango{18, 22}));
}

// Builds one CasoCambioFallido whose action runs the single expression given, so each facade
// method fits in one line of the list.
#define CHAMADA(clase, nome, corpo)                        \
    CasoCambioFallido {                                    \
        nome, clase, [](const ObxProcesador& p) { corpo; } \
    }

// Lists one call per facade method of each dialect, with ordinary arguments.
INSTANTIATE_TEST_SUITE_P(
    Casos, FicheiroDesaparecido,
    ::testing::Values(
        CHAMADA(Clase::Word97, "Type", p.Word97().selection().Type()),
        CHAMADA(Clase::Word97, "Copy", p.Word97().selection().Copy()),
        CHAMADA(Clase::Word97, "HomeKey", p.Word97().selection().HomeKey(wdStory)),
        CHAMADA(Clase::Word97, "MoveEnd", p.Word97().selection().MoveEnd(wdStory)),
        CHAMADA(Clase::Word97, "Collapse", p.Word97().selection().Collapse(wdCollapseStart)),
        CHAMADA(Clase::Word97, "RangeText", p.Word97().selection().Range().Text("a")),
        CHAMADA(Clase::Word97, "RangeCopy", p.Word97().ActiveDocument().Range().Copy()),
        CHAMADA(Clase::Word97, "FindClearFormatting",
                p.Word97().selection().find().ClearFormatting()),
        CHAMADA(Clase::Word97, "FindText", p.Word97().selection().find().Text("a")),
        CHAMADA(Clase::Word97, "FindForward", p.Word97().selection().find().Forward(true)),
        CHAMADA(Clase::Word97, "FindWrap", p.Word97().selection().find().wrap(wdFindContinue)),
        CHAMADA(Clase::Word97, "FindMatchCase", p.Word97().selection().find().MatchCase(false)),
        CHAMADA(Clase::Word97, "FindMatchWholeWord",
                p.Word97().selection().find().MatchWholeWord(true)),
        CHAMADA(Clase::Word97, "ReplacementClearFormatting",
                p.Word97().selection().find().Replacement().ClearFormatting()),
        CHAMADA(Clase::Word97, "ReplacementText",
                p.Word97().selection().find().Replacement().Text("a")),
        CHAMADA(Clase::Word97, "Execute", p.Word97().selection().find().Execute({.findtext = "a"})),
        CHAMADA(Clase::WordBasic, "ObtenerPosIniSel", p.WordBasic().ObtenerPosIniSel()),
        CHAMADA(Clase::WordBasic, "ObtenerPosFinalSel", p.WordBasic().ObtenerPosFinalSel()),
        CHAMADA(Clase::WordBasic, "principiodedocumento", p.WordBasic().principiodedocumento(0)),
        CHAMADA(Clase::WordBasic, "findedocumento", p.WordBasic().findedocumento(1)),
        CHAMADA(Clase::WordBasic, "edicioncopiar", p.WordBasic().edicióncopiar()),
        CHAMADA(Clase::WordBasic, "caracterizquierda", p.WordBasic().carácterizquierda()),
        CHAMADA(Clase::WordBasic, "caracterderecha", p.WordBasic().carácterderecha(1, 0)),
        CHAMADA(Clase::WordBasic, "palabraizquierda", p.WordBasic().palabraizquierda(1, 0)),
        CHAMADA(Clase::WordBasic, "EdicionBuscar", p.WordBasic().EdiciónBuscar({.Buscar = "a"})),
        CHAMADA(Clase::WordBasic, "insertar", p.WordBasic().insertar("a")),
        CHAMADA(Clase::PerfectScript, "EnvSelectedTextSize",
                p.PerfectScript().EnvSelectedTextSize()),
        CHAMADA(Clase::PerfectScript, "EnvSelectedText", p.PerfectScript().EnvSelectedText()),
        CHAMADA(Clase::PerfectScript, "quit", p.PerfectScript().quit()),
        CHAMADA(Clase::PerfectScript, "SelectAll", p.PerfectScript().SelectAll()),
        CHAMADA(Clase::PerfectScript, "EditCopy", p.PerfectScript().EditCopy()),
        CHAMADA(Clase::PerfectScript, "posdoctop", p.PerfectScript().posdoctop()),
        CHAMADA(Clase::PerfectScript, "SelectMode", p.PerfectScript().SelectMode(0)),
        CHAMADA(Clase::PerfectScript, "SearchInSelection", p.PerfectScript().SearchInSelection(1)),
        CHAMADA(Clase::PerfectScript, "posselecttop", p.PerfectScript().posselecttop()),
        CHAMADA(Clase::PerfectScript, "SelectDocBottom", p.PerfectScript().SelectDocBottom()),
        CHAMADA(Clase::PerfectScript, "PosBlockBeg", p.PerfectScript().PosBlockBeg()),
        CHAMADA(Clase::PerfectScript, "SearchString", p.PerfectScript().SearchString("a")),
        CHAMADA(Clase::PerfectScript, "SearchCaseSensitive",
                p.PerfectScript().SearchCaseSensitive(1)),
        CHAMADA(Clase::PerfectScript, "SearchFindWholeWordsOnly",
                p.PerfectScript().SearchFindWholeWordsOnly(1)),
        CHAMADA(Clase::PerfectScript, "SearchNext", p.PerfectScript().SearchNext(0)),
        CHAMADA(Clase::PerfectScript, "selectword", p.PerfectScript().selectword()),
        CHAMADA(Clase::PerfectScript, "Type", p.PerfectScript().Type("a"))),
    [](const auto& info) {
        // Prefixes the dialect because some names, such as "Type", occur in two dialects, and
        // gtest requires parameter names to be unique. The names also avoid accented letters,
        // since gtest accepts only ASCII letters, digits and underscores in them.
        return std::string(info.param.Dialecto == Clase::Word97      ? "Word97"
                           : info.param.Dialecto == Clase::WordBasic ? "Word95"
                                                                     : "Wp8") +
               info.param.Nome;
    });

#undef CHAMADA

}  // namespace
