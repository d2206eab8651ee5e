#include "BaseVerbosProba.h"
#include "ProgramaProba.h"
#include "checking/BaseLexica.h"
#include "checking/Form1.h"
#include "checking/drivers/ModWord95.h"
#include "platform/procesador/Documento.h"
#include "platform/procesador/ProcesadorEnExecucion.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// The checker started on a Word 97 document, over a lexical database whose verb
// tables hold the test rows.
class FormasVerbaisDialogo : public ::testing::Test {
  protected:
    void SetUp() override {
        const QString ruta = proba_.P.Rutas[1] + QStringLiteral("/volga.lqd");
        QFile::remove(ruta);
        ConstruirBaseVerbos(ruta, proba_.P.Contrasinal);
        proba_.Instalar();
    }
    void Arrancar(const QByteArray& texto) {
        proba_.AbrirSoDocumento(texto);
        form_ = std::make_unique<Form1>(proba_.P, *proba_.Escritorio_);
        ASSERT_TRUE(form_->Form1_Initialize() && form_->Form1_Load("1"));
    }
    void Comezar() {
        proba_.Servizos.EleccionMenu = "Mnu1";
        QTest::mousePress(form_->Bot1Comenzar, Qt::LeftButton);
    }
    void EsperarParadoCon(const QString& palabra, const QString& primeira) {
        EXPECT_EQ(form_->Text1PActual->text(), palabra);
        ASSERT_GT(form_->List1->count(), 0) << palabra.toStdString();
        EXPECT_EQ(form_->List1->item(0)->text(), primeira);
        EXPECT_TRUE(form_->Bot1Seguir->isEnabled());
    }

    ProgramaProba proba_{false};
    std::unique_ptr<Form1> form_;
};

TEST_F(FormasVerbaisDialogo, EncliticosPasanECastelanismosVerbaisParan) {
    // The speller alone refuses the four forms with a hyphenated clitic.
    proba_.IniciarCorrector();
    for (QString palabra : {"cantá-lo", "cantá-las", "comprámo-lo", "cantarémo-lo"}) {
        EXPECT_EQ(proba_.P.Corrector.SpellCheck(palabra), 0) << palabra.toStdString();
    }

    Arrancar("Quero cantá-lo e cantá-las, comprámo-lo e cantarémo-lo.\r\nEla hizo e tuvo.");
    Comezar();
    EsperarParadoCon("hizo", "+fixo");
    EXPECT_EQ(proba_.P.UltimaSuxestionMarcada, 0);
    form_->Bot1Seguir->click();
    EsperarParadoCon("tuvo", "+tivo");
    form_->Bot1Seguir->click();
    EXPECT_EQ(proba_.Servizos.Mensaxes,
              (QList<MensaxeMostrada>{{"Acabouse de corrixir o documento", 64, "Corvane Tolvek"}}));
    EXPECT_EQ(proba_.Servizos.Finais, 0);
}

TEST_F(FormasVerbaisDialogo, VeredictoPasaAPalabraEnMinusculas) {
    proba_.IniciarCorrector();
    proba_.AbrirDocumento("0", "CANTÁ-LO");
    AbrirBaseLexica(proba_.P);
    QString palabra = "CANTÁ-LO";
    EXPECT_TRUE(ComprobarPalabra(proba_.P, palabra));
    palabra = "Hizo";
    EXPECT_FALSE(ComprobarPalabra(proba_.P, palabra));
    EXPECT_EQ(proba_.P.Suxestions, QStringList{"fixo"});
}

}  // namespace
