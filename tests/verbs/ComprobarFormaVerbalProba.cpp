#include "BaseVerbosProba.h"
#include "estado/ModSuxestions.h"
#include "verbs/ModTratVerbos.h"

#include <gtest/gtest.h>

namespace {

TEST(NormalizarEncliticos, GuionEPronomes) {
    const struct {
        const char* Palabra;
        const char* Analizada;
        int16_t EncliticoConGuion;
    } casos[] = {
        {"canta-lo", "cantalo", -1},
        {"cantá-las", "cantálas", -1},
        {"partí-los", "partílos", -1},
        {"comprámo-lo", "comprámolo", -1},
        {"cantarémo-lo", "cantarémolo", -1},
        {"vendeno-lo", "vendenos", -1},
        {"vendevo-lo", "vendevos", -1},
        {"dixélle-lo", "dixéllelo", -1},  // "élle-lo" is no "elle-lo" ending
        {"vendelle-lo", "vendelles", -1},
        {"dá-me-lo", "dá-me-lo", -1},  // more than a pronoun after the first hyphen
        {"cantu-lo", "cantu-lo", 0},   // u is not among the vowels
        {"canta-Lo", "canta-Lo", 0},   // case counts
        {"cantá-me", "cantá-me", 0},
        {"cantalo", "cantalo", 0},
        {"-lo", "-lo", 0},
        {"", "", 0},
    };
    for (const auto& c : casos) {
        EstadoModTratVerbos v;
        v.EncliticoConGuion = -1;
        EXPECT_EQ(NormalizarEncliticos(v, QString::fromUtf8(c.Palabra)),
                  QString::fromUtf8(c.Analizada))
            << c.Palabra;
        EXPECT_EQ(v.EncliticoConGuion, c.EncliticoConGuion) << c.Palabra;
    }
}

class FormaVerbal : public ProbaVerbos {};

TEST_F(FormaVerbal, PalabrasDoDocumento) {
    const struct {
        const char* Palabra;
        bool Valida;
        QStringList Suxestions;  // after the check, from an empty list
        int16_t Marcadas;        // UltimaSuxestionMarcada
    } casos[] = {
        {"cantá-lo", true, {}, -1},
        {"cantá-las", true, {}, -1},
        {"comprámo-lo", true, {}, -1},
        {"cantarémo-lo", true, {}, -1},
        {"canta-lo", true, {}, -1},
        {"cantalo", true, {}, -1},
        {"cantamos", true, {}, -1},
        {"cantou", true, {}, -1},
        // a root in "al" before a hyphenated clitic never accepts
        {"fala-lo", false, {}, -1},
        {"falalo", true, {}, -1},
        {"cantu-lo", false, {}, -1},
        // the written accent where the stress falls on a root of model 1
        {"saúdo", true, {}, -1},
        {"saudo", false, {}, -1},
        {"avalío", true, {}, -1},
        {"avalio", false, {}, -1},
        {"saúdamos", false, {}, -1},
        // the verb type: "se" needs a pronominal verb
        {"chamouse", true, {}, -1},
        // corrections, marked
        {"hizo", false, {"fixo"}, 0},
        {"tuvo", false, {"tivo"}, 0},
        {"cantaste", false, {"cantaches"}, 0},
        {"llamaste", false, {"chamaches"}, 0},
        {"hervimos", false, {"fervemos"}, 0},
        {"evalúo", false, {"avalío"}, 0},  // the unaccented valid root gives code 1
        // two equal corrected analyses: one suggestion, re-hyphenated
        {"llamá-lo", false, {"chamá-lo"}, 0},
        {"llamo", false, {"chamo"}, 0},
        // near forms without the pronoun, not marked; code 1 drops the root's accent
        {"cantouse", false, {"cantou"}, -1},
        {"saúdouse", false, {"saudou"}, -1},
        {"xyz", false, {}, -1},
        {"x", false, {}, -1},
        {"", false, {}, -1},
    };
    for (const auto& c : casos) {
        BaleirarSuxestions(p());
        EXPECT_EQ(ComprobarFormaVerbal(p(), QString::fromUtf8(c.Palabra)), c.Valida) << c.Palabra;
        QStringList esperadas = c.Suxestions.isEmpty() ? QStringList{QString()} : c.Suxestions;
        EXPECT_EQ(p().Suxestions, esperadas) << c.Palabra;
        EXPECT_EQ(p().NumSuxestions, c.Suxestions.size()) << c.Palabra;
        EXPECT_EQ(p().UltimaSuxestionMarcada, c.Marcadas) << c.Palabra;
        EXPECT_TRUE(v().Analises.empty()) << c.Palabra;
    }
    EXPECT_TRUE(proba_.Servizos.Mensaxes.isEmpty());
}

TEST_F(FormaVerbal, CorreccionXaSuxeridaNonSeEngadeNinSeMarca) {
    BaleirarSuxestions(p());
    EngadirSuxestion(p(), "fixo");
    EXPECT_FALSE(ComprobarFormaVerbal(p(), "hizo"));
    EXPECT_EQ(p().Suxestions, QStringList{"fixo"});
    EXPECT_EQ(p().UltimaSuxestionMarcada, -1);
}

TEST_F(FormaVerbal, NivelSimpleSenCorreccions) {
    p().NivelSuxestions = NivelSuxestionsSimples;
    BaleirarSuxestions(p());
    EXPECT_FALSE(ComprobarFormaVerbal(p(), "hizo"));
    EXPECT_EQ(p().NumSuxestions, 0);
    // The near forms do not depend on the level.
    EXPECT_FALSE(ComprobarFormaVerbal(p(), "cantouse"));
    EXPECT_EQ(p().Suxestions, QStringList{"cantou"});
}

TEST_F(FormaVerbal, CasosDeExcepcionPolasFilas) {
    const struct {
        const char* Palabra;
        int16_t Caso;
        bool Valida;
    } casos[] = {
        {"cantamos", 0, true},  // one root row, one ending row
        {"canto", 1, true},     // one root row, two ending rows
        {"collemos", 2, true},  // two root rows, one ending row
        {"collo", 3, true},     // two root rows, two ending rows
        {"fixo", 1, true},      // the ending row of the irregular class pairs
    };
    for (const auto& c : casos) {
        v().CasoExcepcion = -1;
        EXPECT_EQ(ComprobarFormaVerbal(p(), QString::fromUtf8(c.Palabra)), c.Valida) << c.Palabra;
        EXPECT_EQ(v().CasoExcepcion, c.Caso) << c.Palabra;
    }
}

TEST_F(FormaVerbal, CandidataNuncaTocaALista) {
    BaleirarSuxestions(p());
    EngadirSuxestion(p(), "casa");
    ++p().UltimaSuxestionMarcada;
    for (const char* palabra : {"hizo", "cantaste", "llamá-lo", "cantouse", "saúdouse"}) {
        EXPECT_FALSE(ComprobarFormaVerbalCandidata(p(), QString::fromUtf8(palabra))) << palabra;
    }
    for (const char* palabra : {"cantá-lo", "comprámolo", "cantamos", "avalío", "chamouse"}) {
        EXPECT_TRUE(ComprobarFormaVerbalCandidata(p(), QString::fromUtf8(palabra))) << palabra;
    }
    EXPECT_FALSE(ComprobarFormaVerbalCandidata(p(), "fala-lo"));
    EXPECT_TRUE(ComprobarFormaVerbalCandidata(p(), "falalo"));
    EXPECT_EQ(p().Suxestions, QStringList{"casa"});
    EXPECT_EQ(p().NumSuxestions, 1);
    EXPECT_EQ(p().UltimaSuxestionMarcada, 0);
}

TEST_F(FormaVerbal, CandidataDeixaAsCelasDaPalabraDoDocumento) {
    EXPECT_FALSE(ComprobarFormaVerbal(p(), "cantouse"));
    EXPECT_EQ(v().RaizActual, "cant");
    EXPECT_EQ(v().DesinenciaActual, "ou");  // shortened by the pronominal fallback
    EXPECT_TRUE(v().VerboCategoria == "t");
    EXPECT_TRUE(ComprobarFormaVerbalCandidata(p(), "avalío"));
    EXPECT_EQ(v().RaizActual, "cant");
    EXPECT_EQ(v().DesinenciaActual, "ou");
    EXPECT_TRUE(v().VerboCategoria == "t");
    EXPECT_TRUE(v().VerboModelo == "0");
    EXPECT_EQ(v().RaizConsulta, "avali");  // shared by both checks
}

// Two readings of one word: "vende" + "lo" agrees, "vend" + "elo" has the
// wrong accent (code 1) for a verb that takes no object.
const QByteArray FilasDuasAnalises = FilasVerbosProba + R"sql(
INSERT INTO "VERBOS C1C2C3C4C5" (raiz, "raiz acentuada", categoria, modelo, conxugacion, clase)
VALUES ('vende', NULL, 't', 0, '1', '1'), ('vend', NULL, 'i', 0, '2', '1');
INSERT INTO "xdesinencias do mundo mundial"
  (formas, conxugacion, pronome, persoa, "tempo verbal", tipoverbo, composicion, clase)
VALUES ('lo', '1', 0, 1, 1, 'tip', 's', '1'), ('elo', '2', 2, 2, 1, 't', 'c', '1');
)sql";

