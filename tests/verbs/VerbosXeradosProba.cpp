// The verb-form check over the verb rows that the build generates from the
// Galician dictionary (build/data/volga.lqd), taken as a copy because the
// checker opens its database exclusively. A table of words: accepted forms,
// forms with a wrong written accent, and Castilian forms with their marked
// correction.

#include "CartafolProba.h"
#include "ServizosProba.h"
#include "checking/BaseLexica.h"
#include "estado/Programa.h"
#include "platform/dao/Contrasinal.h"
#include "verbs/ModTratVerbos.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ProgramaVolgaXerada {
  public:
    ProgramaVolgaXerada() {
        P.Servizo = &Servizos;
        P.Rutas[1] = Cartafol.path();
        P.Contrasinal = LerContrasinalConf(RutaBuild(QString()));
        QFile::copy(RutaBuild(QStringLiteral("data/volga.lqd")),
                    Cartafol.filePath(QStringLiteral("volga.lqd")));
        AbrirBaseLexica(P);
    }
    ~ProgramaVolgaXerada() { CerrarBasesDatos(P); }
    ProgramaVolgaXerada(const ProgramaVolgaXerada&) = delete;
    ProgramaVolgaXerada& operator=(const ProgramaVolgaXerada&) = delete;

    QTemporaryDir Cartafol;
    ServizosProba Servizos;
    Programa P;
};

struct CasoForma {
    const char* Palabra;
    bool Valida;
    QStringList Suxestions;  // what the check appends, "+" for a marked one
};

class VerbosXerados : public ::testing::TestWithParam<CasoForma> {};

TEST_P(VerbosXerados, ComprobarFormaVerbalSobreAsFilasXeradas) {
    const CasoForma& caso = GetParam();
    ProgramaVolgaXerada programa;
    Programa& p = programa.P;
    p.NivelSuxestions = NivelSuxestionsComplexas;
    const QString palabra = QString::fromUtf8(caso.Palabra);
    EXPECT_EQ(ComprobarFormaVerbal(p, palabra), caso.Valida) << caso.Palabra;
    QStringList lista;
    for (int i = 0; i < p.NumSuxestions; ++i) {
        lista << (i <= p.UltimaSuxestionMarcada ? QStringLiteral("+") : QString()) +
                     p.Suxestions[i];
    }
    EXPECT_EQ(lista, caso.Suxestions) << caso.Palabra;
    EXPECT_EQ(programa.Servizos.Finais, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Formas, VerbosXerados,
    ::testing::Values(
        // hyphenated clitics of the older spelling, which the speller refuses
        CasoForma{"cantá-lo", true, {}}, CasoForma{"cantá-las", true, {}},
        CasoForma{"comprámo-lo", true, {}}, CasoForma{"cantarémo-lo", true, {}},
        CasoForma{"canta-lo", true, {}},
        // clitics with the accent they bring, on the root or on the ending
        CasoForma{"cántame", true, {}}, CasoForma{"cantámolo", true, {}},
        CasoForma{"díxenllo", true, {}}, CasoForma{"fíxoo", true, {}},
        CasoForma{"dígollelo", true, {}}, CasoForma{"actúame", true, {}},
        CasoForma{"véndese", true, {}}, CasoForma{"partímolo", true, {}},
        CasoForma{"collémolo", true, {}}, CasoForma{"sáesme", true, {}},
        // a one-syllable form writes its accent before a clitic of two
        // syllables only; ir's stem i, and its í of ía
        CasoForma{"faime", true, {}}, CasoForma{"fáinola", true, {}},
        CasoForma{"fánnolo", true, {}}, CasoForma{"héinolas", true, {}},
        CasoForma{"desfáinolo", true, {}}, CasoForma{"fáime", false, {}},
        CasoForma{"fainola", false, {}}, CasoForma{"írmoslle", true, {}},
        CasoForma{"írdesme", true, {}}, CasoForma{"íalle", true, {}}, CasoForma{"ialle", false, {}},
        CasoForma{"írselle", true, {}}, CasoForma{"irselle", false, {}},
        CasoForma{"irlle", true, {}}, CasoForma{"írlle", false, {}},
        // plain forms of regular, hiatus, alternating and irregular verbs
        CasoForma{"cantaches", true, {}}, CasoForma{"actúo", true, {}},
        CasoForma{"construímos", true, {}}, CasoForma{"pidades", true, {}},
        CasoForma{"busquei", true, {}}, CasoForma{"tivemos", true, {}},
        // a written accent where the stress does not ask for it, or none where it does
        CasoForma{"cántamolo", false, {}}, CasoForma{"cantáme", false, {}},
        CasoForma{"dixenllo", false, {}}, CasoForma{"actuo", false, {}},
        CasoForma{"vivin", false, {}},
        // the root spelt as before another ending
        CasoForma{"buscei", false, {}},
        // Castilian roots and endings: the Galician form, marked
        CasoForma{"hizo", false, {"+fixo"}}, CasoForma{"tuvo", false, {"+tivo"}},
        CasoForma{"dijo", false, {"+dixo"}}, CasoForma{"llamou", false, {"+chamou"}},
        CasoForma{"comió", false, {"+comeu"}}, CasoForma{"cantaste", false, {"+cantaches"}}));

}  // namespace
