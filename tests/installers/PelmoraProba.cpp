// Pelmora over a host folder per test: the start-up's refusals, the check box
// from Word's bars, and what "Aplicar" and closing leave in the normal template.
#include "ControisProba.h"
#include "DocumentoAberto.h"
#include "InstalacionProba.h"
#include "ServizosProba.h"
#include "installers/Form1Instalar.h"
#include "installers/Form2.h"
#include "installers/ModInstalar.h"
#include "installers/Pelmora.h"
#include "installers/frmSplash.h"
#include "platform/Formas.h"
#include "platform/procesador/Escritorio.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Title expected on every message box the installer shows, both the refusals at start-up and the
// completion notice.
const QString kTitulo = "Corvane Tolvek";
// The one message each applied change is expected to produce, even when nothing on disk changes,
// as in the bar-without-button and no-word-processor cases below.
const MensaxeMostrada kAcabou{"Acabou a configuración da Barra de Ferramentas", 64, kTitulo};

// Notes, at each message, what the progress window shows.
class ServizosConProgreso : public ServizosProba {
  public:
    // Before passing the message on, scans the top-level windows for a visible Form2 and records
    // its ProgressBar1 value, so a test can check how far the progress had got when the message
    // appeared.
    int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
        // Reset on every message, so the value always belongs to the latest one; -1 means no
        // progress window was visible then.
        ProgresoAoAvisar = -1;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "Form2" && w->isVisible()) {
                ProgresoAoAvisar = w->findChild<QProgressBar*>("ProgressBar1")->value();
            }
        }
        return ServizosProba::MsgBox(texto, estilo, titulo);
    }
    int ProgresoAoAvisar = -1;
};

// The constructor creates the host's windows folder because start-up refuses without it, as
// RemataSenCrearWordSeNonPodeSeguir shows.
class EscolledorBarra : public ::testing::Test {
  protected:
    EscolledorBarra() { i_.Sistema.CrearCartafol("windows"); }

    // Can be called several times in one test to run successive sessions over the same folder;
    // each call builds a new desktop and a new Pelmora over it.
    bool Arrancar() {
        // The old Pelmora goes first, so it is destroyed before the desktop it was built over is
        // replaced.
        p_.reset();
        escritorio_ = std::make_unique<Escritorio>(servizos_);
        p_ = std::make_unique<Pelmora>(servizos_, *escritorio_, i_.Creador());
        return p_->Arrancar();
    }
    Form1Instalar& Forma() { return p_->Instalar(); }
    QCheckBox* Casa() { return Forma().Check1Procesadroes[0]; }
    void Aplicar() { Forma().Bot1Procesadores->click(); }
    void Pechar() { Forma().Bot1Sair->click(); }
    // Calls recorded by the most recently created word-processor instance; empty when the creator
    // never made one.
    QStringList Chamadas() const { return i_.Ultimo ? i_.Ultimo->Chamadas() : QStringList(); }
    QStringList Elementos() const { return i_.Normal().ProjectItems.keys(); }

    InstalacionProba i_;
    // Members are destroyed in reverse order of declaration, so p_ goes before escritorio_ and
    // servizos_, which it was given, and i_ goes last.
    ServizosConProgreso servizos_;
    std::unique_ptr<Escritorio> escritorio_;
    std::unique_ptr<Pelmora> p_;
};

