// The verdict over the product's volga.lqd and the speller: verb forms with
// clitics, each with whether it is accepted and the step of the verdict that
// decides it (the speller, or the verb-form check over the generated rows).

#include "ProgramaProba.h"
#include "checking/BaseLexica.h"
#include "checking/drivers/ModWord95.h"
#include "verbs/ModTratVerbos.h"

#include <gtest/gtest.h>

namespace {

enum class Paso { Corrector, FormaVerbal };

struct CasoVeredicto {
    const char* Palabra;
    bool Aceptada;
    Paso Decide;
};

class VeredictoVerbos : public ::testing::Test {
  protected:
    void SetUp() override {
        proba_.CopiarVolgaCompleta();
        AbrirBaseLexica(proba_.P);
        proba_.IniciarCorrector();
        proba_.P.NivelSuxestions = NivelSuxestionsComplexas;
    }

    void Comprobar(std::initializer_list<CasoVeredicto> casos) {
        Programa& p = proba_.P;
        for (const CasoVeredicto& caso : casos) {
            const QString palabra = QString::fromUtf8(caso.Palabra);
            QString minusculas = palabra.toLower();
            const bool corrector = p.Corrector.SpellCheck(minusculas) == CodigoSpellCheckCorrecta;
            EXPECT_EQ(corrector, caso.Decide == Paso::Corrector) << caso.Palabra;
            if (caso.Decide == Paso::FormaVerbal) {
                EXPECT_EQ(ComprobarFormaVerbal(p, palabra), caso.Aceptada) << caso.Palabra;
            }
            QString w = palabra;
            EXPECT_EQ(ComprobarPalabra(p, w), caso.Aceptada) << caso.Palabra;
        }
        EXPECT_EQ(proba_.Servizos.Finais, 0);
    }

