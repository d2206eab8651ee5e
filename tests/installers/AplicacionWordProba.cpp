// The installers' Word: what it reads, what it keeps in memory and what Quit writes.
#include "ErroProba.h"
#include "InstalacionProba.h"
#include "installers/ReceitaBarra.h"
#include "platform/ErroExecucion.h"
#include "platform/procesador/AplicacionWord.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace WordInstalador;

namespace {

// The host folder here has no word folder at all, so creation throws 429 instead of returning an
// object.
TEST(AplicacionWord, SenWordInstaladoNonSeCrea) {
    CartafolSistemaProba sistema;
    EXPECT_EQ(NumeroErro([] { CrearAplicacionWord(); }), 429);
}

TEST(AplicacionWord, ModeloNormalIlexibleNonSeSobrescribe) {
    InstalacionProba i;
    // Each sample breaks the expected shape in one place: not JSON, not an object, CommandBars not
    // an array, a bar without a Name, or ProjectItems as an array. Every one must refuse creation
    // with 429 and leave the file's bytes as they were.
    const QByteArray casos[] = {"non é JSON", "[1, 2]", R"({"CommandBars": 3})",
                                R"({"CommandBars": [{"Controls": []}]})",
                                R"({"ProjectItems": []})"};
    for (const QByteArray& contido : casos) {
        i.PorNormal(contido);
        EXPECT_EQ(NumeroErro([] { CrearAplicacionWord(); }), 429) << contido.constData();
        EXPECT_EQ(i.BytesNormal(), contido);
    }
}

// A missing normal template is not an error; the object starts with no bars. With nothing changed,
// Quit even with a save prompt creates no file. DefaultFilePath answers wdUserTemplatesPath, and 8
// gives error 5.
TEST(AplicacionWord, SenModeloNormalComezaBaleiroEONonOEscribeSenCambios) {
    InstalacionProba i;
    auto word = CrearAplicacionWord();
    EXPECT_EQ(word->CommandBars().Count(), 0);
    EXPECT_EQ(word->DefaultFilePath(wdUserTemplatesPath), i.Sistema.Ruta("word/modelos"));
    EXPECT_EQ(word->NormalTemplate(), "Normal.dot");
    EXPECT_EQ(NumeroErro([&] { word->DefaultFilePath(8); }), 5);
    word->Quit(wdPromptToSaveChanges);
    EXPECT_FALSE(QFile::exists(i.RutaNormal()));
}

TEST(AplicacionWord, OsCambiosSoCheganAoDiscoAoSairGardando) {
    InstalacionProba i;
    const QByteArray orixinal = ModeloConBarras({{"Estándar", {"Abrir"}}});
    // Loops over the three save modes with a fresh template each time. The disk keeps the original
    // bytes until Quit. Only wdDoNotSaveChanges leaves them, while both other modes write the new
    // bar beside the existing one.
    for (const int gardar : {wdDoNotSaveChanges, wdPromptToSaveChanges, wdSaveChanges}) {
        i.PorNormal(orixinal);
        auto word = CrearAplicacionWord();
        word->CommandBars().Add("Nova", msoBarTop).Visible(true);
        word->CommandBars()("Nova").Controls().Add(msoControlButton).Caption("B");
        EXPECT_EQ(i.BytesNormal(), orixinal) << "antes de Quit";
        word->Quit(gardar);
        if (gardar == wdDoNotSaveChanges) {
            EXPECT_EQ(i.BytesNormal(), orixinal);
        } else {
            EXPECT_EQ(i.BotonsNaBarra("Nova"), QStringList{"B"}) << gardar;
            EXPECT_EQ(i.BotonsNaBarra("Estándar"), QStringList{"Abrir"});
        }
        // Nothing is left beside the template.
        EXPECT_EQ(QDir(i.Sistema.Ruta("word/modelos")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"Normal.dot"});
    }
}

TEST(AplicacionWord, GardaNunFicheiroNovoQueSubstitueOVello) {
    InstalacionProba i;
    const QByteArray orixinal = ModeloConBarras({{"Estándar", {"Abrir"}}});
    i.PorNormal(orixinal);
    // A second name for the old file: written in place, it would change too.
    const QString vello = i.Sistema.Ruta("Normal-vello.dot");
    ASSERT_EQ(
        ::link(QFile::encodeName(i.RutaNormal()).constData(), QFile::encodeName(vello).constData()),
        0);
    auto word = CrearAplicacionWord();
    word->CommandBars().Add("Nova", msoBarTop);
    word->Quit(wdPromptToSaveChanges);
    // vello still holding the original bytes while the template gains one Nova bar shows that the
    // save made a new file under the old name.
    EXPECT_EQ(LerFicheiro(vello), orixinal);
    EXPECT_EQ(i.BarrasChamadas("Nova"), 1);
}

// Keys the reader does not model (Estilos, Protection, Tag) must survive a save at template, bar
// and control level. A caption change lands, and a newly added control gets no Tag.
TEST(AplicacionWord, GardaAsClavesQueNonSonSuasEnCadaNivel) {
    InstalacionProba i;
    i.PorNormal(R"({"Estilos": {"Normal": "Times"},
                    "CommandBars": [{"Name": "Miña", "Protection": 4, "Visible": true,
                                     "Controls": [{"Caption": "Abrir", "Tag": "abrir-1"}]}]})");
    auto word = CrearAplicacionWord();
    // Controls are numbered from 1: Item(1) is the first control written in the JSON.
    word->CommandBars()("Miña").Controls().Item(1).Caption("Abrir...");
    word->CommandBars()("Miña").Controls().Add(msoControlButton).Caption("Pechar");
    word->CommandBars().Add("Nova", msoBarTop);
    word->Quit(wdPromptToSaveChanges);

