// The user dictionary takes no word that the speller cannot judge, and a
// longer one stored by an older version does not turn the bound on long tokens
// off: whole checks through the dialog on the product's database.
#include "checking/Form1.h"

#include "ProgramaProba.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

const QString kTitulo = "Corvane Tolvek";
const QString kMoiLonga = QString::fromUtf8(
    "Non se pode engadir a palabra ao dicionario persoal: o corrector só admite palabras de "
    "ata 99 caracteres.");

// A word of n letters that no table holds, and the same with its first letter
// "i" written "ï": the slip that the heuristic generator mends first, before
// a long word's candidates fill their count.
QString Longa(qsizetype n) {
    return QString::fromUtf8("ixqzórb").repeated(n).left(n);
}
QString ConDierese(const QString& palabra) {
    return QString::fromUtf8("ï") + palabra.mid(1);
}

// tipo "1" Word 97, "2" Word 95, "0" WordPerfect.
class LimiteDicPersoal : public ::testing::TestWithParam<const char*> {
  protected:
    // A fresh program for each case. The old one goes first: its host folder
    // is named in the environment until it goes.
    void Arrancar(const QString& texto) {
        form_.reset();
        proba_.reset();
        proba_ = std::make_unique<ProgramaProba>(false);
        proba_->CopiarVolgaCompleta();
        proba_->Instalar();
        proba_->AbrirSoDocumento(texto.toUtf8());
        form_ = std::make_unique<Form1>(p(), *proba_->Escritorio_);
        ASSERT_TRUE(form_->Form1_Initialize() && form_->Form1_Load(GetParam()));
    }
    void Comezar() {
        proba_->Servizos.EleccionMenu = "Mnu1";
        QTest::mousePress(form_->Bot1Comenzar, Qt::LeftButton);
    }
    // The generators run for Word 95 and WordPerfect only.
    bool Xeradores() const { return std::string(GetParam()) != "1"; }
    bool NaTaboa(const QString& palabra) {
        p().TaboaSecundaria->Seek("=", palabra);
        return !p().TaboaSecundaria->NoMatch();
    }
    bool Listada(const QString& palabra) const {
        return !form_->List1->findItems(palabra, Qt::MatchExactly).isEmpty();
    }
    bool CorrectorAcepta(QString palabra) {
        return p().Corrector.SpellCheck(palabra) == CodigoSpellCheckCorrecta;
    }
    Programa& p() { return proba_->P; }
    QList<MensaxeMostrada>& Mensaxes() { return proba_->Servizos.Mensaxes; }

    std::unique_ptr<ProgramaProba> proba_;
    std::unique_ptr<Form1> form_;
};

std::string NomeProcesador(const ::testing::TestParamInfo<const char*>& info) {
    const std::string tipo = info.param;
    return tipo == "1" ? "Word97" : tipo == "2" ? "Word95" : "WordPerfect";
}

INSTANTIATE_TEST_SUITE_P(Procesadores, LimiteDicPersoal, ::testing::Values("1", "2", "0"),
                         NomeProcesador);

// The word processors whose drivers run the generators.
class LimiteXeradores : public LimiteDicPersoal {};

INSTANTIATE_TEST_SUITE_P(Procesadores, LimiteXeradores, ::testing::Values("2", "0"),
                         NomeProcesador);

TEST_P(LimiteDicPersoal, EngadirRexeitaOQueOCorrectorNonXulga) {
    const struct {
        const char* Descricion;
        QString Palabra;
        QString Mensaxe;  // none: added
    } casos[] = {
        {"a máis longa que xulga", Longa(99), {}},
        {"unha letra máis", Longa(100), kMoiLonga},
        {"5.000 letras", Longa(5000), kMoiLonga},
        {"fóra de Windows-1252", QString::fromUtf8("kaśsa"),
         QString::fromUtf8("Non se pode engadir «kaśsa» ao dicionario persoal: o corrector non "
                           "admite o carácter «ś».")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Descricion);
        const bool engadida = c.Mensaxe.isEmpty();
        Arrancar("Unha " + c.Palabra + " e " + ConDierese(c.Palabra) + " fin.");
        Comezar();
        ASSERT_EQ(form_->Text1PActual->text(), c.Palabra);
        form_->Bot1Engadir->click();
        const QList<MensaxeMostrada> mensaxes =
            engadida ? QList<MensaxeMostrada>{} : QList<MensaxeMostrada>{{c.Mensaxe, 64, kTitulo}};
        EXPECT_EQ(Mensaxes(), mensaxes);
        EXPECT_EQ(NaTaboa(c.Palabra), engadida);
        // Refused, the dialog still waits on the word; the check goes on from it.
        if (!engadida) {
            EXPECT_EQ(form_->Text1PActual->text(), c.Palabra);
            EXPECT_TRUE(form_->Bot1Seguir->isEnabled() && form_->isEnabled());
            form_->Bot1Seguir->click();
        }
        EXPECT_EQ(CorrectorAcepta(c.Palabra), engadida);
        // Only a word added is offered for its slip.
        ASSERT_EQ(form_->Text1PActual->text(), ConDierese(c.Palabra));
        if (Xeradores()) {
            EXPECT_EQ(Listada(c.Palabra.toLower()), engadida);
        }
    }
}

TEST_P(LimiteXeradores, UnhaPalabraLongaXaGardadaNonLevantaOLimite) {
    const struct {
        const char* Descricion;
        qsizetype Gardada;
        bool Ofrecida;
    } casos[] = {
        {"a máis longa que xulga", 99, true},
        {"unha letra máis", 100, false},
        {"5.000 letras", 5000, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Descricion);
        const QString palabra = Longa(c.Gardada);
        Arrancar("Unha " + ConDierese(palabra) + " fin.");
        // As an older version stored it.
        p().TaboaSecundaria->AddNew();
        p().TaboaSecundaria->Fields("termo").SetValue(palabra);
        p().TaboaSecundaria->Update();
        Comezar();
        ASSERT_EQ(form_->Text1PActual->text(), ConDierese(palabra));
        EXPECT_EQ(Listada(palabra), c.Ofrecida);
        if (!c.Ofrecida) {
            EXPECT_TRUE(Listada("(Non hai suxestións)"));
        }
    }
}

}  // namespace
