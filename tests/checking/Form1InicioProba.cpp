#include "checking/Form1.h"

#include "ControisProba.h"
#include "ProgramaProba.h"
#include "checking/Form4Opcions.h"
#include "checking/ModDicExternos.h"
#include "platform/Formas.h"
#include "platform/RexistroWindows.h"
#include "platform/Sistema.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace {

const QString kErroInicio = "Erro de inicialización da aplicación";
const QString kSenProcesador = "Non esta aberto o procesador ou non se atopa.";

// The checker installed in a host folder of its own, with a document open.
class Arranque : public ::testing::Test {
  protected:
    Arranque() : proba_(false) {
        proba_.Instalar();
        proba_.AbrirSoDocumento("Unha casa.");
    }
    // Runs Initialize and Load as the program does; false when it ended.
    bool Arrancar(const QString& linea = "1") {
        form_ = std::make_unique<Form1>(p(), *proba_.Escritorio_);
        return form_->Form1_Initialize() && form_->Form1_Load(linea);
    }
    QList<MensaxeMostrada>& Mensaxes() { return proba_.Servizos.Mensaxes; }
    Programa& p() { return proba_.P; }
    void PorAppPaths(const QString& valor) {
        FicheiroRexistro rexistro;
        if (!valor.isNull()) {
            rexistro.PorCadea(
                "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\"
                "App Paths\\Tolvek.exe",
                QString(), valor);
        }
        rexistro.Gardar(Sistema::RutaRexistro());
    }

    ProgramaProba proba_;
    std::unique_ptr<Form1> form_;
};

TEST_F(Arranque, LinaDeOrdesEscolleOProcesador) {
    const struct {
        QString Linea;
        QString Tipo;
    } casos[] = {{"", "1"}, {"3", "1"}, {"1", "1"}, {" 2 ", "2"}, {"0", "0"}};
    for (const auto& c : casos) {
        ASSERT_TRUE(Arrancar(c.Linea)) << c.Linea.toStdString();
        EXPECT_EQ(p().TipoProcesador, c.Tipo);
        EXPECT_TRUE(Mensaxes().isEmpty());
        // Word 97 leaves the dialog a top-level window; the others make it a child.
        EXPECT_EQ(form_->parentWidget() != nullptr, c.Tipo != "1") << c.Linea.toStdString();
        form_->Form1_Unload();
        form_.reset();
    }
}

TEST_F(Arranque, OutroValorRematanaCargaTrasIniciarOCorrector) {
    EXPECT_FALSE(Arrancar("4"));
    ASSERT_EQ(Mensaxes().size(), 2);
    EXPECT_EQ(Mensaxes()[0], (MensaxeMostrada{kErroInicio, 64, "Corvane Tolvek"}));
    EXPECT_EQ(Mensaxes()[1].Estilo, 0);
    EXPECT_EQ(Mensaxes()[1].Texto, DescricionErro(1));
    EXPECT_FALSE(Mensaxes()[1].Texto.isEmpty());
    EXPECT_TRUE(form_->Rematado());
    // The library answered, so it had been initialised.
    QString casa = "casa";
    EXPECT_EQ(p().Corrector.SpellCheck(casa), 1);
}

TEST_F(Arranque, SegundaInstanciaMostraDuasMensaxesERemata) {
    ASSERT_TRUE(Arrancar());
    ServizosProba servizos;
    Programa segundo;
    segundo.Servizo = &servizos;
    Form1 outro(segundo, *proba_.Escritorio_);
    EXPECT_FALSE(outro.Form1_Initialize());
    ASSERT_EQ(servizos.Mensaxes.size(), 2);
    EXPECT_TRUE(servizos.Mensaxes[0].Texto.endsWith(" 1"));
    EXPECT_EQ(servizos.Mensaxes[0].Estilo, 0);
    EXPECT_EQ(servizos.Mensaxes[1],
              (MensaxeMostrada{"Xa ten o Tolvek activo", 64, "Corvane Tolvek"}));
    EXPECT_EQ(segundo.BaseLexica, nullptr);
    // The first still has its database.
    p().TaboaPrincipal->Seek("=", QString("casa"));
    EXPECT_FALSE(p().TaboaPrincipal->NoMatch());
}