    const QJsonObject gardado = QJsonDocument::fromJson(i.BytesNormal()).object();
    const QJsonObject barra = gardado.value("CommandBars").toArray().at(0).toObject();
    const QJsonArray controis = barra.value("Controls").toArray();
    const struct {
        const char* Onde;
        QJsonValue Valor, Esperado;
    } casos[] = {
        {"no modelo", gardado.value("Estilos"), QJsonObject{{"Normal", "Times"}}},
        {"na barra", barra.value("Protection"), 4},
        {"no control", controis.at(0).toObject().value("Tag"), "abrir-1"},
        {"o que cambiou", controis.at(0).toObject().value("Caption"), "Abrir..."},
        {"no control novo", controis.at(1).toObject().value("Tag"), QJsonValue::Undefined},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(c.Valor, c.Esperado) << c.Onde;
    }
}

TEST(AplicacionWord, NegaBarrasRepetidasEObxectosQueNonHai) {
    InstalacionProba i;
    i.PorNormal(ModeloConBarras({{"Corvane Tolvek", {}}}));
    auto word = CrearAplicacionWord();
    // Add refuses a name already present with 5, and a call that succeeds gives 0 from NumeroErro.
    // Looking up a missing bar by name, bar 3 of a single-bar list, or control 1 of a bar with no
    // controls also gives 5.
    EXPECT_EQ(NumeroErro([&] { word->CommandBars().Add("Corvane Tolvek", msoBarTop); }), 5);
    // Names are exact: another capitalisation is another bar.
    EXPECT_EQ(NumeroErro([&] { word->CommandBars().Add("corvane tolvek", msoBarTop); }), 0);
    EXPECT_EQ(NumeroErro([&] { word->CommandBars()("Outra"); }), 5);
    EXPECT_EQ(NumeroErro([&] { word->CommandBars().Item(3); }), 5);
    EXPECT_EQ(NumeroErro([&] { word->CommandBars()("Corvane Tolvek").Controls().Item(1); }), 5);
}