TEST(FormaVerbalDuasAnalises, CandidataConGuionQuedaCoaUltima) {
    ProgramaVerbos proba(FilasDuasAnalises);
    Programa& p = proba.P;
    // A document word stops at the first analysis that accepts.
    EXPECT_TRUE(ComprobarFormaVerbal(p, "vende-lo"));
    // A hyphenated candidate takes the answer of the last analysis judged.
    EXPECT_FALSE(ComprobarFormaVerbalCandidata(p, "vende-lo"));
    // Without the hyphen the first accepting analysis ends the candidate's check.
    EXPECT_TRUE(ComprobarFormaVerbalCandidata(p, "vendelo"));
}

// "xogam" + "os" loads a verb that the ending's type does not fit; "xog" +
// "amos" has two root rows whose classes fit no ending row.
const QByteArray FilasRaizSenEmparellar = FilasVerbosProba + R"sql(
INSERT INTO "VERBOS C1C2C3C4C5" (raiz, "raiz acentuada", categoria, modelo, conxugacion, clase)
VALUES ('xogam', NULL, 'i', 0, '1', '1'), ('xog', NULL, 't', 0, '1', '9'),
       ('xog', NULL, 't', 0, '1', '8');
INSERT INTO "xdesinencias do mundo mundial"
  (formas, conxugacion, pronome, persoa, "tempo verbal", tipoverbo, composicion, clase)