// A lock that cannot be written is no second instance: the message names the
// host folder. A missing password setting is called missing.
TEST_F(Arranque, BloqueoImposibleEContrasinalAusenteDinOQueFalta) {
    const QString ficheiro = proba_.Sistema.EscribirFicheiro("non-cartafol", "x");
    const QString casos[] = {proba_.Sistema.Ruta("non/existe"), ficheiro};
    const QByteArray anterior = qgetenv("TOLVEK_SISTEMA");
    for (const QString& sistema : casos) {
        qputenv("TOLVEK_SISTEMA", sistema.toUtf8());
        Mensaxes().clear();
        EXPECT_FALSE(Arrancar()) << sistema.toStdString();
        ASSERT_EQ(Mensaxes().size(), 2);
        EXPECT_TRUE(Mensaxes()[0].Texto.contains(sistema)) << Mensaxes()[0].Texto.toStdString();
        EXPECT_EQ(Mensaxes()[1].Texto, kErroInicio);
        form_.reset();
    }
    qputenv("TOLVEK_SISTEMA", anterior);

    proba_.Sistema.EscribirFicheiro("instalacion/tolvek.conf", "outra=cousa\n");
    const QByteArray contrasinal = qgetenv("TOLVEK_CONTRASINAL");
    qunsetenv("TOLVEK_CONTRASINAL");
    Mensaxes().clear();
    EXPECT_FALSE(Arrancar());
    ASSERT_EQ(Mensaxes().size(), 2);
    EXPECT_TRUE(Mensaxes()[0].Texto.startsWith("Falta o contrasinal"))
        << Mensaxes()[0].Texto.toStdString();
    EXPECT_TRUE(Mensaxes()[0].Texto.contains(p().RutaPrograma + "/tolvek.conf"));
    EXPECT_FALSE(Mensaxes()[0].Texto.contains(DescricionErro(3031)));
    EXPECT_EQ(Mensaxes()[1].Texto, kErroInicio);
    if (!contrasinal.isNull()) {
        qputenv("TOLVEK_CONTRASINAL", contrasinal);
    }
}

TEST_F(Arranque, ValorDeAppPathsCortadoPolaLonxitude) {
    const QString install = p().RutaPrograma;
    const struct {
        QString Valor;  // null: no value
        bool Arranca;
        QString ConBarra;
    } casos[] = {
        {install + "/Tolvek.exe", true, install + "/"},
        // the last ten characters are not compared with the file name
        {install + "/Outro.exe1", true, install + "/"},
        {"1234567890", false, ""},
        {QString(), false, ""},
    };
    for (const auto& c : casos) {
        PorAppPaths(c.Valor);
        Mensaxes().clear();
        EXPECT_EQ(Arrancar(), c.Arranca) << c.Valor.toStdString();
        if (c.Arranca) {
            EXPECT_EQ(form_->RutaProgramaConBarra, c.ConBarra);
            EXPECT_EQ(p().RutaPrograma, install);
            form_->Form1_Unload();
        } else {
            ASSERT_EQ(Mensaxes().size(), 2);
            EXPECT_TRUE(Mensaxes()[0].Texto.endsWith(" 5")) << Mensaxes()[0].Texto.toStdString();
            EXPECT_EQ(Mensaxes()[1].Texto, kErroInicio);
        }
        form_.reset();
    }
}

TEST_F(Arranque, FallosDoInicioPorNumero) {
    const struct {
        const char* Descricion;
        std::function<void(ProgramaProba&)> Estragar;
        int Numero;
        QString Mensaxe;
    } casos[] = {
        {"sen cartafol de Windows",
         [](ProgramaProba& pr) { QDir(pr.Sistema.Ruta("windows")).removeRecursively(); }, 201,
         "Non se atopa o directorio de Windows"},
        {"sen rdw.ovk", [](ProgramaProba& pr) { QFile::remove(pr.P.RutaPrograma + "/rdw.ovk"); },
         53, kErroInicio},
        {"rdw.ovk baleiro",
         [](ProgramaProba& pr) { pr.Sistema.EscribirFicheiro("instalacion/rdw.ovk", ""); }, 62,
         kErroInicio},
        {"sen volga.lqd", [](ProgramaProba& pr) { QFile::remove(pr.P.Rutas[1] + "/volga.lqd"); },
         3024, "Non existe ou non se atopa o diccionario principal."},
        {"contrasinal errado",
         [](ProgramaProba& pr) {
             pr.Sistema.EscribirFicheiro("instalacion/tolvek.conf", "contrasinal=outro\n");
         },
         3031, kErroInicio},
    };
    for (const auto& c : casos) {
        ProgramaProba proba(false);
        proba.Instalar();
        c.Estragar(proba);
        Form1 form(proba.P, *proba.Escritorio_);
        EXPECT_FALSE(form.Form1_Initialize()) << c.Descricion;
        ASSERT_EQ(proba.Servizos.Mensaxes.size(), 2) << c.Descricion;
        EXPECT_EQ(proba.Servizos.Mensaxes[0].Texto,
                  DescricionErro(c.Numero) + " " + QString::number(c.Numero))
            << c.Descricion;
        EXPECT_EQ(proba.Servizos.Mensaxes[1], (MensaxeMostrada{c.Mensaxe, 64, "Corvane Tolvek"}))
            << c.Descricion;
    }
}