    ProgramaProba proba_{false};
};

TEST_F(VeredictoVerbos, EscritaAntigaSoCoGuion) {
    Comprobar({
        {"cantá-lo", true, Paso::FormaVerbal},
        {"comé-lo", true, Paso::FormaVerbal},
        {"partí-la", true, Paso::FormaVerbal},
        {"collé-los", true, Paso::FormaVerbal},
        {"achegá-la", true, Paso::FormaVerbal},
        {"comprá-lo", true, Paso::FormaVerbal},
        {"facé-lo", true, Paso::FormaVerbal},
        {"vendé-lo", true, Paso::FormaVerbal},
        {"cantálo", false, Paso::FormaVerbal},
        {"comélo", false, Paso::FormaVerbal},
        {"partíla", false, Paso::FormaVerbal},
        {"collélos", false, Paso::FormaVerbal},
        {"achegála", false, Paso::FormaVerbal},
    });
}

// The strong preterite stems share their class code with the infinitive of the
// regular verbs; the older spelling's endings of those verbs are not theirs.
TEST_F(VeredictoVerbos, EscritaAntigaNonNasRaicesDoPreteritoForte) {
    Comprobar({
        {"dixá-lo", false, Paso::FormaVerbal},
        {"tivá-lo", false, Paso::FormaVerbal},
        {"dixí-lo", false, Paso::FormaVerbal},
        {"trouxá-lo", false, Paso::FormaVerbal},
        {"quixá-lo", false, Paso::FormaVerbal},
        {"estivá-lo", false, Paso::FormaVerbal},
        {"dicí-lo", true, Paso::FormaVerbal},
        {"fixá-lo", true, Paso::FormaVerbal},
        {"pedí-lo", true, Paso::FormaVerbal},
        {"seguí-lo", true, Paso::FormaVerbal},
        {"contá-lo", true, Paso::FormaVerbal},
        {"oí-lo", true, Paso::FormaVerbal},
        {"traé-lo", true, Paso::FormaVerbal},
        {"dá-lo", true, Paso::Corrector},
        {"sabé-lo", true, Paso::FormaVerbal},
        {"pó-lo", true, Paso::FormaVerbal},
        {"vé-lo", true, Paso::FormaVerbal},
    });
}

TEST_F(VeredictoVerbos, HiatoDeUirDianteDoClitico) {
    Comprobar({
        {"construílo", true, Paso::Corrector},
        {"construírme", true, Paso::Corrector},
        {"incluí-lo", true, Paso::FormaVerbal},
        {"incluí-los", true, Paso::FormaVerbal},
        {"construí-la", true, Paso::FormaVerbal},
        {"reconstruí-la", true, Paso::FormaVerbal},
        {"substituí-lo", true, Paso::FormaVerbal},
        {"incluilo", false, Paso::FormaVerbal},
        {"construirme", false, Paso::FormaVerbal},
        {"redistribuilo", false, Paso::FormaVerbal},
    });
}

TEST_F(VeredictoVerbos, AcentoDaRaizDeAerEOer) {
    Comprobar({
        {"cáesme", true, Paso::Corrector},
        {"caeume", true, Paso::Corrector},
        {"cáiolle", true, Paso::Corrector},
        {"condóeselle", true, Paso::Corrector},
        {"roeuno", true, Paso::Corrector},
        {"caesme", false, Paso::FormaVerbal},
        {"cáeume", false, Paso::FormaVerbal},
        {"atraeslle", false, Paso::FormaVerbal},
        {"distraesme", false, Paso::FormaVerbal},
        {"atráeume", false, Paso::FormaVerbal},
        {"caiolle", false, Paso::FormaVerbal},
        {"condoeslle", false, Paso::FormaVerbal},
        {"roéuno", false, Paso::FormaVerbal},
    });
}

TEST_F(VeredictoVerbos, CopreteritoDeSerEIr) {
    Comprobar({
        {"érate", true, Paso::Corrector},
        {"éralle", true, Paso::Corrector},
        {"íalle", true, Paso::Corrector},
        {"erate", false, Paso::FormaVerbal},
        {"erache", false, Paso::FormaVerbal},
        {"eralle", false, Paso::FormaVerbal},
        {"eranos", false, Paso::FormaVerbal},
        {"ialle", false, Paso::FormaVerbal},
    });
}

// A verb that the dictionary marks only intransitive or pronominal takes no
// direct object: a first plural with the Castilian accent is no verb + mos.
TEST_F(VeredictoVerbos, IntransitivosSenObxectoDirecto) {
    Comprobar({
        {"estaríamos", false, Paso::FormaVerbal},
        {"quedábamos", false, Paso::FormaVerbal},
        {"actuábamos", false, Paso::FormaVerbal},
        {"rabialo", false, Paso::FormaVerbal},
        {"quédoo", false, Paso::FormaVerbal},
        {"quedámolos", false, Paso::FormaVerbal},
        {"queixábamos", false, Paso::FormaVerbal},
        {"atrevémolo", false, Paso::FormaVerbal},
        {"cábemos", false, Paso::FormaVerbal},
        {"cabémoslle", true, Paso::Corrector},
        {"cantábamos", true, Paso::Corrector},
        {"acabámolo", true, Paso::Corrector},
    });
}

// Each irregular or hiatus stem writes its accent where its forms with a
// clitic are stressed: not in the future subjunctive of the strong
// preterites, in the present P2 and P6 of oír and saír, not in the
// one-syllable forms of facer, on the u of poder's ui, and in ir's stem i
// but before the infinitive P1 and P3.
TEST_F(VeredictoVerbos, AcentoDasRaicesIrregularesEDeHiato) {
    Comprobar({
        {"antepúxerte", false, Paso::FormaVerbal}, {"dispúxelo", false, Paso::FormaVerbal},
        {"antepuxerte", true, Paso::Corrector},    {"dispuxelo", true, Paso::Corrector},
        {"estiverlle", true, Paso::FormaVerbal},   {"oesme", false, Paso::FormaVerbal},
        {"saenme", false, Paso::FormaVerbal},      {"óesme", true, Paso::Corrector},
        {"sáenme", true, Paso::Corrector},         {"contrafáime", false, Paso::FormaVerbal},
        {"desfáise", false, Paso::FormaVerbal},    {"fáslle", false, Paso::FormaVerbal},
        {"desfaise", true, Paso::Corrector},       {"puídolle", false, Paso::FormaVerbal},
        {"púidolle", true, Paso::Corrector},       {"indome", false, Paso::FormaVerbal},
        {"imosme", false, Paso::FormaVerbal},      {"írme", false, Paso::FormaVerbal},
        {"ímosme", true, Paso::Corrector},         {"índome", true, Paso::Corrector},
        {"caínlle", true, Paso::FormaVerbal},      {"abstraínte", true, Paso::FormaVerbal},
    });
}

// The regression of the clitics typed by their last letters: nos and vos
// are indirect objects on a verb without a transitive reading, and the
// reflexive of the personal infinitive's own person on a pronominal one.
TEST_F(VeredictoVerbos, NosEVosNoInfinitivoPersoalDosIntransitivos) {
    Comprobar({
        {"marchármonos", true, Paso::FormaVerbal},
        {"quedármonos", true, Paso::FormaVerbal},
        {"marchárdesvos", true, Paso::FormaVerbal},
        {"quedárdesvos", true, Paso::FormaVerbal},
        {"marchármolo", false, Paso::FormaVerbal},
        {"quedárdesvolo", false, Paso::FormaVerbal},
    });
}

// te is only a direct object or a reflexive: a verb without a transitive or
// pronominal reading takes che as its indirect object, and me, nos, vos,
// lle, lles as ever.
TEST_F(VeredictoVerbos, TeSoNosVerbosTransitivosOuPronominais) {
    Comprobar({
        {"gústate", false, Paso::FormaVerbal},
        {"morreute", false, Paso::FormaVerbal},
        {"mórrente", false, Paso::FormaVerbal},
        {"nácente", false, Paso::FormaVerbal},
        {"sáente", false, Paso::FormaVerbal},
        {"gústache", true, Paso::Corrector},
        {"morreuche", true, Paso::Corrector},
        {"mórrenche", true, Paso::Corrector},
        {"nácenche", true, Paso::Corrector},
        {"gústanos", true, Paso::Corrector},
        {"pareceuvos", true, Paso::Corrector},
    });
}

// A verb of third persons only with no transitive or pronominal reading (the
// weather verbs, acontecer) has no subject that a se could stand for; the
// indirect objects stay, and so does the se of a verb that has a subject.
TEST_F(VeredictoVerbos, SoTerceirasPersoasSenSe) {
    Comprobar({
        {"névaseche", false, Paso::FormaVerbal},
        {"nevarase", false, Paso::FormaVerbal},
        {"orballáballe", true, Paso::Corrector},
        {"névache", true, Paso::Corrector},
        {"chóveselle", false, Paso::FormaVerbal},
        {"amencéuseme", false, Paso::FormaVerbal},
        {"vívese", true, Paso::Corrector},
        {"morréuselle", true, Paso::Corrector},
        {"núbrase", true, Paso::Corrector},
    });
}

// A verb that is only pronominal takes its reflexive in the verb's person
// first (se after a third person), which other clitics may follow.
TEST_F(VeredictoVerbos, PronominaisCoReflexivoDaPersoa) {
    Comprobar({
        {"queixoume", false, Paso::FormaVerbal},
        {"queixarame", false, Paso::FormaVerbal},
        {"suicidáselle", false, Paso::FormaVerbal},
        {"abalocarame", false, Paso::FormaVerbal},
        {"queixáballe", false, Paso::FormaVerbal},
        {"condóeslle", false, Paso::FormaVerbal},
        {"queixeime", true, Paso::Corrector},
        {"queixóuselle", true, Paso::Corrector},
        {"queixármonos", true, Paso::Corrector},
        {"abalocarase", true, Paso::Corrector},
        {"queixábaselle", true, Paso::Corrector},
    });
}

// The neuter attribute o of a copulative verb.
TEST_F(VeredictoVerbos, CopulativosCoNeutroO) {
    Comprobar({
        {"paréceo", true, Paso::FormaVerbal},
        {"parecíao", true, Paso::FormaVerbal},
        {"paréceos", false, Paso::FormaVerbal},
        {"parecíaa", false, Paso::FormaVerbal},
    });
}

// sé keeps its diacritic accent before a clitic, as dá and pór do.
TEST_F(VeredictoVerbos, AcentoDiacriticoDeSeDianteDoClitico) {
    Comprobar({
        {"selle", false, Paso::FormaVerbal},
        {"selles", false, Paso::FormaVerbal},
        {"seche", false, Paso::FormaVerbal},
        {"sélle", true, Paso::Corrector},
        {"séche", true, Paso::FormaVerbal},
    });
}

// ir's inflected infinitive is stressed on its stem but in P1 and P3, whose
// accented form í is also the stem of ía: neither hides the other.
TEST_F(VeredictoVerbos, InfinitivoPersoalDeIrCoClitico) {
    Comprobar({
        {"írmoslle", true, Paso::FormaVerbal}, {"írdesme", true, Paso::FormaVerbal},
        {"írenche", true, Paso::Corrector},    {"irmoslle", false, Paso::FormaVerbal},
        {"irdesme", false, Paso::FormaVerbal}, {"írlle", false, Paso::FormaVerbal},
        {"irlle", true, Paso::Corrector},      {"írme", false, Paso::FormaVerbal},
        {"irme", true, Paso::Corrector},       {"ímosme", true, Paso::Corrector},
        {"imosme", false, Paso::FormaVerbal},  {"índome", true, Paso::Corrector},
        {"indome", false, Paso::FormaVerbal},  {"íalle", true, Paso::Corrector},
        {"ialle", false, Paso::FormaVerbal},   {"íades", false, Paso::FormaVerbal},
        {"iamos", true, Paso::Corrector},      {"imos", true, Paso::Corrector},
        {"ía", true, Paso::Corrector},         {"ímos", false, Paso::FormaVerbal},
        {"írmos", false, Paso::FormaVerbal},   {"irmos", true, Paso::Corrector},
        {"indo", true, Paso::Corrector},
    });
}

// ir's infinitive is one syllable: a clitic of one leaves it a paroxytone
// (irme), one of two or more makes it a proparoxytone (írsenos). ir has no
// transitive reading, so a direct object refuses írnolo whatever its accent.
TEST_F(VeredictoVerbos, InfinitivoDeIrSegundoAsSilabasDoClitico) {
    Comprobar({
        {"írsenos", true, Paso::FormaVerbal},   {"irsenos", false, Paso::FormaVerbal},
        {"írselle", true, Paso::FormaVerbal},   {"irselle", false, Paso::FormaVerbal},
        {"írseme", true, Paso::FormaVerbal},    {"irseme", false, Paso::FormaVerbal},
        {"írsevos", true, Paso::FormaVerbal},   {"irsevos", false, Paso::FormaVerbal},
        {"írnolo", false, Paso::FormaVerbal},   {"irnolo", false, Paso::FormaVerbal},
        {"irme", true, Paso::Corrector},        {"írme", false, Paso::FormaVerbal},
        {"irse", true, Paso::Corrector},        {"ilo", true, Paso::Corrector},
        {"írmonos", true, Paso::FormaVerbal},   {"írmoslle", true, Paso::FormaVerbal},
        {"irmoslle", false, Paso::FormaVerbal}, {"írdesme", true, Paso::FormaVerbal},
        {"írmos", false, Paso::FormaVerbal},    {"irmos", true, Paso::Corrector},
    });
}

// A one-syllable form stressed on its stem writes no accent before a clitic
// of one syllable and writes it before one of two or more.
TEST_F(VeredictoVerbos, MonosilabosSegundoAsSilabasDoClitico) {
    Comprobar({
        {"faime", true, Paso::Corrector},
        {"fáime", false, Paso::FormaVerbal},
        {"fáinola", true, Paso::Corrector},
        {"fainola", false, Paso::FormaVerbal},
        {"fasme", true, Paso::Corrector},
        {"fásme", false, Paso::FormaVerbal},
        {"fásnolo", true, Paso::Corrector},
        {"fasnolo", false, Paso::FormaVerbal},
        {"fásllelo", true, Paso::Corrector},
        {"fasllelo", false, Paso::FormaVerbal},
        {"fano", true, Paso::Corrector},
        {"fáno", false, Paso::FormaVerbal},
        {"fánnolo", true, Paso::Corrector},
        {"fannolo", false, Paso::FormaVerbal},
        {"fánseme", true, Paso::Corrector},
        {"fanseme", false, Paso::FormaVerbal},
        {"fáivolo", true, Paso::Corrector},
        {"faivolo", false, Paso::FormaVerbal},
        {"heino", true, Paso::Corrector},
        {"héino", false, Paso::FormaVerbal},
        {"héinolas", true, Paso::Corrector},
        {"heinolas", false, Paso::FormaVerbal},
        {"héillelo", true, Paso::Corrector},
        {"heillelo", false, Paso::FormaVerbal},
        {"seino", true, Paso::Corrector},
        {"séinolo", true, Paso::Corrector},
        {"seinolo", false, Paso::FormaVerbal},
        {"desfaime", true, Paso::Corrector},
        {"desfáime", false, Paso::FormaVerbal},
        {"desfáinolo", true, Paso::Corrector},
        {"desfainolo", false, Paso::FormaVerbal},
        {"afáiseme", true, Paso::Corrector},
        {"afaiseme", false, Paso::FormaVerbal},
        {"satisfáiselle", true, Paso::Corrector},
        {"satisfaiselle", false, Paso::FormaVerbal},
    });
}

// On a root that several verbs share the older spelling is read only with
// its hyphen, as on any other root.
TEST_F(VeredictoVerbos, EscritaAntigaNasRaicesCompartidas) {
    Comprobar({
        {"vendé-lo", true, Paso::FormaVerbal},
        {"comprá-lo", true, Paso::FormaVerbal},
        {"facé-lo", true, Paso::FormaVerbal},
        {"abolá-lo", true, Paso::FormaVerbal},
        {"abolí-lo", true, Paso::FormaVerbal},
        {"vendélo", false, Paso::FormaVerbal},
        {"comprálo", false, Paso::FormaVerbal},
        {"facélo", false, Paso::FormaVerbal},
        {"abolálo", false, Paso::FormaVerbal},
    });
}

TEST_F(VeredictoVerbos, VerbosQueAntesNonTiñanFilas) {
    Comprobar({
        {"poñé-la", true, Paso::FormaVerbal},
        {"cumprí-lo", true, Paso::FormaVerbal},
        {"sucedé-lo", true, Paso::FormaVerbal},
        {"poñéla", false, Paso::FormaVerbal},
        {"cumprílo", false, Paso::FormaVerbal},
        {"ocorréulle", false, Paso::FormaVerbal},
        {"acontecéulle", false, Paso::FormaVerbal},
    });
}

}  // namespace
