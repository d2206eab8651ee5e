// A whole check of a long real text, "Cambiar" at every stop with a marked copy
// of the word ("[palabra]"), in each word processor: every stop selects the
// word just where the reader read it, in the text as the changes before it left
// it (none backwards, none inside another word, none inside a marked copy), and
// the document ends with every word stopped on marked and nothing else changed.
// The text is the file named by TOLVEK_TEXTO_REAL (UTF-8, CR LF line breaks, as
// the copy gives them); without it the test is skipped.

#include "checking/Form1.h"

#include "ProgramaProba.h"
#include "checking/drivers/Tokenizador.h"
#include "platform/procesador/Documento.h"
#include "platform/procesador/ProcesadorEnExecucion.h"
#include "suggestions/ModHeuristicas.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <iostream>
#include <vector>

namespace {

struct PalabraLida {
    QString Palabra;
    Rango Onde;
};

// The words the reader gives, edge hyphens trimmed, each where it stands: the
// next occurrence after the one before, as the reader goes forwards.
std::vector<PalabraLida> LerPalabras(const QString& texto, CopiaTokenizador copia) {
    Programa p;
    PorTextoRestante(p, texto);
    std::vector<PalabraLida> palabras;
    int desde = 0;
    while (true) {
        QString palabra = ObterSeguintePalabra(p, copia);
        if (p.FinTexto) {
            return palabras;
        }
        QuitarGuionsExtremos(palabra);
        if (palabra.isEmpty()) {
            continue;
        }
        const int inicio = static_cast<int>(texto.indexOf(palabra, desde));
        EXPECT_GE(inicio, 0) << palabra.toStdString();
        if (inicio < 0) {
            return palabras;
        }
        desde = inicio + static_cast<int>(palabra.size());
        palabras.push_back({palabra, {inicio, desde}});
    }
}

class TextoReal : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Procesadores, TextoReal, ::testing::Values("1", "2", "0"),
                         [](const auto& info) {
                             const std::string tipo = info.param;
                             return tipo == "1" ? "Word97" : tipo == "2" ? "Word95" : "WordPerfect";
                         });

TEST_P(TextoReal, CadaCambioCaeNaPalabraLida) {
    const QString ruta = qEnvironmentVariable("TOLVEK_TEXTO_REAL");
    if (ruta.isEmpty()) {
        GTEST_SKIP() << "TOLVEK_TEXTO_REAL non nomea ningún texto";
    }
    QFile ficheiro(ruta);
    ASSERT_TRUE(ficheiro.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(ficheiro.readAll());
    const QString tipo = GetParam();
    const std::vector<PalabraLida> lidas =
        LerPalabras(texto, tipo == "0" ? CopiaTokenizador::Wp8 : CopiaTokenizador::Word95);

    ProgramaProba proba(false);
    proba.Instalar();
    proba.CopiarVolgaCompleta();
    proba.AbrirSoDocumento(texto.toUtf8());
    Form1 form(proba.P, *proba.Escritorio_);
    ASSERT_TRUE(form.Form1_Initialize() && form.Form1_Load(tipo));
    proba.P.NivelSuxestions = NivelSuxestionsNingunha;  // the stops, not the lists
    form.Opcions();
    proba.Servizos.EleccionMenu = "Mnu1";
    QTest::mousePress(form.Bot1Comenzar, Qt::LeftButton);

    Documento& documento = proba.Escritorio_->Procesador()->documento();
    QString esperado = texto;
    int desprazamento = 0;
    std::size_t seguinte = 0;
    int paradas = 0, noSeuSitio = 0, rexeitadas = 0, senPalabraLida = 0;
    while (proba.Servizos.Mensaxes.isEmpty() && form.Bot1Seguir->isEnabled()) {
        const QString palabra = form.Text1PActual->text();
        ++paradas;
        std::size_t j = seguinte;
        while (j < lidas.size() && lidas[j].Palabra != palabra) {
            ++j;
        }
        if (j == lidas.size()) {
            ++senPalabraLida;
            ADD_FAILURE() << "parada en «" << palabra.toStdString() << "», que non se leu";
            break;
        }
        const Rango agardada{lidas[j].Onde.Inicio + desprazamento,
                             lidas[j].Onde.Fin + desprazamento};
        if (documento.Seleccion() == agardada) {
            ++noSeuSitio;
        } else {
            ADD_FAILURE() << "«" << palabra.toStdString() << "» seleccionada en "
                          << documento.Seleccion().Inicio << ", lida en " << agardada.Inicio;
        }
        seguinte = j + 1;
        const QString marcada = "[" + palabra + "]";
        form.Text1Cambiar->setText(marcada);
        const qsizetype mensaxes = proba.Servizos.Mensaxes.size();
        form.Bot1Cambiar->click();
        if (proba.Servizos.Mensaxes.size() > mensaxes &&
            proba.Servizos.Mensaxes.back().Texto.startsWith("Non se cambiou nada")) {
            ++rexeitadas;
            proba.Servizos.Mensaxes.removeLast();
            form.Bot1Seguir->click();
            continue;
        }
        esperado.replace(agardada.Inicio, agardada.Lonxitude(), marcada);
        desprazamento += 2;
    }
    std::cout << "Procesador " << tipo.toStdString() << ": " << lidas.size() << " palabras lidas, "
              << paradas << " paradas, " << noSeuSitio << " no seu sitio, " << rexeitadas
              << " cambios rexeitados, " << senPalabraLida << " sen palabra lida\n";
    EXPECT_EQ(noSeuSitio, paradas);
    EXPECT_EQ(rexeitadas, 0);
    EXPECT_EQ(QString::fromUtf8(proba.Documento->Bytes()), esperado);
    form.Form1_Unload();
}

}  // namespace
