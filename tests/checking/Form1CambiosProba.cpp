// Every change lands on the word the dialog shows, or nowhere: the real dialog over
// a Word 97 document, read back from the file on disk.

#include "checking/Form1.h"

#include "ProgramaProba.h"
#include "platform/procesador/Documento.h"
#include "platform/procesador/ProcesadorEnExecucion.h"
#include "platform/procesador/VentaDocumento.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>

namespace {

const MensaxeMostrada kFinDocumento{"Acabouse de corrixir o documento", 64, "Corvane Tolvek"};
const MensaxeMostrada kFinSeleccion{"Acabouse de corrixir a selección", 64, "Corvane Tolvek"};

class Cambios : public ::testing::Test {
  protected:
    // Order matters: install, open the document (with an optional selection string such as
    // "5,10"), build the dialog over the desktop, then initialize and load with type "1".
    // ASSERT_TRUE here only returns from this helper, so a caller's test goes on after a failed
    // start.
    void Arrancar(const QByteArray& texto, const QByteArray& seleccion = {}) {
        proba_.Instalar();
        proba_.AbrirSoDocumento(texto, seleccion);
        form_ = std::make_unique<Form1>(proba_.P, *proba_.Escritorio_);
        ASSERT_TRUE(form_->Form1_Initialize() && form_->Form1_Load("1"));
    }
    // Sets the menu answer the test services will give, "Mnu1", before the left press that starts
    // the check; the selection tests instead clear it and press with the right button.
    void Comezar() {
        proba_.Servizos.EleccionMenu = "Mnu1";
        QTest::mousePress(form_->Bot1Comenzar, Qt::LeftButton);
    }
    // The document as the running word processor holds it, while Ficheiro reads the bytes on disk,
    // so a test can compare the two views.
    Documento& Doc() { return proba_.Escritorio_->Procesador()->documento(); }
    QString Seleccionado() { return Doc().TextoDe(Doc().Seleccion()); }
    QByteArray Ficheiro() { return proba_.Documento->Bytes(); }
    QList<MensaxeMostrada>& Mensaxes() { return proba_.Servizos.Mensaxes; }
    // Types the replacement and clicks only the single-change button, so each call changes one
    // stop.
    void Cambiar(const QString& r) {
        form_->Text1Cambiar->setText(r);
        form_->Bot1Cambiar->click();
    }
    // Stopped on the word, with it selected in the document.
    void EsperarParado(const QString& palabra) {
        EXPECT_EQ(form_->Text1PActual->text(), palabra);
        EXPECT_EQ(Seleccionado(), palabra);
        // An enabled Bot1Seguir shows the dialog is waiting for the user on that stop rather than
        // still checking or finished.
        EXPECT_TRUE(form_->Bot1Seguir->isEnabled());
        EXPECT_TRUE(form_->isEnabled());
    }

    ProgramaProba proba_{false};
    std::unique_ptr<Form1> form_;
};

// -- The change that ends the check ------------------------------------------

// The end message waits for the user with the last change already in the file
// and in the word processor's window, with every word processor.
TEST(CambioQueRemataACorreccion, ChegaAoFicheiroEAVentaAntesDaMensaxe) {
    // Every type, "1", "2" and "0", is run with both change buttons, since the only misspelling is
    // also the last word and either button ends the check.
    const struct {
        const char* Tipo;
        const char* Boton;
    } casos[] = {
        {"1", "Bot1Cambiar"},      {"1", "Bot1CambiarTodas"}, {"2", "Bot1Cambiar"},
        {"2", "Bot1CambiarTodas"}, {"0", "Bot1Cambiar"},      {"0", "Bot1CambiarTodas"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Tipo) + " " + c.Boton);
        // A fresh program per case, so the file, messages and dialog of one case cannot leak into
        // the next.
        ProgramaProba proba(false);
        proba.Instalar();
        proba.AbrirSoDocumento("Unha cassa.");
        Form1 form(proba.P, *proba.Escritorio_);
        ASSERT_TRUE(form.Form1_Initialize() && form.Form1_Load(c.Tipo));
        proba.Servizos.EleccionMenu = "Mnu1";
        QTest::mousePress(form.Bot1Comenzar, Qt::LeftButton);
        // "cassa" is the only stop, so the change below is the one that ends the check.
        ASSERT_EQ(form.Text1PActual->text(), "cassa");
        QByteArray noFicheiro;
        QString naVenta;
        // The hook runs at the moment the message is shown, so the captured file bytes and window
        // text are what the user sees before dismissing it, not state written afterwards.
        proba.Servizos.AoAmosar = [&](const MensaxeMostrada&) {
            noFicheiro = proba.Documento->Bytes();
            naVenta = proba.Escritorio_->Procesador()->Venta().TextoMostrado();
        };
        form.Text1Cambiar->setText("casa");
        // The button is found by object name, so the names in the table must match the widgets'
        // objectName values.
        form.findChild<QPushButton*>(c.Boton)->click();
        EXPECT_EQ(proba.Servizos.Mensaxes, QList<MensaxeMostrada>{kFinDocumento});
        EXPECT_EQ(noFicheiro, "Unha casa.");
        EXPECT_EQ(naVenta, "Unha casa.");
        form.Form1_Unload();
    }
}