TEST(AplicacionWord, OrganizadorSoMoveElementosDeProxectoAoModeloNormal) {
    InstalacionProba i;
    auto word = CrearAplicacionWord();
    const QString tolvek = i.Instalacion + "/Tolvek.dot";
    const QString normal = i.RutaNormal();
    struct Caso {
        QString Orixe, Destino, Nome;
        int Obxecto, Erro;
    } casos[] = {
        {i.Instalacion + "/Outro.dot", normal, "MisMacros", 3, 53},
        {tolvek, normal, "OutrasMacros", 3, 5},
        {tolvek, i.Instalacion + "/Copia.dot", "MisMacros", 3, 5},
        {tolvek, normal, "MisMacros", 2, 5},
        {tolvek, normal, "MisMacros", 3, 0},
        {tolvek, i.Sistema.Ruta("word/modelos/../modelos/Normal.dot"), "MisMacros", 3, 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(NumeroErro([&] { word->OrganizerCopy(c.Orixe, c.Destino, c.Nome, c.Obxecto); }),
                  c.Erro)
            << c.Orixe.toStdString() << " " << c.Nome.toStdString();
    }
    // Deleting an item the normal template lacks, or deleting from the product template, both give
    // 5. So the two successful copies leave exactly one item.
    EXPECT_EQ(NumeroErro([&] { word->OrganizerDelete(normal, "OutrasMacros", 3); }), 5);
    EXPECT_EQ(NumeroErro([&] { word->OrganizerDelete(tolvek, "MisMacros", 3); }), 5);
    word->Quit(wdPromptToSaveChanges);
    EXPECT_EQ(i.Normal().ProjectItems.keys(), QStringList{"MisMacros"});
    // The item is copied whole.
    EXPECT_EQ(i.Normal().ProjectItems.value("MisMacros"),
              ModeloWord::Ler(tolvek).ProjectItems.value("MisMacros"));
}

TEST(AplicacionWord, TrasSairNonRespondeEUnFalloAoGardarDeixaoAberto) {
    InstalacionProba i;
    auto word = CrearAplicacionWord();
    word->CommandBars().Add("Nova", msoBarTop);
    // The templates folder made read-only: the new file cannot be created beside it.
    QFile::setPermissions(i.Sistema.Ruta("word/modelos"),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // If this file can still be created, the folder's mode is not enforced for this user, as for a
    // superuser, and the failure path cannot be observed.
    const bool podeEscribir = QFile(i.Sistema.Ruta("word/modelos/x")).open(QIODevice::WriteOnly);
    if (!podeEscribir) {
        // The failed save gives 75 and leaves the object open with its unsaved bar.
        EXPECT_EQ(NumeroErro([&] { word->Quit(wdPromptToSaveChanges); }), 75);
        EXPECT_EQ(word->CommandBars().Count(), 1);
    }
    // The probe file is removed and write access restored, so the final Quit can save.
    QFile::remove(i.Sistema.Ruta("word/modelos/x"));
    QFile::setPermissions(i.Sistema.Ruta("word/modelos"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    word->Quit(wdPromptToSaveChanges);
    // After a successful Quit every call gives 462, a second Quit included. The one save holds
    // exactly one Nova bar.
    EXPECT_EQ(NumeroErro([&] { word->CommandBars().Count(); }), 462);
    EXPECT_EQ(NumeroErro([&] { word->Quit(wdDoNotSaveChanges); }), 462);
    EXPECT_EQ(i.BarrasChamadas("Nova"), 1);
}

// A normal template without a write bit is read-only for every user, the
// superuser too: saving it fails with 75, Word stays running, and the file
// keeps its bytes and its mode.
TEST(AplicacionWord, ModeloNormalSoDeLecturaNonSeGarda) {
    const struct {
        const char* Caso;
        QFile::Permissions Permisos;
        int Erro;
    } casos[] = {
        {"0644", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther, 0},
        {"0444", kSoLectura, 75},
        {"0400", QFile::ReadOwner, 75},
    };
    // 0644 is the control case that saves normally. The read-only modes must fail with 75, keep
    // both bars in memory, and then be ended by a Quit that does not save.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        InstalacionProba i;
        const QByteArray orixinal = ModeloConBarras({{"Estándar", {"Abrir"}}});
        i.PorNormal(orixinal);
        ASSERT_TRUE(QFile::setPermissions(i.RutaNormal(), c.Permisos));
        auto word = CrearAplicacionWord();
        word->CommandBars().Add("Nova", msoBarTop);
        EXPECT_EQ(NumeroErro([&] { word->Quit(wdPromptToSaveChanges); }), c.Erro);
        if (c.Erro != 0) {
            EXPECT_EQ(word->CommandBars().Count(), 2);
            EXPECT_EQ(i.BytesNormal(), orixinal);
            word->Quit(wdDoNotSaveChanges);
        } else {
            EXPECT_EQ(i.BarrasChamadas("Nova"), 1);
        }
        // Masking with kPermisosUnix compares only the mode bits, since QFile::permissions also
        // reports the current user's flags.
        EXPECT_EQ(QFile::permissions(i.RutaNormal()) & kPermisosUnix, c.Permisos);
        // In every case, saved or not, no temporary file is left beside the template.
        EXPECT_EQ(QDir(i.Sistema.Ruta("word/modelos")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"Normal.dot"});
    }
}

}  // namespace