TEST_F(Arranque, RdwOvkDaOCartafolDeDatosSenComillas) {
    const QString datos = p().Rutas[1];
    const struct {
        QByteArray Contido;
        QString Esperado;
    } casos[] = {
        {'"' + datos.toUtf8() + "\"\r\n", datos},
        {datos.toUtf8() + ",outro\r\n", datos},
        {"\"D:\\Datos\"\r\n", "D:\\Datos"},
    };
    for (const auto& c : casos) {
        proba_.Sistema.EscribirFicheiro("instalacion/rdw.ovk", c.Contido);
        const bool arrancou = Arrancar();
        EXPECT_EQ(p().Rutas[1], c.Esperado);
        EXPECT_EQ(arrancou, c.Esperado == datos);
        if (arrancou) {
            form_->Form1_Unload();
        }
        form_.reset();
    }
}

TEST_F(Arranque, SenWordAbertoRematanaCarga) {
    proba_.Documento.reset();
    EXPECT_FALSE(Arrancar("1"));
    ASSERT_EQ(Mensaxes().size(), 1);
    EXPECT_EQ(Mensaxes()[0], (MensaxeMostrada{kSenProcesador, 64, "Corvane Tolvek"}));
}

// Started directly on a program file, with any word processor, the checker
// says why and ends, and the file stays as it was.
TEST(ArranqueSobreUnPrograma, RematanaCargaSenTocalo) {
    const QByteArray programa(
        "\x7f"
        "ELF\0\1casa\n",
        11);
    for (const QString linea : {"1", "2", "0"}) {
        ProgramaProba proba(false);
        proba.Instalar();
        proba.AbrirSoDocumento(programa);
        Form1 form(proba.P, *proba.Escritorio_);
        ASSERT_TRUE(form.Form1_Initialize());
        EXPECT_FALSE(form.Form1_Load(linea));
        const QList<MensaxeMostrada>& mensaxes = proba.Servizos.Mensaxes;
        ASSERT_EQ(mensaxes.size(), 2) << linea.toStdString();
        EXPECT_EQ(mensaxes[0], (MensaxeMostrada{kErroInicio, 64, "Corvane Tolvek"}));
        EXPECT_TRUE(mensaxes[1].Texto.contains("non é un documento de texto"))
            << mensaxes[1].Texto.toStdString();
        EXPECT_TRUE(form.Rematado());
        EXPECT_EQ(proba.Documento->Bytes(), programa);
    }
}

TEST_F(Arranque, CargaDeixaOsValoresDeInicio) {
    proba_.Servizos.Portapapeis = "texto do usuario";
    ASSERT_TRUE(Arrancar());
    EXPECT_TRUE(proba_.Servizos.Portapapeis.isEmpty());
    EXPECT_EQ(proba_.Servizos.Baleirados, 1);
    EXPECT_TRUE(form_->Bot1Comenzar->isEnabled());
    for (QPushButton* b : {form_->Bot1Seguir, form_->Bot1Cambiar, form_->Bot1IgnorarTodas,
                           form_->Bot1CambiarTodas, form_->Bot1Engadir, form_->Bot1Deter}) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    }
    EXPECT_TRUE(form_->Mnu1->isChecked());
    EXPECT_FALSE(form_->Mnu2->isChecked());
    EXPECT_EQ(p().NivelSuxestions, NivelSuxestionsComplexas);
    EXPECT_EQ(p().ModoComezo, ModoComezoDocumento);
    EXPECT_EQ(p().CorreccionIniciada, Falso);
    EXPECT_TRUE(form_->Opcions().Check4Sux1->isChecked());
    EXPECT_EQ(form_->Opcions().Label4Explic->text(),
              "Xera suxestións que corrixen erros ortográficos complexos.");
    EXPECT_EQ(proba_.Servizos.HistoriaPunteiro, (QList<int>{11, 0}));
}