// -- "Cambiar sempre" and the capitals of the other occurrences -------------

// The occurrence the user stopped on takes the text as typed; Word 97 and later
// changes the later ones without stopping, each in its own capitals; Word 95 and
// WordPerfect leave them for the check to stop on.
TEST(CambiarSempre, CadaOcorrenciaGardaAsSuasMaiusculas) {
    // The same misspelling appears three times: in lower case, with an initial capital, and in all
    // capitals, so each occurrence's own capitals can be seen in the result.
    const QByteArray texto =
        "A auga tranqulia e fría.\nTranqulia estaba o mar.\nTODO TRANQULIA AQUÍ.\n";
    const struct {
        const char* Tipo;
        int Ignoradas;  // stops passed over with "Ignorar" first
        const char* Cambio;
        const char* Despois;
        const char* Parada;  // the next stop; empty when the check ends
    } casos[] = {
        {"1", 0, "tranquila",
         "A auga tranquila e fría.\nTranquila estaba o mar.\nTODO TRANQUILA AQUÍ.\n", ""},
        {"1", 0, "Tranquila",
         "A auga Tranquila e fría.\nTranquila estaba o mar.\nTODO TRANQUILA AQUÍ.\n", ""},
        {"1", 1, "Tranquila",
         "A auga tranqulia e fría.\nTranquila estaba o mar.\nTODO TRANQUILA AQUÍ.\n", ""},
        {"1", 1, "tranquila",
         "A auga tranqulia e fría.\ntranquila estaba o mar.\nTODO TRANQUILA AQUÍ.\n", ""},
        {"1", 2, "tranquila",
         "A auga tranqulia e fría.\nTranqulia estaba o mar.\nTODO tranquila AQUÍ.\n", ""},
        {"2", 0, "tranquila",
         "A auga tranquila e fría.\nTranqulia estaba o mar.\nTODO TRANQULIA AQUÍ.\n", "Tranqulia"},
        {"0", 1, "tranquila",
         "A auga tranqulia e fría.\ntranquila estaba o mar.\nTODO TRANQULIA AQUÍ.\n", "TRANQULIA"},
    };
    // Worked case {"1", 1, "tranquila"}: the first stop is ignored, the check stops on
    // "Tranqulia", which takes "tranquila" as typed, the later "TRANQULIA" becomes "TRANQUILA",
    // and the ignored first one stays misspelled.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Tipo) + " " + std::to_string(c.Ignoradas) + " " + c.Cambio);
        ProgramaProba proba(false);
        proba.Instalar();
        proba.AbrirSoDocumento(texto);
        Form1 form(proba.P, *proba.Escritorio_);
        ASSERT_TRUE(form.Form1_Initialize() && form.Form1_Load(c.Tipo));
        proba.Servizos.EleccionMenu = "Mnu1";
        QTest::mousePress(form.Bot1Comenzar, Qt::LeftButton);
        // Each Seguir click passes over exactly one stop, so Ignoradas picks which occurrence
        // receives the typed text.
        for (int i = 0; i < c.Ignoradas; ++i) {
            form.Bot1Seguir->click();
        }
        form.Text1Cambiar->setText(QString::fromUtf8(c.Cambio));
        form.Bot1CambiarTodas->click();
        EXPECT_EQ(proba.Documento->Bytes(), QByteArray(c.Despois));
        // When the check has ended, the current-word box is empty, which matches the empty Parada.
        EXPECT_EQ(form.Text1PActual->text(), QString::fromUtf8(c.Parada));
        // The end message is shown only when no stop remains; with types "2" and "0" the check
        // waits on the next occurrence and shows nothing.
        EXPECT_EQ(proba.Servizos.Mensaxes,
                  *c.Parada ? QList<MensaxeMostrada>{} : QList<MensaxeMostrada>{kFinDocumento});
        form.Form1_Unload();
    }
}