TEST_F(EscolledorBarra, AsXanelasLevanOsSeusTextosLetrasETamanos) {
    ASSERT_TRUE(Arrancar());
    Form1Instalar& f = Forma();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), "Pelmora Tolvek");
    EXPECT_EQ(f.size(), QSize(7710 / 15, 4320 / 15));
    const struct {
        const char* Nome;
        QString Texto;
        qreal Puntos;
    } etiquetas[] = {
        {"Label1", "Para instalar a barra de ferramentas do Tolvek en Word:", 12},
        {"Label2(0)",
         "1. Se a casa de verificación está marcada, a barra xa está instalada.\n"
         "2. Se a casa non está marcada, márquea e prema \"Aplicar\".",
         0},
        {"Label2(2)", "2. Se desexa desinstalar a barra, desmarque a casa e prema \"Aplicar\".", 0},
        {"Label4", "Instalar/Desinstalar a barra de ferramentas no Word 2003, 2007 ou 2010", 9.75},
    };
    // Puntos 0 marks labels whose font is not checked; every other label must have that point size
    // and be bold.
    for (const auto& e : etiquetas) {
        const auto* l = f.findChild<QLabel*>(e.Nome);
        ASSERT_TRUE(l) << e.Nome;
        EXPECT_EQ(l->text(), e.Texto);
        if (e.Puntos > 0) {
            EXPECT_EQ(l->font().pointSizeF(), e.Puntos);
            EXPECT_TRUE(l->font().bold());
        }
    }
    // Found by its indexed object name; it carries no text, because the labels above explain it.
    const auto* casa = f.findChild<QCheckBox*>("Check1Procesadroes(0)");
    ASSERT_TRUE(casa);
    EXPECT_TRUE(casa->text().isEmpty());
    const auto* aplicar = f.findChild<QPushButton*>("Bot1Procesadores");
    EXPECT_EQ(aplicar->text(), "&Aplicar");
    EXPECT_TRUE(aplicar->isDefault());
    EXPECT_EQ(aplicar->toolTip(), "Crea/Elimina a barra de botóns");
    EXPECT_EQ(f.findChild<QPushButton*>("Bot1Sair")->text(), "&Saír");

    // Built here on the running Pelmora because, after a successful start, start-up has already
    // hidden or dropped its own splash.
    frmSplash splash(*p_);
    EXPECT_EQ(splash.Label1->text(), "Activación da barra de ferramentas en Word");
    EXPECT_EQ(splash.Label1->font().pointSizeF(), 20.25);
    EXPECT_EQ(splash.size(), QSize(7710 / 15, 4710 / 15));
    EXPECT_TRUE(splash.LabelMensaxe->text().isEmpty());
    // The progress window needs no Pelmora and is checked standalone.
    Form2 progreso;
    EXPECT_EQ(progreso.windowTitle(), "Actualizando ...");
    EXPECT_EQ(progreso.Label1->text(), "Actualizando Barras de Ferramentas ...");
    EXPECT_EQ(progreso.ProgressBar1->maximum(), 100);
    EXPECT_EQ(progreso.size(), QSize(4080 / 15, 1320 / 15));
}

TEST_F(EscolledorBarra, RemataSenCrearWordSeNonPodeSeguir) {
    const struct {
        const char* Caso;
        std::function<void(InstalacionProba&)> Preparar;
        QString Mensaxe;
    } casos[] = {
        {"sen Windows",
         [](InstalacionProba& i) { QDir(i.Sistema.Ruta("windows")).removeRecursively(); },
         "Non se atopa o directorio de Windows. A aplicación pecharase"},
        {"sen App Paths", [](InstalacionProba& i) { i.PorAppPaths("Tolvek.exe"); },
         "Non se atopa o arquivo de configuración. "},
        {"sen rexistro", [](InstalacionProba& i) { QFile::remove(i.Sistema.Ruta("rexistro.reg")); },
         "Non se atopa o arquivo de configuración. "},
    };
    // Each case removes one prerequisite and expects start-up to fail, showing exactly one error
    // message and creating no word processor.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // Each case gets its own folder, not the fixture's, so one case's removal cannot leak into
        // the next.
        InstalacionProba i;
        i.Sistema.CrearCartafol("windows");
        c.Preparar(i);
        ServizosProba servizos;
        Escritorio escritorio(servizos);
        Pelmora p(servizos, escritorio, i.Creador());
        // The splash is unloaded before the message shows; the message's
        // event loop destroys it, and the program still ends as it should.
        bool splashVisible = true;
        // Records the splash state at the moment the message shows; since the flag starts at true,
        // the later check also fails if no message is shown at all.
        servizos.AoAmosar = [&](const MensaxeMostrada&) {
            splashVisible = p.Splash() && p.Splash()->isVisible();
        };
        EXPECT_FALSE(p.Arrancar());
        EXPECT_TRUE(p.Rematado());
        // The App Paths and registry cases expect the same text, trailing space included; only the
        // missing windows folder gets its own wording.
        EXPECT_EQ(servizos.Mensaxes, (QList<MensaxeMostrada>{{c.Mensaxe, 16, kTitulo}}));
        EXPECT_FALSE(splashVisible);
        EXPECT_EQ(p.Splash(), nullptr);
        // The refusals come before any word processor is created.
        EXPECT_EQ(i.WordsCreados, 0);
    }
}

