// Ostravin over a host folder per test: rdw.ovk, the toolbar and the exit codes.
#include "InstalacionProba.h"
#include "installers/ModInstalar.h"
#include "installers/ReceitaBarra.h"
#include "platform/RexistroWindows.h"
#include "platform/Sistema.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>

using namespace ModInstalar;

namespace {

// Same full key text as the harness uses, root name included.
const QString kChave =
    "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Tolvek.exe";

class Ostravin : public ::testing::Test {
  protected:
    // Runs Main with the fixture's factory. Chamadas is the call log of the last object created,
    // or empty when none was created.
    CodigoSaida Executar() { return Main(i_.Creador()); }
    QString Rdw() const { return i_.Instalacion + "/rdw.ovk"; }
    QStringList Chamadas() const { return i_.Ultimo ? i_.Ultimo->Chamadas() : QStringList(); }

    InstalacionProba i_;
};

TEST_F(Ostravin, InstalaABarraNunModeloSenElaEEscribeRdw) {
    // Runs once without a normal template and once with one that has a lower-case bar and another
    // project item. The lower-case bar is a different bar, so the run still appends its own bar
    // last and leaves the other bar's button and item in place.
    for (const bool conModelo : {false, true}) {
        SCOPED_TRACE(conModelo);
        InstalacionProba i;
        if (conModelo) {
            i.PorNormal(ModeloConBarras({{"Estándar", {"Tolvek"}}, {"corvane tolvek", {"Tolvek"}}},
                                        {"OutrasMacros"}));
        }
        ASSERT_EQ(Main(i.Creador()), Feito);
        EXPECT_EQ(i.WordsCreados, 1);
        // The install folder in double quotes, then CRLF.
        EXPECT_EQ(LerFicheiro(i.Instalacion + "/rdw.ovk"), '"' + i.Instalacion.toUtf8() + "\"\r\n");

        const ModeloWord normal = i.Normal();
        EXPECT_EQ(i.BarrasChamadas(), 1);
        const ModeloWord::Barra& barra = normal.CommandBars.last();
        EXPECT_EQ(barra.Name, "Corvane Tolvek");
        EXPECT_EQ(barra.Position, 1);
        EXPECT_TRUE(barra.Visible);
        ASSERT_EQ(barra.Controls.size(), 2);
        // The two buttons follow ReceitaBarra::Botons in order, with style 3. FaceId and OnAction
        // are fixed here independently of the recipe: 2 then 610, and ExecutarTolvek then
        // ExecutarAxuda.
        for (int b = 0; b < 2; ++b) {
            const ModeloWord::Control& c = barra.Controls[b];
            const ReceitaBarra::Boton& esperado = ReceitaBarra::Botons[b];
            EXPECT_EQ(c.Type, 1);
            EXPECT_EQ(c.Caption, esperado.Caption);
            EXPECT_EQ(c.ToolTipText, esperado.ToolTipText);
            EXPECT_EQ(c.Style, 3);
            EXPECT_EQ(c.FaceId, b == 0 ? 2 : 610);
            EXPECT_TRUE(c.Visible);
            EXPECT_EQ(c.OnAction, b == 0 ? "ExecutarTolvek" : "ExecutarAxuda");
        }
        EXPECT_TRUE(normal.ProjectItems.contains("MisMacros"));
        EXPECT_EQ(normal.ProjectItems.contains("OutrasMacros"), conModelo);
        EXPECT_EQ(i.BotonsNaBarra("corvane tolvek"),
                  conModelo ? QStringList{"Tolvek"} : QStringList{});
    }
}

TEST_F(Ostravin, ChamaAWordNaOrdeDaReceita) {
    ASSERT_EQ(Executar(), Feito);
    const QString normal = Sistema::CartafolModelos() + "/Normal.dot";
    const QString barra = R"(CommandBars("Corvane Tolvek"))";
    // The log pins the order: copy the macros item, add the bar at position 1, and make it
    // visible. Then, for each button, add a type-1 control and set six properties by 1-based
    // index. Finally, Quit with SaveChanges -2.
    QStringList esperadas = {
        QString(R"(OrganizerCopy Source:="%1/Tolvek.dot", Destination:="%2", Name:="MisMacros", )"
                "Object:=3")
            .arg(i_.Instalacion, normal),
        R"(CommandBars.Add Name:="Corvane Tolvek", Position:=1)",
        barra + ".Visible = True",
    };
    for (int b = 1; b <= 2; ++b) {
        const ReceitaBarra::Boton& boton = ReceitaBarra::Botons[b - 1];
        const QString control = barra + QString(".Controls(%1).").arg(b);
        esperadas << barra + ".Controls.Add Type:=1"
                  << control + QString(R"(Caption = "%1")").arg(boton.Caption)
                  << control + QString(R"(ToolTipText = "%1")").arg(boton.ToolTipText)
                  << control + "Style = 3" << control + QString("FaceId = %1").arg(boton.FaceId)
                  << control + "Visible = True"
                  << control + QString(R"(OnAction = "%1")").arg(boton.OnAction);
    }
    esperadas << "Quit SaveChanges:=-2";
    EXPECT_EQ(Chamadas(), esperadas);
}

TEST_F(Ostravin, CoaBarraXaPostaNonEngadeNada) {
    // A second run on a template that already has the full bar only quits. There is no copy or
    // Add, the template bytes stay the same, and rdw.ovk is written again after being deleted.
    ASSERT_EQ(Executar(), Feito);
    const QByteArray trasPrimeira = i_.BytesNormal();
    QFile::remove(Rdw());
    ASSERT_EQ(Executar(), Feito);
    EXPECT_EQ(Chamadas(), QStringList{"Quit SaveChanges:=-2"});
    EXPECT_EQ(i_.BytesNormal(), trasPrimeira);
    EXPECT_EQ(i_.BarrasChamadas(), 1);
    EXPECT_EQ(i_.BotonsNaBarra(), (QStringList{"Tolvek", "Axuda"}));
    EXPECT_TRUE(QFile::exists(Rdw()));
}

TEST_F(Ostravin, SenCartafolDeInstalacionNonEscribeNinArrancaWord) {
    // Each case leaves the install folder unreachable from the registry. Main must return
    // SenCartafol before any creation attempt, so neither rdw.ovk nor a normal template appears.
    const struct {
        const char* Caso;
        std::function<void(InstalacionProba&)> Preparar;
    } casos[] = {
        {"sen rexistro", [](InstalacionProba&) { QFile::remove(Sistema::RutaRexistro()); }},
        {"sen valor predeterminado",
         [](InstalacionProba&) {
             FicheiroRexistro r;
             r.PorCadea(kChave, "Outro", "x");
             r.Gardar(Sistema::RutaRexistro());
         }},
        {"só o nome do programa", [](InstalacionProba& i) { i.PorAppPaths("/Tolvek.exe"); }},
        {"valor de máis de 255 bytes",
         [](InstalacionProba& i) { i.PorAppPaths(i.Instalacion + QString(250, 'x')); }},
        {"rexistro só de lectura",
         [](InstalacionProba&) {
             // A registry file without write bits ends the same way as a missing value.
             QFile::setPermissions(Sistema::RutaRexistro(),
                                   QFileDevice::ReadOwner | QFileDevice::ReadGroup);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        InstalacionProba i;
        c.Preparar(i);
        EXPECT_EQ(Main(i.Creador()), SenCartafol);
        EXPECT_EQ(i.WordsCreados, 0);
        EXPECT_FALSE(QFile::exists(i.Instalacion + "/rdw.ovk"));
        EXPECT_FALSE(QFile::exists(i.RutaNormal()));
    }
}

TEST_F(Ostravin, UnFalloEnWordSaeSenGardarEDeixaOModeloComoEstaba) {
    // Failures after creation: Main returns Fallo, quits with SaveChanges 0, and the normal
    // template keeps its bytes.
    const struct {
        const char* Caso;
        QByteArray Normal;
        bool SenTolvekDot;
    } casos[] = {
        // Word refuses a second bar of the same name.
        {"barra sen o seu botón", ModeloConBarras({{"Corvane Tolvek", {"Axuda"}}}, {"Outras"}),
         false},
        {"sen Tolvek.dot", ModeloConBarras({{"Estándar", {"Abrir"}}}), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        InstalacionProba i;
        i.PorNormal(c.Normal);
        if (c.SenTolvekDot) {
            QFile::remove(i.Instalacion + "/Tolvek.dot");
        }
        EXPECT_EQ(Main(i.Creador()), Fallo);
        EXPECT_EQ(i.WordsCreados, 1);
        ASSERT_TRUE(i.Ultimo);
        EXPECT_EQ(i.Ultimo->Chamadas().last(), "Quit SaveChanges:=0");
        EXPECT_EQ(i.BytesNormal(), c.Normal);
        // rdw.ovk had been written before Word started, and stays.
        EXPECT_TRUE(QFile::exists(i.Instalacion + "/rdw.ovk"));
    }
}

TEST_F(Ostravin, WordSenInstalarOuModeloIlexibleDanFalloCoRdwEscrito) {
    // Creation itself fails, with no word folder or with a template that is not JSON. The factory
    // is called once but Ultimo stays empty, and an absent template reads as an empty QByteArray.
    for (const bool senWord : {true, false}) {
        SCOPED_TRACE(senWord);
        InstalacionProba i;
        if (senWord) {
            QDir(i.Sistema.Ruta("word")).removeRecursively();
        } else {
            i.PorNormal("{roto");
        }
        EXPECT_EQ(Main(i.Creador()), Fallo);
        EXPECT_EQ(i.WordsCreados, 1);
        EXPECT_FALSE(i.Ultimo);
        EXPECT_TRUE(QFile::exists(i.Instalacion + "/rdw.ovk"));
        EXPECT_EQ(i.BytesNormal(), senWord ? QByteArray() : QByteArray("{roto"));
    }
}

TEST_F(Ostravin, RdwLevaOCartafolEntreCominasEnWindows1252) {
    // n + 4 bytes for a folder of n characters; "ñ" and "ó" are one byte each.
    for (const QString nome : {"P", "Tolvek Galego", "Programas/Corrección ñ"}) {
        SCOPED_TRACE(nome.toStdString());
        InstalacionProba i;
        const QString cartafol = i.Sistema.CrearCartafol(nome);
        QFile::copy(i.Instalacion + "/Tolvek.dot", cartafol + "/Tolvek.dot");
        i.PorAppPaths(cartafol + "/Tolvek.exe");
        ASSERT_EQ(Main(i.Creador()), Feito);
        const QByteArray bytes = LerFicheiro(cartafol + "/rdw.ovk");
        // cartafol.size() counts characters, so equality also shows that no character took more
        // than one byte.
        EXPECT_EQ(bytes.size(), cartafol.size() + 4);
        EXPECT_EQ(bytes, '"' + cartafol.toLatin1() + "\"\r\n");
    }
    // "C:\P" is four characters; with two quotes and CRLF that makes the explicit length of 8.
    EXPECT_EQ(ContidoRdw("C:\\P"), QByteArray("\"C:\\P\"\r\n", 8));
}

TEST_F(Ostravin, RdwExistenteSubstitueseEUnSoDeLecturaEUnFallo) {
    // The old file is longer and has two lines, so a rewrite that kept its tail would show.
    i_.Sistema.EscribirFicheiro(
        QDir(i_.Sistema.Ruta()).relativeFilePath(Rdw()),
        "\"/un/cartafol/moito/mais/longo/que/o/da/instalacion\"\r\nsegunda liña\r\n");
    const QByteArray anterior = LerFicheiro(Rdw());
    // A new file renamed over the old one: a second name of the old one keeps it.
    const QString vello = i_.Sistema.Ruta("rdw-vello.ovk");
    ASSERT_EQ(::link(QFile::encodeName(Rdw()).constData(), QFile::encodeName(vello).constData()),
              0);
    ASSERT_EQ(Executar(), Feito);
    // The new file holds only the short install folder, while vello still has the old two-line
    // text.
    EXPECT_EQ(LerFicheiro(Rdw()), '"' + i_.Instalacion.toUtf8() + "\"\r\n");
    EXPECT_EQ(LerFicheiro(vello), anterior);

    // Readable by the owner alone. The run then fails before any creation attempt.
    QFile::setPermissions(Rdw(), QFileDevice::ReadOwner);
    EXPECT_EQ(Executar(), Fallo);
    EXPECT_EQ(i_.WordsCreados, 1);  // only the first run started Word
}

// A read-only normal template is refused to every user, the superuser too: the
// failure path, with nothing written and its mode unchanged. One that needs no
// change is not written at all, and the run succeeds.
TEST_F(Ostravin, ModeloNormalSoDeLecturaNonSeEscribe) {
    const struct {
        const char* Caso;
        QByteArray Normal;
        QFile::Permissions Permisos;
        CodigoSaida Saida;
    } casos[] = {
        {"0444 sen a barra", ModeloConBarras({{"Estándar", {"Abrir"}}}), kSoLectura, Fallo},
        {"0400 sen a barra", R"({"Autor": "Uxía"})", QFile::ReadOwner, Fallo},
        {"0444 coa barra",
         ModeloConBarras({{"Corvane Tolvek", {"Tolvek", "Axuda"}}}, {"MisMacros"}), kSoLectura,
         Feito},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // Main as the program runs it, and the program itself, for its exit code.
        for (const bool programa : {false, true}) {
            SCOPED_TRACE(programa ? "ostravin" : "Main");
            InstalacionProba i;
            i.PorNormal(c.Normal);
            // The mode is set after PorNormal, which must write the file.
            ASSERT_TRUE(QFile::setPermissions(i.RutaNormal(), c.Permisos));
            if (programa) {
                QProcess ostravin;
                // No environment is set, so the child inherits this process's environment. Its
                // exit code must equal the CodigoSaida value that Main returns.
                ostravin.start(RutaBuild("ostravin"), {});
                ASSERT_TRUE(ostravin.waitForFinished(60000));
                EXPECT_EQ(ostravin.exitStatus(), QProcess::NormalExit);
                EXPECT_EQ(ostravin.exitCode(), c.Saida);
            } else {
                // The 0444 case with the bar already complete ends in Feito. Quit uses -2, yet the
                // template is left untouched because nothing changed.
                EXPECT_EQ(Main(i.Creador()), c.Saida);
                ASSERT_TRUE(i.Ultimo);
                EXPECT_EQ(i.Ultimo->Chamadas().last(),
                          c.Saida == Fallo ? "Quit SaveChanges:=0" : "Quit SaveChanges:=-2");
            }
            // In every case the template keeps its bytes and mode, nothing else is left in the
            // templates folder, and rdw.ovk exists.
            EXPECT_EQ(i.BytesNormal(), c.Normal);
            EXPECT_EQ(QFile::permissions(i.RutaNormal()) & kPermisosUnix, c.Permisos);
            EXPECT_EQ(QDir(i.Sistema.Ruta("word/modelos")).entryList(QDir::Files | QDir::Hidden),
                      QStringList{"Normal.dot"});
            EXPECT_TRUE(QFile::exists(i.Instalacion + "/rdw.ovk"));
        }
    }
}

// LerValorRexistroPredeterminado takes a subkey only and looks it up under HKEY_LOCAL_MACHINE,
// matching it without regard to case.
TEST(LerValorRexistroPredeterminado, LeOValorPredeterminadoComoTexto) {
    CartafolSistemaProba sistema;
    FicheiroRexistro r;
    r.PorCadea(kChave, QString(), "C:\\P\\Tolvek.exe");
    r.PorDword("HKEY_LOCAL_MACHINE\\Software\\Numero", QString(), 10);
    r.PorCadea("HKEY_CURRENT_USER\\Software\\Outra", QString(), "non");
    r.Gardar(Sistema::RutaRexistro());
    // mid drops the 19-character root prefix, 18 letters and underscores plus the backslash.
    const QString subClave = kChave.mid(QString("HKEY_LOCAL_MACHINE\\").size());
    EXPECT_EQ(LerValorRexistroPredeterminado(subClave), "C:\\P\\Tolvek.exe");
    EXPECT_EQ(LerValorRexistroPredeterminado(subClave.toLower()), "C:\\P\\Tolvek.exe");
    // Every type is read as text: a DWORD gives its first three bytes.
    EXPECT_EQ(LerValorRexistroPredeterminado("Software\\Numero"), QString::fromLatin1("\n\0\0", 3));
    // This key exists only under HKEY_CURRENT_USER, so the HKEY_LOCAL_MACHINE lookup finds
    // nothing.
    EXPECT_EQ(LerValorRexistroPredeterminado("Software\\Outra"), "");
    EXPECT_EQ(LerValorRexistroPredeterminado("Software\\Non"), "");
}

}  // namespace
