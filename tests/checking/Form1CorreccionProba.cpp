#include "checking/Form1.h"

#include "ProgramaProba.h"
#include "checking/Form4Opcions.h"
#include "platform/procesador/Documento.h"
#include "platform/procesador/ProcesadorEnExecucion.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

const MensaxeMostrada kFinDocumento{"Acabouse de corrixir o documento", 64, "Corvane Tolvek"};
const MensaxeMostrada kFinSeleccion{"Acabouse de corrixir a selección", 64, "Corvane Tolvek"};
const MensaxeMostrada kSenDocumento{"Debe ter un documento activo", 64, "Corvane Tolvek"};

// The checker started on a Word 97 document of its own.
class Correccion : public ::testing::Test {
  protected:
    void Arrancar(const QByteArray& texto, const QByteArray& seleccion = {}) {
        proba_.Instalar();
        proba_.AbrirSoDocumento(texto, seleccion);
        form_ = std::make_unique<Form1>(p(), *proba_.Escritorio_);
        ASSERT_TRUE(form_->Form1_Initialize() && form_->Form1_Load("1"));
    }
    // A mouse press on Comezar, choosing a menu item ("" dismisses it).
    void Comezar(Qt::MouseButton boton = Qt::LeftButton, const QString& menu = "Mnu1") {
        proba_.Servizos.EleccionMenu = menu;
        QTest::mousePress(form_->Bot1Comenzar, boton);
    }
    Documento& Doc() { return proba_.Escritorio_->Procesador()->documento(); }
    QString Seleccionado() { return Doc().TextoDe(Doc().Seleccion()); }
    QList<MensaxeMostrada>& Mensaxes() { return proba_.Servizos.Mensaxes; }
    Programa& p() { return proba_.P; }
    // The dialog stopped on a word: its buttons, its window and its pointer.
    void EsperarParado(const QString& palabra) {
        EXPECT_EQ(form_->Text1PActual->text(), palabra);
        EXPECT_EQ(Seleccionado(), palabra);
        EXPECT_FALSE(form_->Bot1Comenzar->isEnabled());
        EXPECT_TRUE(form_->Bot1Seguir->isEnabled());
        EXPECT_TRUE(form_->Bot1Deter->isEnabled());
        EXPECT_TRUE(form_->isEnabled());
        EXPECT_EQ(proba_.Servizos.MousePointer(form_.get()), 0);
    }
    void EsperarInactivo() {
        EXPECT_TRUE(form_->Bot1Comenzar->isEnabled());
        EXPECT_FALSE(form_->Bot1Seguir->isEnabled());
        EXPECT_FALSE(form_->Bot1Deter->isEnabled());
        EXPECT_TRUE(form_->isEnabled());
        EXPECT_TRUE(form_->Text1PActual->text().isEmpty());
        EXPECT_EQ(proba_.Servizos.MousePointer(form_.get()), 0);
    }

    ProgramaProba proba_{false};
    std::unique_ptr<Form1> form_;
};

TEST_F(Correccion, DocumentoEnteiroDeComezoAFin) {
    Arrancar("A casa ten unha cassa.\r\nE un traballlo bo.");
    Comezar();
    EXPECT_EQ(proba_.Servizos.MenusMostrados, QStringList{"MnuComenzar"});
    EXPECT_EQ(p().AmbitoCorreccion, AmbitoCorreccionDocumento);
    EsperarParado("cassa");
    EXPECT_EQ(proba_.Servizos.Pitidos, 1);
    ASSERT_GT(form_->List1->count(), 0);
    EXPECT_FALSE(form_->Text1Cambiar->text().isEmpty());
    EXPECT_EQ(form_->Text1Cambiar->text(), form_->List1->item(0)->text());

    form_->Bot1Seguir->click();
    EsperarParado("traballlo");
    form_->Text1Cambiar->setText("  traballo ");
    form_->Bot1Cambiar->click();

    EXPECT_EQ(Mensaxes(), QList<MensaxeMostrada>{kFinDocumento});
    EsperarInactivo();
    EXPECT_EQ(Doc().Seleccion(), (Rango{0, 0}));
    EXPECT_EQ(proba_.Documento->Bytes(), "A casa ten unha cassa.\r\nE un traballo bo.");
    EXPECT_TRUE(proba_.Servizos.Portapapeis.isEmpty());
    EXPECT_TRUE(p().TextoRestante.isEmpty());
}