TEST_F(EscolledorBarra, NegaseAArrancarCoWordAberto) {
    // A word processor that cannot open its document (not text) is open all the same.
    for (const QByteArray& contido :
         {QByteArray("Un documento aberto en Word."), QByteArray("ELF\0\1\2", 6)}) {
        // Stays open for the whole iteration, so start-up runs while it is open; the second
        // content is binary and still counts as open.
        DocumentoAberto documento(contido);
        servizos_.Mensaxes.clear();
        // The template already holds the bar, so the byte comparison below would catch any write
        // made during the refused start.
        i_.PorNormal(ModeloConBarras({{"Corvane Tolvek", {"Tolvek"}}}));
        const QByteArray normal = i_.BytesNormal();
        EXPECT_FALSE(Arrancar());
        EXPECT_TRUE(p_->Rematado());
        EXPECT_EQ(servizos_.Mensaxes,
                  (QList<MensaxeMostrada>{
                      {"Debe ter os procesadores de textos pechados. A aplicación pecharase.", 16,
                       kTitulo}}));
        EXPECT_EQ(i_.WordsCreados, 0);
        EXPECT_EQ(i_.BytesNormal(), normal);
        EXPECT_EQ(p_->Splash(), nullptr);
    }
}

TEST_F(EscolledorBarra, OsTextosCabenNasTresXanelas) {
    ASSERT_TRUE(Arrancar());
    EXPECT_EQ(TextosCortados(Forma()), std::vector<std::string>{});
    frmSplash splash(*p_);
    EXPECT_EQ(TextosCortados(splash), std::vector<std::string>{});
    Form2 progreso;
    EXPECT_EQ(TextosCortados(progreso), std::vector<std::string>{});
}

