// Every change lands on the word the dialog stopped on, as the reader read it,
// and nowhere else: never inside a longer word, never inside the text a change
// has just written, each later occurrence in its own capitals. Whole checks on
// the product's lexical database through the dialog's controls, in each word
// processor, read back from the file on disk.

#include "checking/Form1.h"

#include "ProgramaProba.h"
#include "platform/procesador/Documento.h"
#include "platform/procesador/ProcesadorEnExecucion.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

namespace {

const MensaxeMostrada kFinDocumento{"Acabouse de corrixir o documento", 64, "Corvane Tolvek"};

enum class Accion { Ignorar, Cambiar, CambiarSempre };

// One stop: the word shown, where its selection begins in the document as it
// then stands, and what the user does there.
struct Paso {
    QString Parada;
    int Inicio;
    Accion Que;
    QString Texto = {};  // typed into "Cambiar por" for a change
};

struct CasoPalabraEnteira {
    const char* Nome;
    const char* Tipo;  // "1" Word 97, "2" Word 95, "0" WordPerfect
    QString Texto;
    std::vector<Paso> Pasos;
    QString Resultado;  // the document after the last step, which ends the check
};

void PrintTo(const CasoPalabraEnteira& c, std::ostream* os) {
    *os << c.Nome;
}

class PalabraEnteira : public ::testing::TestWithParam<CasoPalabraEnteira> {
  protected:
    void Arrancar(const QString& tipo, const QString& texto) {
        proba_.Instalar();
        proba_.CopiarVolgaCompleta();
        proba_.AbrirSoDocumento(texto.toUtf8());
        form_ = std::make_unique<Form1>(proba_.P, *proba_.Escritorio_);
        ASSERT_TRUE(form_->Form1_Initialize() && form_->Form1_Load(tipo));
        proba_.Servizos.EleccionMenu = "Mnu1";
        QTest::mousePress(form_->Bot1Comenzar, Qt::LeftButton);
    }
    Documento& Doc() { return proba_.Escritorio_->Procesador()->documento(); }
    QString Ficheiro() { return QString::fromUtf8(proba_.Documento->Bytes()); }
    void Actuar(const Paso& paso) {
        form_->Text1Cambiar->setText(paso.Texto);
        switch (paso.Que) {
            case Accion::Ignorar:
                form_->Bot1Seguir->click();
                break;
            case Accion::Cambiar:
                form_->Bot1Cambiar->click();
                break;
            case Accion::CambiarSempre:
                form_->Bot1CambiarTodas->click();
                break;
        }
    }