TEST_F(Correccion, CambiarSenTextoSegueComoIgnorar) {
    Arrancar("unha cassa e un traballlo");
    Comezar();
    EsperarParado("cassa");
    form_->Text1Cambiar->setText("   ");
    form_->Bot1Cambiar->click();
    EsperarParado("traballlo");
    EXPECT_EQ(proba_.Documento->Bytes(), "unha cassa e un traballlo");
}

TEST_F(Correccion, IgnorarSeleccionaASegundaAparicion) {
    Arrancar("cassa e cassa");
    Comezar();
    EsperarParado("cassa");
    EXPECT_EQ(Doc().Seleccion(), (Rango{0, 5}));
    form_->Bot1Seguir->click();
    EsperarParado("cassa");
    EXPECT_EQ(Doc().Seleccion(), (Rango{8, 13}));
}

TEST_F(Correccion, CambiarSempreDaOParAoCorrectorESegueSenParar) {
    Arrancar("Cassa, cassa e Cassa.");
    Comezar();
    EsperarParado("Cassa");
    form_->Text1Cambiar->setText("Fogar");
    form_->Bot1CambiarTodas->click();
    EXPECT_EQ(Mensaxes(), QList<MensaxeMostrada>{kFinDocumento});
    // The later ones each in their own capitals: the first capital came from
    // the word stopped on.
    EXPECT_EQ(proba_.Documento->Bytes(), "Fogar, fogar e Fogar.");
    QString casa = "cassa";
    EXPECT_EQ(p().Corrector.SpellSuggestChar(casa), "Fogar");
}

TEST_F(Correccion, IgnorarSempreNonVolveParar) {
    Arrancar("cassa, traballlo e cassa");
    Comezar();
    form_->Bot1IgnorarTodas->click();
    EsperarParado("traballlo");
    form_->Bot1Seguir->click();
    EXPECT_EQ(Mensaxes(), QList<MensaxeMostrada>{kFinDocumento});
}

TEST_F(Correccion, EngadirGardaEnMinusculasEBaleiroNonGarda) {
    Arrancar("Cassa, traballlo e cassa");
    Comezar();
    form_->Bot1Engadir->click();  // stores "cassa"
    EsperarParado("traballlo");
    form_->Text1PActual->clear();
    form_->Bot1Engadir->click();  // nothing stored, and the check goes on
    EXPECT_EQ(Mensaxes(), QList<MensaxeMostrada>{kFinDocumento});
    p().TaboaSecundaria->MoveFirst();
    QStringList gardadas;
    for (; !p().TaboaSecundaria->EOF_(); p().TaboaSecundaria->MoveNext()) {
        gardadas << p().TaboaSecundaria->Fields("termo").Value().Texto();
    }
    EXPECT_EQ(gardadas, QStringList{"cassa"});
}

// A word that the user dictionary already holds (added from the options
// dialog while the check waited on it): adding it again goes on, stores nothing.
TEST_F(Correccion, EngadirUnhaPalabraQueXaEstaSegueSenCambiarNada) {
    Arrancar("cassa e traballlo");
    Comezar();
    EsperarParado("cassa");
    p().TaboaSecundaria->AddNew();
    p().TaboaSecundaria->Fields("termo").SetValue(QString("cassa"));
    p().TaboaSecundaria->Update();
    form_->Bot1Engadir->click();
    EXPECT_TRUE(Mensaxes().isEmpty());
    EsperarParado("traballlo");
    QStringList gardadas;
    for (p().TaboaSecundaria->MoveFirst(); !p().TaboaSecundaria->EOF_();
         p().TaboaSecundaria->MoveNext()) {
        gardadas << p().TaboaSecundaria->Fields("termo").Value().Texto();
    }
    EXPECT_EQ(gardadas, QStringList{"cassa"});
}