// The box must be checked only when a bar with exactly that name exists and holds a button named
// exactly "Tolvek".
TEST_F(EscolledorBarra, ACasaDiSeABarraEOSeuPrimeiroBotonEstan) {
    const struct {
        const char* Caso;
        QByteArray Normal;
        bool Marcada;
        // Expected values of Api.BarraInstalada and Api.BotonInstalado: -1 when found, 0 when not.
        int16_t Barra, Boton;
    } casos[] = {
        {"sen modelo", {}, false, 0, 0},
        {"sen a barra", ModeloConBarras({{"Estándar", {"Tolvek"}}}), false, 0, 0},
        {"barra con botón",
         ModeloConBarras({{"Estándar", {}}, {"Corvane Tolvek", {"Axuda", "Tolvek"}}}), true, -1,
         -1},
        {"barra sen botón", ModeloConBarras({{"Corvane Tolvek", {"Axuda", "tolvek"}}}), false, -1,
         0},
        {"outras maiúsculas", ModeloConBarras({{"Corvane tolvek", {"Tolvek"}}}), false, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // An empty Normal means the case runs with no template file at all, and start-up must
        // still succeed.
        if (c.Normal.isEmpty()) {
            QFile::remove(i_.RutaNormal());
        } else {
            i_.PorNormal(c.Normal);
        }
        // In "barra sen botón" the bar matches but its buttons are "Axuda" and lowercase "tolvek",
        // so Barra is -1, Boton 0 and the box stays clear; in "outras maiúsculas" the bar name
        // differs only in case and is not recognised, so Barra is 0.
        ASSERT_TRUE(Arrancar());
        EXPECT_TRUE(Casa()->isEnabled());
        EXPECT_EQ(Casa()->isChecked(), c.Marcada);
        EXPECT_EQ(p_->Api.BarraInstalada, c.Barra);
        EXPECT_EQ(p_->Api.BotonInstalado, c.Boton);
        EXPECT_EQ(p_->Api.WordNonCreado, 0);
        // RutasInstalador[1] is the install folder with a trailing slash.
        EXPECT_EQ(p_->Api.RutasInstalador[1], i_.Instalacion + "/");
        EXPECT_FALSE(p_->Splash() && p_->Splash()->isVisible());
        EXPECT_TRUE(servizos_.Mensaxes.isEmpty());
        Pechar();
        EXPECT_TRUE(p_->Rematado());
        // Closing without applying sends exactly one call to the processor, the quit.
        EXPECT_EQ(Chamadas(), QStringList{"Quit SaveChanges:=-2"});
    }
}

TEST_F(EscolledorBarra, InstalaDuasVecesSenRepetirNadaEDesinstala) {
    // The unrelated bar and the extra OutrasMacros project item must both survive install and
    // removal.
    i_.PorNormal(ModeloConBarras({{"Estándar", {"Abrir"}}}, {"OutrasMacros"}));
    ASSERT_TRUE(Arrancar());
    Casa()->setChecked(true);
    Aplicar();
    EXPECT_EQ(servizos_.Mensaxes, QList<MensaxeMostrada>{kAcabou});
    // The progress bar is full, at 100, when the completion message appears.
    EXPECT_EQ(servizos_.ProgresoAoAvisar, 100);
    EXPECT_EQ(p_->Api.BarraInstalada, -1);
    EXPECT_EQ(p_->Api.BotonInstalado, -1);
    // Nothing reaches the disk before Word quits.
    EXPECT_EQ(i_.BarrasChamadas(), 0);
    const qsizetype chamadas = Chamadas().size();
    // The first recorded call copies the MisMacros project item from the install's Tolvek.dot into
    // the normal template.
    EXPECT_EQ(Chamadas().first(),
              QString(R"(OrganizerCopy Source:="%1/Tolvek.dot", Destination:="%2", )"
                      R"(Name:="MisMacros", Object:=3)")
                  .arg(i_.Instalacion, i_.RutaNormal()));
    // A second "Aplicar" with the box as it is does nothing.
    Aplicar();
    // The second Aplicar, with the box unchanged, adds no call at all.
    EXPECT_EQ(Chamadas().size(), chamadas);
    Pechar();
    EXPECT_EQ(Chamadas().last(), "Quit SaveChanges:=-2");
    // After quitting, the template holds one of the checker's bars, with its two buttons in this
    // order.
    EXPECT_EQ(i_.BarrasChamadas(), 1);
    EXPECT_EQ(i_.BotonsNaBarra(), (QStringList{"Tolvek", "Axuda"}));
    // Both project items are present: the copied one and the user's own.
    EXPECT_EQ(Elementos(), (QStringList{"MisMacros", "OutrasMacros"}));

    // Started again over the result: the box is checked and "Aplicar" adds nothing.
    ASSERT_TRUE(Arrancar());
    EXPECT_TRUE(Casa()->isChecked());
    Aplicar();
    Pechar();
    // In the second session the only call is the quit, and the template still has a single bar.
    EXPECT_EQ(Chamadas(), QStringList{"Quit SaveChanges:=-2"});
    EXPECT_EQ(i_.BarrasChamadas(), 1);
    EXPECT_EQ(i_.BotonsNaBarra(), (QStringList{"Tolvek", "Axuda"}));

    // Cleared: the bar and the macro project item go, the rest stays.
    ASSERT_TRUE(Arrancar());
    Casa()->setChecked(false);
    Aplicar();
    // The flags drop to 0 as soon as the removal is applied, before the processor quits.
    EXPECT_EQ(p_->Api.BarraInstalada, 0);
    EXPECT_EQ(p_->Api.BotonInstalado, 0);
    Pechar();
    // The removal deletes the bar, then the MisMacros project item, then quits.
    EXPECT_EQ(Chamadas(),
              (QStringList{R"(CommandBars("Corvane Tolvek").Delete)",
                           QString(R"(OrganizerDelete Source:="%1", Name:="MisMacros", Object:=3)")
                               .arg(i_.RutaNormal()),
                           "Quit SaveChanges:=-2"}));
    EXPECT_EQ(i_.BarrasChamadas(), 0);
    // The user's own bar and button are untouched by the removal.
    EXPECT_EQ(i_.BotonsNaBarra("Estándar"), QStringList{"Abrir"});
    EXPECT_EQ(Elementos(), QStringList{"OutrasMacros"});
}

// The bar is present but lacks the button, so the box starts clear; checking it and applying still
// shows the completion message, yet makes no call and leaves the template's bytes unchanged.
TEST_F(EscolledorBarra, CoaBarraSenBotonMarcarEAplicarNonFaiNada) {
    const QByteArray normal = ModeloConBarras({{"Corvane Tolvek", {"Axuda"}}});
    i_.PorNormal(normal);
    ASSERT_TRUE(Arrancar());
    Casa()->setChecked(true);
    Aplicar();
    EXPECT_EQ(servizos_.Mensaxes, QList<MensaxeMostrada>{kAcabou});
    Pechar();
    EXPECT_EQ(Chamadas(), QStringList{"Quit SaveChanges:=-2"});
    EXPECT_EQ(i_.BytesNormal(), normal);
}

// Without the install's template there is no project item to copy, but the bar and its two buttons
// are still created.
TEST_F(EscolledorBarra, SenTolvekDotAindaPonABarraEOsBotons) {
    QFile::remove(i_.Instalacion + "/Tolvek.dot");
    ASSERT_TRUE(Arrancar());
    Casa()->setChecked(true);
    Aplicar();
    Pechar();
    EXPECT_EQ(i_.BotonsNaBarra(), (QStringList{"Tolvek", "Axuda"}));
    EXPECT_TRUE(Elementos().isEmpty());
}

// With the processor's folder removed, the creator is still called once, the box is disabled and
// Api.WordNonCreado is -1.
TEST_F(EscolledorBarra, SenWordACasaApagaseEAplicarSoAvisa) {
    QDir(i_.Sistema.Ruta("word")).removeRecursively();
    ASSERT_TRUE(Arrancar());
    EXPECT_EQ(i_.WordsCreados, 1);
    EXPECT_FALSE(Casa()->isEnabled());
    EXPECT_EQ(p_->Api.WordNonCreado, -1);
    // Applying then only shows the completion message, with progress full, and closing leaves no
    // template file behind.
    Aplicar();
    EXPECT_EQ(servizos_.Mensaxes, QList<MensaxeMostrada>{kAcabou});
    EXPECT_EQ(servizos_.ProgresoAoAvisar, 100);
    Pechar();
    EXPECT_TRUE(p_->Rematado());
    EXPECT_FALSE(QFile::exists(i_.RutaNormal()));
}

TEST_F(EscolledorBarra, AplicarAmosaOResloxoEOProgresoEDespoisVanse) {
    ASSERT_TRUE(Arrancar());
    servizos_.HistoriaPunteiro.clear();
    Aplicar();
    // Aplicar changes the pointer exactly twice, and the last change restores 0 on the form.
    EXPECT_EQ(servizos_.HistoriaPunteiro, (QList<int>{11, 0}));
    EXPECT_EQ(servizos_.MousePointer(&Forma()), 0);
    // The progress window is hidden again once Aplicar returns.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(w->objectName() == "Form2" && w->isVisible());
    }
    // Closing from the window's close box quits Word too.
    Forma().close();
    EXPECT_TRUE(p_->Rematado());
    EXPECT_EQ(Chamadas().last(), "Quit SaveChanges:=-2");
}