// -- The word found is the word read ---------------------------------------

struct CasoVeciño {
    // Used only for naming: PrintTo prints it and the instantiation turns it into the test name,
    // so each value must be a unique valid identifier.
    const char* Nome;
    QString Texto;
    QString Parada;
    QString Cambiado;
};

// Gives gtest a readable parameter in failure output instead of a byte dump of the struct.
void PrintTo(const CasoVeciño& c, std::ostream* os) {
    *os << c.Nome;
}

class CaracterXuntoAPalabra : public Cambios, public ::testing::WithParamInterface<CasoVeciño> {};

// The tokenizer ends the word at these characters; the document's whole-word
// find must see the same word there, not pass over it and leave the old
// selection to be overwritten.
TEST_P(CaracterXuntoAPalabra, CambiarCambiaAPalabraLida) {
    const CasoVeciño& c = GetParam();
    // The QString is written as UTF-8, and the expected file below is encoded the same way, so the
    // bytes can be compared directly.
    Arrancar(c.Texto.toUtf8());
    Comezar();
    EsperarParado(c.Parada);
    Cambiar("casa");
    // The neighbouring character must survive in place; only the five letters read as the word are
    // replaced.
    EXPECT_EQ(Ficheiro(), c.Cambiado.toUtf8());
    EXPECT_EQ(Mensaxes(), QList<MensaxeMostrada>{kFinDocumento});
}

// Each case puts one character directly after "cassa", or in one case directly before it, that the
// tokenizer treats as outside the word.
INSTANTIATE_TEST_SUITE_P(
    Casos, CaracterXuntoAPalabra,
    ::testing::Values(
        CasoVeciño{"IndicadorMasculino", "Unha cassaº boa.", "cassa", "Unha casaº boa."},
        CasoVeciño{"IndicadorFeminino", "Unha cassaª boa.", "cassa", "Unha casaª boa."},
        CasoVeciño{"Micro", "Unha cassaµ boa.", "cassa", "Unha casaµ boa."},
        CasoVeciño{"Superindice", "Unha cassa² boa.", "cassa", "Unha casa² boa."},
        CasoVeciño{"SCaron", "Unha cassaŠ boa.", "cassa", "Unha casaŠ boa."},
        CasoVeciño{"ForaDeWindows1252Antes", "Unha Łcassa boa.", "cassa", "Unha Łcasa boa."},
        CasoVeciño{"PuntoMedio", "Unha cassa·boa.", "cassa", "Unha casa·boa."}),
    [](const auto& info) { return std::string(info.param.Nome); });

TEST_F(Cambios, TrasIgnorarNonSobrescribeAPalabraIgnorada) {
    // "Ł" sits just before "kassa", so the word read starts after it and the stop is "kassa", not
    // "Łkassa".
    Arrancar("Unha cassa e Łkassa boa.");
    Comezar();
    EsperarParado("cassa");
    form_->Bot1Seguir->click();
    EsperarParado("kassa");
    // The range counts characters, not UTF-8 bytes: "Unha cassa e " is 13 characters, "Ł" is at
    // 13, and "kassa" runs 14 to 19, although "Ł" takes two bytes in the file.
    EXPECT_EQ(Doc().Seleccion(), (Rango{14, 19}));
    Cambiar("casa");
    // The ignored "cassa" is left alone; the change goes only to the word now shown, even with the
    // earlier selection gone.
    EXPECT_EQ(Ficheiro(), "Unha cassa e Łcasa boa.");
}