TEST_F(Correccion, CastelanismoMarcadoEEscollerDaLista) {
    Arrancar("Mañana veño.");
    Comezar();
    EsperarParado("Mañana");
    ASSERT_GT(form_->List1->count(), 0);
    EXPECT_EQ(form_->List1->item(0)->text(), "+Mañá");
    EXPECT_EQ(form_->Text1Cambiar->text(), "Mañá");
    // A double click changes the word to the clicked suggestion and goes on.
    form_->List1->setCurrentRow(0);
    form_->List1_DblClick();
    EXPECT_EQ(proba_.Documento->Bytes(), "Mañá veño.");
    EXPECT_EQ(Mensaxes(), QList<MensaxeMostrada>{kFinDocumento});
}

// The sample document on the product's database, as scripts/run starts it:
// the first stop is a castilianism of the generated table, with its Galician
// term first in the list and marked.
TEST_F(Correccion, ExemploParaNunCastelanismoXerado) {
    proba_.CopiarVolgaCompleta();
    Arrancar(LerFicheiro(RutaFonte("data/exemplo.txt")));
    Comezar();
    EsperarParado("ventana");
    ASSERT_GT(form_->List1->count(), 0);
    EXPECT_EQ(form_->List1->item(0)->text(), "+ventá");
    EXPECT_EQ(form_->Text1Cambiar->text(), "ventá");
    form_->Bot1Cambiar->click();
    EXPECT_TRUE(proba_.Documento->Bytes().contains("Desde a ventá da cociña"));
}

TEST_F(Correccion, NivelSenSuxestionsDeixaAListaBaleira) {
    Arrancar("unha cassa");
    p().NivelSuxestions = NivelSuxestionsNingunha;
    Comezar();
    EsperarParado("cassa");
    EXPECT_EQ(form_->List1->count(), 0);
    EXPECT_GT(p().Suxestions.size(), 1);  // the speller's still went into the list
}

TEST_F(Correccion, UnhaPalabraLonguisimaNonRemataACorreccion) {
    // A pasted block of data, past 16-bit positions: the check stops on it
    // with a list and goes on after it.
    const QByteArray datos = QByteArray(39996, 'x') + "vaca";
    Arrancar("Unha " + datos + " outra cassa fin.");
    Comezar();
    EXPECT_TRUE(Mensaxes().isEmpty());
    EXPECT_EQ(proba_.Servizos.Finais, 0);
    // The word box holds its first 32,767 characters; the selection all of it.
    const QString mostrada = form_->Text1PActual->text();
    EXPECT_TRUE(QString::fromLatin1(datos).startsWith(mostrada) && mostrada.size() >= 32767);
    EXPECT_TRUE(Seleccionado() == QString::fromLatin1(datos));
    EXPECT_TRUE(form_->Bot1Seguir->isEnabled());
    EXPECT_TRUE(form_->isEnabled());
    EXPECT_EQ(form_->List1->count(), 1);

    form_->Bot1Seguir->click();
    EsperarParado("cassa");
    form_->Bot1Seguir->click();
    EXPECT_EQ(Mensaxes(), QList<MensaxeMostrada>{kFinDocumento});
    EsperarInactivo();
}

TEST_F(Correccion, DeterDeixaInactivoECursorAoComezoDaPalabra) {
    Arrancar("unha cassa grande");
    Comezar();
    form_->List1->setEnabled(false);
    form_->Bot1Deter->click();
    EsperarInactivo();
    EXPECT_TRUE(form_->List1->isEnabled());
    EXPECT_EQ(Doc().Seleccion(), (Rango{5, 5}));
    EXPECT_TRUE(Mensaxes().isEmpty());
}

TEST_F(Correccion, TecladoNonComezaNada) {
    Arrancar("unha cassa");
    form_->Bot1Comenzar->setFocus();
    QTest::keyClick(form_->Bot1Comenzar, Qt::Key_Space);
    QTest::keyClick(form_->Bot1Comenzar, Qt::Key_Return);
    form_->Bot1Comenzar->click();
    EXPECT_TRUE(p().TextoRestante.isEmpty());
    EXPECT_EQ(p().CorreccionIniciada, Falso);
    EXPECT_TRUE(proba_.Servizos.MenusMostrados.isEmpty());
}