// Both installers write the whole normal template back: the user's own bars and
// controls, which they never touch, come back exactly as they were read, keys
// they lacked still absent.
TEST_F(EscolledorBarra, OsControisDoUsuarioVoltanComoSeLeron) {
    // Unusual controls: an empty object, values of unexpected types (a string FaceId, a fractional
    // Style, a null OnAction, a numeric Visible) and a nested Controls list.
    const char* controis[] = {
        R"({})",
        R"({"Caption": "Abrir"})",
        R"({"Type": 1, "Caption": "Gardar", "FaceId": 3, "Tag": "g"})",
        R"({"Type": 10, "Caption": "Menú", "Visible": false, "Controls": [{"Caption": "A"}]})",
        R"({"Caption": "Raro", "FaceId": "2", "Style": 3.5, "OnAction": null, "Visible": 1})",
    };
    QJsonArray miña;
    for (const char* c : controis) {
        miña.append(QJsonDocument::fromJson(c).object());
    }
    // One bar has no Controls key, and another carries extra keys of odd types; all must be
    // written back exactly as read.
    const QJsonArray barras = {
        QJsonObject{{"Name", "Miña"}, {"Controls", miña}},
        QJsonObject{{"Name", "Baleira"}},
        QJsonObject{
            {"Name", "Outra"}, {"Visible", "si"}, {"Position", 4}, {"Controls", QJsonArray{}}},
    };
    const auto barrasDoUsuario = [&] {
        QJsonArray lidas =
            QJsonDocument::fromJson(i_.BytesNormal()).object().value("CommandBars").toArray();
        while (lidas.size() > barras.size()) {
            lidas.removeLast();  // the checker's bar, added at the end
        }
        return lidas;
    };
    // QJsonDocument serialises only arrays and objects, so each value is wrapped in an array to
    // get comparable compact text.
    const auto texto = [](const QJsonValue& v) {
        return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
    };
    const auto comprobar = [&](const char* instalador) {
        const QJsonArray lidas = barrasDoUsuario();
        // An ASSERT inside the lambda returns only from the lambda, so the test still reaches the
        // next installer's check.
        ASSERT_EQ(lidas.size(), barras.size()) << instalador;
        for (int b = 0; b < barras.size(); ++b) {
            EXPECT_EQ(texto(lidas[b]), texto(barras[b])) << instalador;
        }
    };
    const QByteArray normal = QJsonDocument(QJsonObject{{"CommandBars", barras}}).toJson();

    i_.PorNormal(normal);
    // The other installer, run on the same template, must also keep the user's bars as they were.
    ASSERT_EQ(ModInstalar::Main(i_.Creador()), ModInstalar::Feito);
    ASSERT_EQ(i_.BotonsNaBarra(), (QStringList{"Tolvek", "Axuda"}));
    comprobar("Ostravin");

    i_.PorNormal(normal);
    ASSERT_TRUE(Arrancar());
    Casa()->setChecked(true);
    Aplicar();
    Pechar();
    ASSERT_EQ(i_.BotonsNaBarra(), (QStringList{"Tolvek", "Axuda"}));
    comprobar("Pelmora, ao poñer a barra");

    // The third session starts over the result of the second and removes the bar.
    ASSERT_TRUE(Arrancar());
    Casa()->setChecked(false);
    Aplicar();
    Pechar();
    ASSERT_EQ(i_.BarrasChamadas(), 0);
    comprobar("Pelmora, ao quitala");
}