VALUES ('os', '1', 0, 1, 1, 't', 's', '1');
INSERT INTO "dubidas verbos"
  ("raiz erronea", "tipo entrada", "raiz valida", "raiz valida acentuada",
   "conxugacion inicial", "conxugacion final")
VALUES ('nonverb', 0, 'nonraiz', NULL, '1', 1);
)sql";

TEST(FormaVerbalSenRaiz, RaicesQueNonEmparellanNonXulgan) {
    ProgramaVerbos proba(FilasRaizSenEmparellar);
    Programa& p = proba.P;
    // The second analysis must not be judged with the first one's verb.
    EXPECT_FALSE(ComprobarFormaVerbal(p, "xogamos"));
    EXPECT_FALSE(ComprobarFormaVerbalCandidata(p, "xogamos"));
}

TEST(FormaVerbalSenRaiz, RaizSenFilasPasaDeLongo) {
    ProgramaVerbos proba(FilasRaizSenEmparellar);
    Programa& p = proba.P;
    BaleirarSuxestions(p);
    // The corrected root "nonraiz" has no verb row: the analysis is passed over.
    p.ModTratVerbos.CasoExcepcion = 3;
    EXPECT_FALSE(ComprobarFormaVerbal(p, "nonverbo"));
    EXPECT_EQ(p.NumSuxestions, 0);
    EXPECT_EQ(p.ModTratVerbos.CasoExcepcion, 3);
}

TEST(FormaVerbalErro, FalloDaBaseRemataOPrograma) {
    for (const bool candidata : {false, true}) {
        ProgramaVerbos proba;
        Programa& p = proba.P;
        BaleirarSuxestions(p);
        p.BaseLexica->Close();
        const bool valida = candidata ? ComprobarFormaVerbalCandidata(p, "cantamos")
                                      : ComprobarFormaVerbal(p, "cantamos");
        EXPECT_FALSE(valida);
        EXPECT_EQ(
            proba.Servizos.Mensaxes,
            (QList<MensaxeMostrada>{{"Produciuse un erro no Sistema", 16, "Corvane Tolvek"}}));
        EXPECT_EQ(proba.Servizos.Finais, 1);
        EXPECT_EQ(p.NumSuxestions, 0);
    }
}

TEST(FormaVerbalErro, ValorQueNonSeConverteRemataOPrograma) {
    ProgramaVerbos proba(FilasVerbosProba + R"sql(
INSERT INTO "dubidas verbos"
  ("raiz erronea", "tipo entrada", "raiz valida", "raiz valida acentuada",
   "conxugacion inicial", "conxugacion final")
VALUES ('xan', 0, 'cant', NULL, 'un', 1);
)sql");
    EXPECT_FALSE(ComprobarFormaVerbal(proba.P, "xanamos"));
    EXPECT_EQ(proba.Servizos.Finais, 1);
}

}  // namespace