// Seleccion is the "start,end" string handed to AbrirSoDocumento; Parada is the range the check
// must stop on inside it.
struct CasoSeleccion {
    const char* Nome;
    QByteArray Seleccion;
    Rango Parada;
    QByteArray Cambiado;
    MensaxeMostrada Fin;
};

void PrintTo(const CasoSeleccion& c, std::ostream* os) {
    *os << c.Nome;
}

class SeleccionComprobada : public Cambios, public ::testing::WithParamInterface<CasoSeleccion> {};

// A checked selection of exactly the word finds that word, not the next one.
TEST_P(SeleccionComprobada, ParaECambiaDentroDaSeleccion) {
    const CasoSeleccion& c = GetParam();
    Arrancar("unha cassa e outra cassa.", c.Seleccion);
    // An empty menu answer together with the right-button press starts the check on the document's
    // selection rather than on the whole document.
    proba_.Servizos.EleccionMenu = "";
    QTest::mousePress(form_->Bot1Comenzar, Qt::RightButton);
    EsperarParado("cassa");
    // For "0,12" the selection spans "unha cassa e", yet the stop must be 5 to 10, the word alone.
    EXPECT_EQ(Doc().Seleccion(), c.Parada);
    Cambiar("casa");
    EXPECT_EQ(Ficheiro(), c.Cambiado);
    EXPECT_EQ(Mensaxes(), QList<MensaxeMostrada>{c.Fin});
}

// The ASegunda range: "unha cassa e outra " is 19 characters, so the second "cassa" spans 19 to
// 24, and only it may change.
INSTANTIATE_TEST_SUITE_P(
    Casos, SeleccionComprobada,
    ::testing::Values(
        CasoSeleccion{
            "ExactamenteAPalabra", "5,10", {5, 10}, "unha casa e outra cassa.", kFinSeleccion},
        CasoSeleccion{"APalabraEMais", "0,12", {5, 10}, "unha casa e outra cassa.", kFinSeleccion},
        CasoSeleccion{"ASegunda", "19,24", {19, 24}, "unha cassa e outra casa.", kFinSeleccion}),
    [](const auto& info) { return std::string(info.param.Nome); });

// With the pair already in the change list, the check over selection 5,10 applies it without
// stopping, ends with the selection message, and leaves the second "cassa" outside the selection
// untouched.
TEST_F(Cambios, ParDaListaDeCambiosNaSeleccionExactaCambiaEsa) {
    Arrancar("unha cassa e outra cassa.", "5,10");
    QString palabra = "cassa";
    QString cambio = "casa";
    proba_.P.Corrector.SpellAddChg(TipoParCambioSubstituir, palabra, cambio);
    QTest::mousePress(form_->Bot1Comenzar, Qt::RightButton);
    EXPECT_EQ(Mensaxes(), QList<MensaxeMostrada>{kFinSeleccion});
    EXPECT_EQ(Ficheiro(), "unha casa e outra cassa.");
}

TEST_F(Cambios, APalabraBuscaseNoSeuCaso) {
    // The capitalized "Vigo" passes and only the lower-case one stops, so the find must match case
    // and not land on the first word at 0 to 4.
    Arrancar("Vigo e vigo.");
    Comezar();
    EsperarParado("vigo");
    EXPECT_EQ(Doc().Seleccion(), (Rango{7, 11}));
    Cambiar("Vigo");
    EXPECT_EQ(Ficheiro(), "Vigo e Vigo.");
}

// -- A change first checks the selection ------------------------------------

struct CasoAccion {
    const char* Nome;
    // The action is applied to the dialog after the selection has been moved, so all three ways of
    // changing go through the same check.
    std::function<void(Form1&)> Accion;
};

void PrintTo(const CasoAccion& c, std::ostream* os) {
    *os << c.Nome;
}

class SeleccionMovida : public Cambios, public ::testing::WithParamInterface<CasoAccion> {};