// Installing and then removing the toolbar gives the user's template back as it
// was, as a JSON value: members it lacked stay absent, the rest as read.
TEST_F(EscolledorBarra, PorEQuitarABarraDeixaOModeloComoEra) {
    const QByteArray barras = R"("CommandBars": [{"Name": "Estándar", "Tag": 7,
                                                  "Controls": [{"Caption": "Abrir"}]}])";
    const QByteArray elementos = R"("ProjectItems": {"OutrasMacros": {"Macro": "Sub A"}})";
    const QByteArray alleos = R"("Estilos": {"Normal": "Times"}, "Autor": "Uxía")";
    // Joins member texts into the text of one JSON object; {elementos} gives {"ProjectItems":
    // {...}}.
    const auto modelo = [](const QList<QByteArray>& membros) {
        return '{' + membros.join(", ") + '}';
    };
    const struct {
        const char* Caso;
        QByteArray Modelo;
        // What comes back when the removal runs in another session than the
        // install, when it differs from the template (empty: the same).
        QByteArray TrasOutraSesion;
    } casos[] = {
        {"barras sen ProjectItems", modelo({barras}), {}},
        {"barras e outros elementos", modelo({barras, elementos}), {}},
        {"só outros elementos", modelo({elementos}), {}},
        {"baleiro", "{}", {}},
        {"só membros alleos", modelo({alleos}), {}},
        {"todo", modelo({alleos, barras, elementos}), {}},
        // After the install such a template reads as one that had none, so a
        // later session cannot tell that the empty members were there.
        {"membros baleiros", R"({"CommandBars": [], "ProjectItems": {}, "Autor": "Uxía"})",
         R"({"Autor": "Uxía"})"},
    };
    // Objects keep their keys sorted: equal values give equal texts, and a
    // difference shows readably.
    const auto comoJson = [](const QByteArray& bytes) {
        // Parses the bytes and re-serialises the object compactly; a parse error is reported
        // together with the offending bytes.
        QJsonParseError erro{};
        const QJsonDocument d = QJsonDocument::fromJson(bytes, &erro);
        EXPECT_EQ(erro.error, QJsonParseError::NoError) << bytes.constData();
        return QJsonDocument(d.object()).toJson(QJsonDocument::Compact).toStdString();
    };
    const auto marcarEAplicar = [&](bool marcada) {
        Casa()->setChecked(marcada);
        Aplicar();
    };
    // The first two install in one session and remove in a new one; the third installs and removes
    // within one Pelmora session.
    const struct {
        const char* Nome;
        bool MesmaSesion;
        std::function<void()> Instalar;
    } instaladores[] = {
        {"Ostravin", false,
         [&] { ASSERT_EQ(ModInstalar::Main(i_.Creador()), ModInstalar::Feito); }},
        {"Pelmora", false,
         [&] {
             ASSERT_TRUE(Arrancar());
             marcarEAplicar(true);
             Pechar();
         }},
        {"Pelmora, nunha soa sesión", true,
         [&] {
             ASSERT_TRUE(Arrancar());
             marcarEAplicar(true);
         }},
    };
    for (const auto& c : casos) {
        for (const auto& instalador : instaladores) {
            SCOPED_TRACE(std::string(c.Caso) + ", " + instalador.Nome);
            i_.PorNormal(c.Modelo);
            instalador.Instalar();
            // For separate sessions, the install must have reached disk before Pelmora restarts;
            // in a single session, the box is still checked from the apply.
            if (!instalador.MesmaSesion) {
                ASSERT_EQ(i_.BotonsNaBarra(), (QStringList{"Tolvek", "Axuda"}));
                ASSERT_TRUE(i_.Normal().ProjectItems.contains("MisMacros"));
                ASSERT_TRUE(Arrancar());
            }
            ASSERT_TRUE(Casa()->isChecked());
            marcarEAplicar(false);
            Pechar();
            // The other-session result is used only when it is given; "membros baleiros" after
            // Ostravin, for instance, expects just the object without its empty CommandBars and
            // ProjectItems, while the single-session run expects the template unchanged.
            const bool outraSesion = !instalador.MesmaSesion && !c.TrasOutraSesion.isEmpty();
            EXPECT_EQ(comoJson(i_.BytesNormal()),
                      comoJson(outraSesion ? c.TrasOutraSesion : c.Modelo));
        }
    }
}