TEST_F(Correccion, MenuPechadoComezaNoUltimoModo) {
    Arrancar("unha cassa e outra cassa", "13,13");
    Comezar(Qt::LeftButton, "Mnu2");
    EXPECT_EQ(p().ModoComezo, ModoComezoCursor);
    EsperarParado("cassa");
    EXPECT_EQ(Doc().Seleccion(), (Rango{19, 24}));
    form_->Bot1Deter->click();
    Comezar(Qt::LeftButton, "");  // dismissed: still from the cursor
    EXPECT_EQ(p().ModoComezo, ModoComezoCursor);
    EXPECT_EQ(p().AmbitoCorreccion, AmbitoCorreccionSeleccion);
}

TEST_F(Correccion, BotonDereitoConSeleccionCorrixeASeleccion) {
    Arrancar("unha cassa e outra cassa", "0,12");
    Comezar(Qt::RightButton);
    EXPECT_TRUE(proba_.Servizos.MenusMostrados.isEmpty());
    EsperarParado("cassa");
    form_->Bot1Seguir->click();
    EXPECT_EQ(Mensaxes(), QList<MensaxeMostrada>{kFinSeleccion});
    EXPECT_EQ(Doc().Seleccion(), (Rango{5, 10}));  // the cursor stays
}

TEST_F(Correccion, DocumentoBaleiroRemataDeseguida) {
    Arrancar("");
    Comezar();
    EXPECT_EQ(Mensaxes(), QList<MensaxeMostrada>{kFinDocumento});
    EsperarInactivo();
    EXPECT_TRUE(form_->Opcions().L1Diccionarios->isEnabled() == false);
}

TEST_F(Correccion, ChamadaRexeitadaMostraAMensaxeEVolveAInactivo) {
    Arrancar("unha cassa");
    QFile::remove(proba_.Documento->Ruta());
    Comezar();
    EXPECT_EQ(Mensaxes(), QList<MensaxeMostrada>{kSenDocumento});
    EsperarInactivo();
    // The selection test was refused, before the start counted as one.
    EXPECT_EQ(p().CorreccionIniciada, Falso);
}

TEST_F(Correccion, DocumentoDesaparecidoAoCambiar) {
    Arrancar("unha cassa");
    Comezar();
    QFile::remove(proba_.Documento->Ruta());
    form_->Text1Cambiar->setText("casa");
    form_->Bot1Cambiar->click();
    EXPECT_EQ(Mensaxes(), QList<MensaxeMostrada>{kSenDocumento});
    EsperarInactivo();
}

}  // namespace

#include "platform/procesador/FachadaPerfectScript.h"
#include "platform/procesador/FachadaWord97.h"
#include "platform/procesador/FachadaWordBasic.h"