// The user moved the selection in the word processor while the dialog waited:
// nothing changes, a message says why, and the dialog still waits on the word.
TEST_P(SeleccionMovida, NonCambiaNadaEAvisa) {
    Arrancar("unha cassa e outra palabra.");
    Comezar();
    EsperarParado("cassa");
    // Moves the word processor's selection to "unha" while the dialog still shows "cassa".
    Doc().Seleccionar({0, 4});
    // Suggestions must exist so the double-click case has a row to act on.
    ASSERT_GT(form_->List1->count(), 0);
    form_->Text1Cambiar->setText("casa");
    GetParam().Accion(*form_);
    EXPECT_EQ(Ficheiro(), "unha cassa e outra palabra.");
    ASSERT_EQ(Mensaxes().size(), 1);
    EXPECT_EQ(Mensaxes()[0].Texto,
              "Non se cambiou nada: no documento non está seleccionada a palabra «cassa».");
    EXPECT_EQ(form_->Text1PActual->text(), "cassa");
    EXPECT_TRUE(form_->Bot1Cambiar->isEnabled());
    EXPECT_TRUE(form_->isEnabled());
    EXPECT_EQ(proba_.Servizos.MousePointer(form_.get()), 0);
    QString palabra = "cassa";
    // SpellCheck not returning the change code shows that no pair was stored either, including by
    // the change-always action.
    EXPECT_NE(proba_.P.Corrector.SpellCheck(palabra), CodigoSpellCheckCambio);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SeleccionMovida,
    ::testing::Values(CasoAccion{"Cambiar", [](Form1& f) { f.Bot1Cambiar->click(); }},
                      CasoAccion{"CambiarSempre", [](Form1& f) { f.Bot1CambiarTodas->click(); }},
                      CasoAccion{"DobreClicNaLista",
                                 [](Form1& f) {
                                     // Makes the first suggestion current before the double-click
                                     // handler runs.
                                     f.List1->setCurrentRow(0);
                                     f.List1_DblClick();
                                 }}),
    [](const auto& info) { return std::string(info.param.Nome); });

// -- No "?" written or stored -----------------------------------------------

TEST_F(Cambios, CambiarSempreCunCaracterForaDeWindows1252Rexeitase) {
    Arrancar("Unha cassa e outra cassa.");
    Comezar();
    EsperarParado("cassa");
    // "ś" has no Windows-1252 form, which is what the change-always action refuses.
    form_->Text1Cambiar->setText(QString::fromUtf8("caśsa"));
    form_->Bot1CambiarTodas->click();
    EXPECT_EQ(Ficheiro(), "Unha cassa e outra cassa.");
    ASSERT_EQ(Mensaxes().size(), 1);
    EXPECT_EQ(Mensaxes()[0].Texto,
              QString::fromUtf8("Non se pode cambiar sempre «cassa» por «caśsa»: o corrector "
                                "non admite o carácter «ś»."));
    QString palabra = "cassa";
    // The refused pair is not in the change list either, so nothing with a replaced character was
    // kept.
    EXPECT_NE(proba_.P.Corrector.SpellCheck(palabra), CodigoSpellCheckCambio);
    EsperarParado("cassa");
    // Changing this one alone is still possible: the document holds any character.
    form_->Bot1Cambiar->click();
    // The single change writes the file as UTF-8, so the expected bytes come from the UTF-8
    // encoding.
    EXPECT_EQ(Ficheiro(), QString::fromUtf8("Unha caśsa e outra cassa.").toUtf8());
}

TEST_F(Cambios, IgnorarSempreCunCaracterForaDeWindows1252NonIgnoraOutras) {
    Arrancar("Unha kaśsa e unha kařsa.");
    Comezar();
    EsperarParado(QString::fromUtf8("kaśsa"));
    form_->Bot1IgnorarTodas->click();
    ASSERT_EQ(Mensaxes().size(), 1);
    EXPECT_EQ(Mensaxes()[0].Texto,
              QString::fromUtf8(
                  "Non se pode ignorar sempre «kaśsa»: o corrector non admite o carácter «ś»."));
    EsperarParado(QString::fromUtf8("kaśsa"));
    form_->Bot1Seguir->click();
    // Both words hold a character outside Windows-1252; stopping on "kařsa" shows the refused
    // "kaśsa" left no stored entry that could have matched it.
    EsperarParado(QString::fromUtf8("kařsa"));
}