// A read-only template is left as it is, bytes and mode, whoever runs Pelmora
// (the superuser too): Word cannot save it, and Pelmora skips that failure.
TEST_F(EscolledorBarra, ModeloSoDeLecturaQuedaComoEstaba) {
    const struct {
        const char* Caso;
        QByteArray Modelo;
        bool Marcar;
    } casos[] = {
        {"poñer a barra", ModeloConBarras({{"Estándar", {"Abrir"}}}), true},
        {"quitala", ModeloConBarras({{"Corvane Tolvek", {"Tolvek", "Axuda"}}}, {"MisMacros"}),
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        i_.PorNormal(c.Modelo);
        // The template is made read-only before start-up, in both cases.
        ASSERT_TRUE(QFile::setPermissions(i_.RutaNormal(), kSoLectura));
        servizos_.Mensaxes.clear();
        ASSERT_TRUE(Arrancar());
        Casa()->setChecked(c.Marcar);
        Aplicar();
        Pechar();
        EXPECT_TRUE(p_->Rematado());
        // The failed save shows no error: the only message is the completion notice.
        EXPECT_EQ(servizos_.Mensaxes, QList<MensaxeMostrada>{kAcabou});
        EXPECT_EQ(Chamadas().last(), "Quit SaveChanges:=-2");
        EXPECT_EQ(i_.BytesNormal(), c.Modelo);
        // The permission bits, masked to the Unix ones, stay read-only.
        EXPECT_EQ(QFile::permissions(i_.RutaNormal()) & kPermisosUnix, kSoLectura);
        // Hidden files included, nothing but Normal.dot is left in the templates folder.
        EXPECT_EQ(QDir(i_.Sistema.Ruta("word/modelos")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"Normal.dot"});
    }
}

}  // namespace