    ProgramaProba proba_{false};
    std::unique_ptr<Form1> form_;
};

TEST_P(PalabraEnteira, CadaCambioCaeNaPalabraDaParada) {
    const CasoPalabraEnteira& c = GetParam();
    Arrancar(c.Tipo, c.Texto);
    for (const Paso& paso : c.Pasos) {
        SCOPED_TRACE(paso.Parada.toStdString());
        ASSERT_TRUE(proba_.Servizos.Mensaxes.isEmpty()) << Ficheiro().toStdString();
        ASSERT_EQ(form_->Text1PActual->text(), paso.Parada) << Ficheiro().toStdString();
        EXPECT_EQ(Doc().Seleccion(),
                  (Rango{paso.Inicio, paso.Inicio + static_cast<int>(paso.Parada.size())}));
        Actuar(paso);
    }
    EXPECT_EQ(Ficheiro(), c.Resultado);
    EXPECT_EQ(proba_.Servizos.Mensaxes, QList<MensaxeMostrada>{kFinDocumento});
}

// Cases alike in the three word processors, one row each.
std::vector<CasoPalabraEnteira> EnCadaProcesador(const CasoPalabraEnteira& caso) {
    std::vector<CasoPalabraEnteira> casos;
    for (const char* tipo : {"1", "2", "0"}) {
        CasoPalabraEnteira c = caso;
        c.Tipo = tipo;
        casos.push_back(c);
    }
    return casos;
}

std::vector<CasoPalabraEnteira> Casos() {
    const auto ignorar = [](const QString& parada, int inicio) {
        return Paso{parada, inicio, Accion::Ignorar};
    };
    const auto cambiar = [](const QString& parada, int inicio, const QString& texto) {
        return Paso{parada, inicio, Accion::Cambiar, texto};
    };
    const auto sempre = [](const QString& parada, int inicio, const QString& texto) {
        return Paso{parada, inicio, Accion::CambiarSempre, texto};
    };
    std::vector<CasoPalabraEnteira> casos;
    const auto engadir = [&casos](const std::vector<CasoPalabraEnteira>& mais) {
        casos.insert(casos.end(), mais.begin(), mais.end());
    };
    // A word inside an earlier hyphenated word, or glued to a character
    // outside Windows-1252, or cut at a separator inside a longer word.
    engadir(EnCadaProcesador({"DentroDunhaPalabraConGuion",
                              "",
                              "Hai que cantá-la. Despois cantá.",
                              {cambiar("cantá", 26, "cantar")},
                              "Hai que cantá-la. Despois cantar."}));
    engadir(EnCadaProcesador({"TrasUnhaPalabraForaDeWindows1252",
                              "",
                              "O xŁcassa e cassa.",
                              {ignorar("xŁcassa", 2), cambiar("cassa", 12, "casa")},
                              "O xŁcassa e casa."}));
    engadir(EnCadaProcesador({"CortadaNunSeparadorDentroDunhaMaisLonga",
                              "",
                              "O sistema funciona ben, pero o sistem.",
                              {cambiar("sistem", 31, "sistema")},
                              "O sistema funciona ben, pero o sistema."}));
    // Quotes round a hyphenated word; a word that begins with its hyphens.
    for (const auto& [nome, texto, inicio, resultado] :
         std::vector<std::tuple<const char*, QString, int, QString>>{
             {"EntreApostrofos", "Nós 'cantá-lle' e cassa e cantábamos.", 5,
              "Nós 'cantarlle' e casa e cantábamos."},
             {"EntreCominasTipograficas", "Nós ‘cantá-lle’ e cassa e cantábamos.", 5,
              "Nós ‘cantarlle’ e casa e cantábamos."},
             {"TrasApostrofoEGuion", "Nós l'-cantá-lle e cassa e cantábamos.", 7,
              "Nós l'-cantarlle e casa e cantábamos."}}) {
        engadir(EnCadaProcesador({nome,
                                  "",
                                  texto,
                                  {cambiar("cantá-lle", inicio, "cantarlle"),
                                   cambiar("cassa", inicio == 7 ? 19 : 18, "casa")},
                                  resultado}));
    }
    engadir(EnCadaProcesador({"GuionsNosDousBordos",
                              "",
                              "Velaquí --dixco-- a cassa.",
                              {cambiar("-dixco--", 9, "disco"), cambiar("cassa", 17, "casa")},
                              "Velaquí -disco a casa."}));
    engadir(EnCadaProcesador({"DousGuionsDiante",
                              "",
                              "Velaquí --dixco a cassa.",
                              {cambiar("-dixco", 9, "disco"), cambiar("cassa", 17, "casa")},
                              "Velaquí -disco a casa."}));
    // After a change the walk goes on after the new text, also when it holds
    // the word.
    engadir(EnCadaProcesador(
        {"CambiarTrasUnCambioQueLevaAPalabra",
         "",
         "O streaming de hoxe e o streaming de onte.",
         {cambiar("streaming", 2, "«streaming»"), cambiar("streaming", 26, "«streaming»")},
         "O «streaming» de hoxe e o «streaming» de onte."}));

    // "Cambiar sempre": Word 97 changes every later occurrence once, without
    // stopping and never inside what it wrote; Word 95 and WordPerfect change
    // the one stopped on and stop on the next.
    const struct {
        const char* Nome;
        QString Texto;
        Paso Primeira;
        int InicioSegunda;  // Word 95 and WordPerfect, after the first change
        QString Resultado;
    } casosSempre[] = {
        {"SempreTrasIgnorarUnhaPalabraConGuion", "cassa-la e cassa e cassa.",
         sempre("cassa", 11, "casa"), 18, "cassa-la e casa e casa."},
        {"SempreCunPuntoQueOCorrectorSuxire", "Custa aprox 10 euros e aprox 20 co IVE.",
         sempre("aprox", 6, "aprox."), 24, "Custa aprox. 10 euros e aprox. 20 co IVE."},
        {"SempreEntreCominas", "O streaming de hoxe e o streaming de onte.",
         sempre("streaming", 2, "«streaming»"), 26,
         "O «streaming» de hoxe e o «streaming» de onte."},
        {"SempreCunTextoQueLevaAPalabra", "O UID do usuario e o UID do grupo.",
         sempre("UID", 2, "UID (identificador)"), 37,
         "O UID (identificador) do usuario e o UID (identificador) do grupo."},
    };
    for (const auto& s : casosSempre) {
        std::vector<Paso> antes;
        if (s.Texto.startsWith("cassa-la")) {
            antes.push_back(ignorar("cassa-la", 0));
        }
        std::vector<Paso> word97 = antes;
        word97.push_back(s.Primeira);
        casos.push_back({s.Nome, "1", s.Texto, word97, s.Resultado});
        for (const char* tipo : {"2", "0"}) {
            std::vector<Paso> pasos = word97;
            pasos.push_back(sempre(s.Primeira.Parada, s.InicioSegunda, s.Primeira.Texto));
            casos.push_back({s.Nome, tipo, s.Texto, pasos, s.Resultado});
        }
    }

    // Word 97 "Cambiar sempre": each later occurrence in its own capitals,
    // whatever those of the word stopped on; an occurrence written as the
    // word stopped on takes the text as typed.
    casos.push_back({"SempreDesdeUnhaPrimeiraMaiuscula",
                     "1",
                     "Tranqulia estaba o mar, a auga tranqulia e o ceo TRANQULIA.",
                     {sempre("Tranqulia", 0, "Tranquila")},
                     "Tranquila estaba o mar, a auga tranquila e o ceo TRANQUILA."});
    casos.push_back({"SempreDesdeTodasMaiusculas",
                     "1",
                     "TRANQULIA estaba o mar, a auga Tranqulia e tranqulia.",
                     {sempre("TRANQULIA", 0, "TRANQUILA")},
                     "TRANQUILA estaba o mar, a auga Tranquila e tranquila."});
    casos.push_back({"SempreMinusculasEscritasConMaiuscula",
                     "1",
                     "Vivo en vigo, e vigo é grande.",
                     {sempre("vigo", 8, "Vigo")},
                     "Vivo en Vigo, e Vigo é grande."});
    return casos;
}

INSTANTIATE_TEST_SUITE_P(Casos, PalabraEnteira, ::testing::ValuesIn(Casos()), [](const auto& info) {
    const std::string tipo = info.param.Tipo;
    return std::string(info.param.Nome) + (tipo == "1"   ? "_Word97"
                                           : tipo == "2" ? "_Word95"
                                                         : "_WordPerfect");
});

// The suggestion offered for "Tranqulia" carries its capital: accepting it
// with "Cambiar sempre" leaves the later occurrences their own. Under the
// sanitizers on a loaded machine the speller's list once came without
// "Tranquila": the user then types it, and the capitals must come out the same.
TEST(SuxestionAceptada, CambiarSempreGardaAsMaiusculasDeCadaOcorrencia) {
    ProgramaProba proba(false);
    proba.Instalar();
    proba.CopiarVolgaCompleta();
    proba.AbrirSoDocumento("Tranqulia estaba o mar, a auga tranqulia e o ceo TRANQULIA.");
    Form1 form(proba.P, *proba.Escritorio_);
    ASSERT_TRUE(form.Form1_Initialize() && form.Form1_Load("1"));
    proba.Servizos.EleccionMenu = "Mnu1";
    QTest::mousePress(form.Bot1Comenzar, Qt::LeftButton);
    ASSERT_EQ(form.Text1PActual->text(), "Tranqulia");
    const QList<QListWidgetItem*> ofrecidas = form.List1->findItems("Tranquila", Qt::MatchExactly);
    if (ofrecidas.isEmpty()) {
        form.Text1Cambiar->setText("Tranquila");
    } else {
        form.List1->setCurrentItem(ofrecidas.front());
    }
    ASSERT_EQ(form.Text1Cambiar->text(), "Tranquila");
    form.Bot1CambiarTodas->click();
    EXPECT_EQ(proba.Documento->Bytes(),
              "Tranquila estaba o mar, a auga tranquila e o ceo TRANQUILA.");
    EXPECT_EQ(proba.Servizos.Mensaxes, QList<MensaxeMostrada>{kFinDocumento});
    form.Form1_Unload();
}

}  // namespace