TEST_F(Arranque, PecharSenDicionariosDeixaALista) {
    ASSERT_TRUE(Arrancar());
    const QString lista = RutaListaDicExternos(p());
    EXPECT_TRUE(QFile::exists(lista));
    form_->Bot1Sair->click();
    EXPECT_TRUE(form_->Rematado());
    EXPECT_EQ(LerFicheiro(lista), QByteArray());
    EXPECT_EQ(p().BaseLexica, nullptr);
    EXPECT_EQ(p().ObxProcesador.Tipo(), ObxProcesador::Clase::Nothing);
    // The word processor goes on with its document, and the file can be opened again.
    EXPECT_EQ(proba_.Documento->Bytes(), "Unha casa.");
    EXPECT_NO_THROW(
        dao::OpenDatabase(p().Rutas[1] + "/volga.lqd", true, false, CadeaConexion(p())));
}

// Escape takes the close box's path: the list is written, the databases and the
// lock are released, and the program can start again.
TEST_F(Arranque, EscapePechaComoACaixaDePechar) {
    ASSERT_TRUE(Arrancar());
    const QString lista = RutaListaDicExternos(p());
    QFile::remove(lista);
    form_->show();
    QTest::keyClick(form_.get(), Qt::Key_Escape);
    EXPECT_TRUE(form_->Rematado());
    EXPECT_TRUE(QFile::exists(lista));
    EXPECT_EQ(p().BaseLexica, nullptr);
    form_.reset();
    Mensaxes().clear();
    EXPECT_TRUE(Arrancar());
    EXPECT_TRUE(Mensaxes().isEmpty());
    form_->Form1_Unload();
}

TEST(Form1Controis, TitulosPosicionsETabulacion) {
    const ControlEsperado controis[] = {
        {"Label1", "Palabra actual:", 120, 120, 1092, 252, 8},
        {"Text1PActual", "", 1320, 120, 2172, 285, 7},
        {"Label2", "Cambiar por :", 120, 480, 1212, 252, 10},
        {"Text1Cambiar", "", 1320, 480, 2172, 285, 9},
        {"Label3", "Suxestións:", 120, 840, 1092, 252, 11},
        {"List1", "", 1320, 840, 2172, 1035, 12},
        {"Bot1Seguir", "&Ignorar", 3720, 120, 1452, 375, 6},
        {"Bot1Cambiar", "C&ambiar", 3720, 480, 1452, 375, 5},
        {"Bot1Engadir", "&Engadir", 3720, 840, 1452, 375, 4},
        {"Bot1IgnorarTodas", "I&gnorar sempre", 3720, 1320, 1452, 372, 2},
        {"Bot1CambiarTodas", "Cambiar &sempre", 3720, 1800, 1452, 375, 3},
        {"Bot1Comenzar", "&Comezar", 120, 2280, 1092, 375, 1},
        {"Bot1Deter", "&Deter", 1320, 2280, 1092, 375, 0},
        {"Bot1Sair", "Saí&r", 2520, 2280, 1092, 372, 14},
        {"Bot1Mais", "&Opcións...", 3720, 2280, 1452, 372, 13},
    };
    ProgramaProba proba(false);
    Form1 form(proba.P, *proba.Escritorio_);
    EXPECT_EQ(form.windowTitle(), "Corvane Tolvek");
    EXPECT_EQ(form.size(), QSize(5265 / 15, 2775 / 15));
    for (const auto& c : controis) {
        ComprobarControl(form, c);
    }
    // Focus goes round the enabled controls in tab order, skipping the labels.
    EXPECT_EQ(form.Bot1Deter->nextInFocusChain(), form.Bot1Comenzar);
    auto* menu = form.findChild<QMenu*>("MnuComenzar");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "MenuComenzar");
    EXPECT_EQ(form.Mnu1->text(), "Comezo do documento");
    EXPECT_EQ(form.Mnu2->text(), "Posición do cursor");
}

}  // namespace