namespace {

struct CasoComezo {
    const char* Descricion;
    QString Tipo;
    QByteArray Seleccion;
    Qt::MouseButton Boton;
    QString Menu;
    bool MenuMostrado;
    uint8_t Ambito;
    QStringList Chamadas;  // to the word processor, from the press to the end
    MensaxeMostrada Fin;
};

void PrintTo(const CasoComezo& c, std::ostream* os) {
    *os << c.Descricion;
}

class Comezo : public ::testing::TestWithParam<CasoComezo> {};

const QByteArray kTexto = "Unha casa branca.\r\nOutra casa.";

TEST_P(Comezo, CopiaOTextoCosPasosDoProcesador) {
    const CasoComezo& c = GetParam();
    ProgramaProba proba(false);
    proba.Instalar();
    proba.AbrirSoDocumento(kTexto, c.Seleccion);
    Form1 form(proba.P, *proba.Escritorio_);
    ASSERT_TRUE(form.Form1_Initialize() && form.Form1_Load(c.Tipo));
    proba.Servizos.EleccionMenu = c.Menu;
    QTest::mousePress(form.Bot1Comenzar, c.Boton);
    EXPECT_EQ(proba.Servizos.MenusMostrados.size(), c.MenuMostrado ? 1 : 0);
    EXPECT_EQ(proba.P.AmbitoCorreccion, c.Ambito);
    const ObxProcesador obx =
        proba.Escritorio_->CrearObxectoProcesador(c.Tipo == "1"   ? "word.application"
                                                  : c.Tipo == "2" ? "word.basic"
                                                                  : "wordperfect.perfectscript");
    const QStringList chamadas = c.Tipo == "1"   ? obx.Word97().Chamadas()
                                 : c.Tipo == "2" ? obx.WordBasic().Chamadas()
                                                 : obx.PerfectScript().Chamadas();
    EXPECT_EQ(chamadas, c.Chamadas);
    EXPECT_EQ(proba.Servizos.Mensaxes, QList<MensaxeMostrada>{c.Fin});
    EXPECT_TRUE(proba.Servizos.Portapapeis.isEmpty());
    EXPECT_EQ(proba.P.CorreccionIniciada, Verdadeiro);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Comezo,
    ::testing::Values(
        CasoComezo{"Word 97 documento",
                   "1",
                   {},
                   Qt::LeftButton,
                   "Mnu1",
                   true,
                   1,
                   {"selection.Type", "selection.Type", "ActiveDocument.Range.Copy",
                    "selection.HomeKey Unit:=6", "selection.HomeKey Unit:=6"},
                   kFinDocumento},
        CasoComezo{"Word 97 seleccion",
                   "1",
                   "0,9",
                   Qt::LeftButton,
                   "Mnu1",
                   false,
                   2,
                   {"selection.Type", "selection.Type", "selection.Copy"},
                   kFinSeleccion},
        CasoComezo{"Word 97 cursor",
                   "1",
                   "5,5",
                   Qt::LeftButton,
                   "Mnu2",
                   true,
                   2,
                   {"selection.Type", "selection.MoveEnd Unit:=6", "selection.Copy",
                    "selection.Collapse Direction:=1"},
                   kFinSeleccion},
        CasoComezo{"Word 97 boton dereito",
                   "1",
                   {},
                   Qt::RightButton,
                   "",
                   false,
                   1,
                   {"selection.Type", "selection.Type", "ActiveDocument.Range.Copy",
                    "selection.HomeKey Unit:=6", "selection.HomeKey Unit:=6"},
                   kFinDocumento},
        CasoComezo{
            "Word 95 documento",
            "2",
            {},
            Qt::LeftButton,
            "Mnu1",
            true,
            1,
            {"ObtenerPosIniSel", "ObtenerPosFinalSel", "principiodedocumento 0", "findedocumento 1",
             "edicióncopiar", "carácterizquierda", "palabraizquierda 1, 0"},
            kFinDocumento},
        CasoComezo{"Word 95 seleccion",
                   "2",
                   "0,9",
                   Qt::MiddleButton,
                   "",
                   false,
                   2,
                   {"ObtenerPosIniSel", "ObtenerPosFinalSel", "edicióncopiar", "carácterizquierda",
                    "palabraizquierda 1, 0"},
                   kFinSeleccion},
        CasoComezo{"Word 95 cursor",
                   "2",
                   "7,7",
                   Qt::LeftButton,
                   "Mnu2",
                   true,
                   2,
                   {"ObtenerPosIniSel", "ObtenerPosFinalSel", "carácterizquierda 1, 0",
                    "palabraizquierda 1, 0", "findedocumento 1", "edicióncopiar",
                    "carácterizquierda", "palabraizquierda 1, 0"},
                   kFinSeleccion},
        CasoComezo{
            "WordPerfect documento",
            "0",
            {},
            Qt::LeftButton,
            "Mnu1",
            true,
            1,
            {"EnvSelectedTextSize", "quit", "EnvSelectedTextSize", "quit", "SelectAll", "EditCopy",
             "posdoctop", "SelectMode 0", "SearchInSelection 0", "quit", "posdoctop", "quit"},
            kFinDocumento},
        CasoComezo{"WordPerfect seleccion",
                   "0",
                   "0,9",
                   Qt::LeftButton,
                   "",
                   false,
                   2,
                   {"EnvSelectedTextSize", "quit", "EnvSelectedTextSize", "EditCopy",
                    "SearchInSelection 1", "posselecttop", "quit", "posdoctop", "quit"},
                   kFinSeleccion},
        CasoComezo{"WordPerfect cursor",
                   "0",
                   "5,5",
                   Qt::LeftButton,
                   "Mnu2",
                   true,
                   2,
                   {"EnvSelectedTextSize", "quit", "SelectDocBottom", "EditCopy", "PosBlockBeg",
                    "quit", "posdoctop", "quit"},
                   kFinSeleccion}));

}  // namespace