TEST_F(Cambios, EngadirCunCaracterForaDeWindows1252NonGardaNada) {
    Arrancar("Unha kaśsa e unha kařsa.");
    Comezar();
    EsperarParado(QString::fromUtf8("kaśsa"));
    form_->Bot1Engadir->click();
    ASSERT_EQ(Mensaxes().size(), 1);
    EXPECT_EQ(Mensaxes()[0].Texto,
              QString::fromUtf8("Non se pode engadir «kaśsa» ao dicionario persoal: o corrector "
                                "non admite o carácter «ś»."));
    // Looks the word up in the secondary table; NoMatch confirms the refused word was not added
    // there.
    proba_.P.TaboaSecundaria->Seek("=", QString::fromUtf8("kaśsa"));
    EXPECT_TRUE(proba_.P.TaboaSecundaria->NoMatch());
    EsperarParado(QString::fromUtf8("kaśsa"));
}

TEST_F(Cambios, DocumentoWindows1252DiQueCaracterNonCabe) {
    Arrancar("Unha cassa na aldea\xE1.");  // not UTF-8: read as Windows-1252
    Comezar();
    EsperarParado("cassa");
    // A document read as Windows-1252 cannot hold "ś", so the single change fails, the file keeps
    // its original bytes, and the message names the character.
    Cambiar(QString::fromUtf8("caśsa"));
    EXPECT_EQ(Ficheiro(), "Unha cassa na aldea\xE1.");
    ASSERT_EQ(Mensaxes().size(), 1);
    EXPECT_TRUE(Mensaxes()[0].Texto.startsWith("Erro ao intentar cambiar unha palabra"));
    EXPECT_TRUE(Mensaxes()[0].Texto.contains(QString::fromUtf8("«ś»")));
}

// -- A document that cannot be written --------------------------------------

// The change fails before anything is written: the message names the document
// and why, the document stays as it was, and the dialog goes back to idle.
TEST(DocumentoSoDeLectura, AMensaxeDiCalENonSeCambiaNada) {
    const QByteArray texto = "Unha cassa e outra cassa.";
    const struct {
        const char* Tipo;
        const char* Boton;  // empty: the pair is given first, and the check meets it
        const char* Mensaxe;
    } casos[] = {
        {"1", "Bot1Cambiar", "Erro ao intentar cambiar unha palabra"},
        {"1", "Bot1CambiarTodas", "Non se puido acceder ao obxecto"},
        {"1", "", "Non se puido acceder ao obxecto"},
        {"2", "Bot1Cambiar", "Erro ao intentar cambiar unha palabra"},
        {"2", "Bot1CambiarTodas", "Non se puido acceder ao obxecto"},
        {"0", "Bot1Cambiar", "Erro ao intentar cambiar unha palabra"},
        {"0", "Bot1CambiarTodas", "Non se puido acceder ao obxecto"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Tipo) + " " + c.Boton);
        ProgramaProba proba(false);
        proba.Instalar();
        proba.AbrirSoDocumento(texto);
        Form1 form(proba.P, *proba.Escritorio_);
        ASSERT_TRUE(form.Form1_Initialize() && form.Form1_Load(c.Tipo));
        // The file is made read-only after the dialog has loaded and before the check starts, so
        // the failure comes at writing, not at opening.
        const QString ruta = proba.Documento->Ruta();
        QFile::setPermissions(ruta, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        proba.Servizos.EleccionMenu = "Mnu1";
        // With a button named, the user changes at the stop; otherwise the pair is added first and
        // the check applies it without stopping.
        if (*c.Boton) {
            QTest::mousePress(form.Bot1Comenzar, Qt::LeftButton);
            ASSERT_EQ(form.Text1PActual->text(), "cassa");
            form.Text1Cambiar->setText("casa");
            form.findChild<QPushButton*>(c.Boton)->click();
        } else {
            QString mal = "cassa", ben = "casa";
            proba.P.Corrector.SpellAddChg(TipoParCambioSubstituir, mal, ben);
            QTest::mousePress(form.Bot1Comenzar, Qt::LeftButton);
        }
        EXPECT_EQ(proba.Documento->Bytes(), texto);
        // The expected text is the action's own prefix, a colon and a newline, then the read-only
        // reason with the document's path.
        const MensaxeMostrada agardada{
            QStringLiteral("%1:\nNon se pode escribir no documento %2: é só de lectura")
                .arg(QString::fromUtf8(c.Mensaxe), ruta),
            64, "Corvane Tolvek"};
        EXPECT_EQ(proba.Servizos.Mensaxes, QList<MensaxeMostrada>{agardada});
        // Back to idle: Bot1Comenzar can start again and Bot1Cambiar is disabled because there is
        // no current word.
        EXPECT_TRUE(form.Bot1Comenzar->isEnabled());
        EXPECT_FALSE(form.Bot1Cambiar->isEnabled());
        EXPECT_TRUE(form.isEnabled());
        form.Form1_Unload();
    }
}

// -- The copy's own control characters ---------------------------------------

struct CasoControl {
    const char* Nome;
    QByteArray Texto;
    QStringList Paradas;
    // Paradas lists the stops in document order; the test changes each as it meets it.
    QByteArray Cambiado;  // every stop changed to "casa"
};

void PrintTo(const CasoControl& c, std::ostream* os) {
    *os << c.Nome;
}

class CaracteresDeControl : public Cambios, public ::testing::WithParamInterface<CasoControl> {};

TEST_P(CaracteresDeControl, LeseTodoOTextoECambiaOLido) {
    const CasoControl& c = GetParam();
    Arrancar(c.Texto);
    Comezar();
    // Every stop is changed before the next one is awaited, so each find runs on text already
    // changed.
    for (const QString& parada : c.Paradas) {
        EsperarParado(parada);
        Cambiar("casa");
    }
    EXPECT_EQ(Mensaxes(), QList<MensaxeMostrada>{kFinDocumento});
    EXPECT_EQ(Ficheiro(), c.Cambiado);
}

// In the Control1 literals the string is split after "\x01" because a hex escape keeps reading hex
// digits, and in "\x01casa" the letters c and a would become part of it.
INSTANTIATE_TEST_SUITE_P(
    Casos, CaracteresDeControl,
    ::testing::Values(CasoControl{"CincoESete",
                                  QByteArray("Unha cassa\x05\x07 grande e outra cassa."),
                                  {"cassa", "cassa"},
                                  QByteArray("Unha casa\x05\x07 grande e outra casa.")},
                      CasoControl{"CincoSo",
                                  QByteArray("Unha cassa \x05grande e outra cassa."),
                                  {"cassa", "cassa"},
                                  QByteArray("Unha casa \x05grande e outra casa.")},
                      // A NUL byte makes a file no document (the word processor
                      // refuses it); another control character is only a separator.
                      CasoControl{"Control1",
                                  QByteArray("unha boa\x01"
                                             "zzzq e outra"),
                                  {"zzzq"},
                                  QByteArray("unha boa\x01"
                                             "casa e outra")}),
    [](const auto& info) { return std::string(info.param.Nome); });

// -- One write per action ----------------------------------------------------

TEST_F(Cambios, CambiarSempreGardaUnhaVezPorAccion) {
    QByteArray texto;
    // Forty occurrences, so one write per occurrence would show as many signals instead of the two
    // checked below.
    for (int i = 0; i < 40; ++i) {
        texto += "Unha cassa boa. ";
    }
    Arrancar(texto);
    Comezar();
    EsperarParado("cassa");
    // The document tells of its changes when they reach the file: the text
    // once for the whole action, not once per occurrence, before the end
    // message; after it only the cursor goes back to the start.
    QStringList textos;
    // Records the document text each time Cambiou is emitted during the change-always action.
    QObject::connect(&Doc(), &Documento::Cambiou, [&] { textos << Doc().Texto(); });
    form_->Text1Cambiar->setText("casa");
    form_->Bot1CambiarTodas->click();
    // Two signals: one carrying the whole changed text, and one when the cursor returns to the
    // start, which carries the same text.
    ASSERT_EQ(textos.size(), 2);
    EXPECT_EQ(textos[0], textos[1]);
    EXPECT_EQ(Doc().Seleccion(), (Rango{0, 0}));
    QByteArray esperado = texto;
    // QByteArray::replace changes esperado in place and returns it, so every "cassa" is expected
    // as "casa".
    EXPECT_EQ(Ficheiro(), esperado.replace("cassa", "casa"));
    EXPECT_EQ(Mensaxes(), QList<MensaxeMostrada>{kFinDocumento});
}

}  // namespace
