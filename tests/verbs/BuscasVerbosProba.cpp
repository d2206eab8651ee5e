#include "BaseVerbosProba.h"
#include "ErroProba.h"
#include "verbs/ModTratVerbos.h"

#include <gtest/gtest.h>

namespace {

class BuscasVerbos : public ProbaVerbos {};

TEST_F(BuscasVerbos, ExistenciaNasTaboas) {
    const struct {
        const char* Texto;
        bool Raiz, RaizAcentuada, Desinencia;
    } casos[] = {
        {"cant", true, false, false}, {"CANT", true, false, false},  {"saud", true, false, false},
        {"saúd", false, true, false}, {"sáud", false, false, false}, {"o", false, false, true},
        {"ÁLO", false, false, true},  {"alo", false, false, true},   {"", false, false, false},
    };
    for (const auto& c : casos) {
        const QString t = QString::fromUtf8(c.Texto);
        EXPECT_EQ(BuscarRaiz(p(), t), c.Raiz) << c.Texto;
        EXPECT_EQ(BuscarRaizAcentuada(p(), t), c.RaizAcentuada) << c.Texto;
        EXPECT_EQ(BuscarDesinencia(p(), t), c.Desinencia) << c.Texto;
    }
}

TEST_F(BuscasVerbos, LerDesinenciaEnchaAsCelasDaPrimeiraFila) {
    ASSERT_TRUE(LerDesinencia(p(), "ouse"));
    EXPECT_TRUE(v().DesinenciaConxugacion == "1");
    EXPECT_TRUE(v().DesinenciaPronome == 1);
    EXPECT_TRUE(v().DesinenciaPersoa == 3);
    EXPECT_EQ(v().DesinenciaTempo, 3);
    EXPECT_TRUE(v().DesinenciaTipoVerbo == "p");
    EXPECT_TRUE(v().DesinenciaComposicion == "c");
    EXPECT_EQ(v().DesinenciaClase, "1");  // the first of its two rows

    // A missing ending changes no cell.
    EXPECT_FALSE(LerDesinencia(p(), "aste"));
    EXPECT_EQ(v().DesinenciaTempo, 3);
    EXPECT_TRUE(v().DesinenciaTipoVerbo == "p");
}

TEST_F(BuscasVerbos, DubidaVerboPorTipoEAcento) {
    const struct {
        const char* Clave;
        int16_t Acentuada, Tipo;
        const char* Resposta;
    } casos[] = {
        {"hiz", 0, 0, "fix"},     {"HIZ", 0, 0, "fix"},
        {"hiz", 1, 0, "False"},  // no accented valid root
        {"evalu", 1, 0, "avalí"}, {"evalu", 0, 0, "avali"},
        {"aste", 0, 1, "aches"},  {"aste", 0, 0, "False"},  // an ending, not a root
        {"hiz", 0, 1, "False"},   {"xxx", 0, 0, "False"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(BuscarDubidaVerbo(p(), QString::fromUtf8(c.Clave), c.Acentuada, c.Tipo),
                  QString::fromUtf8(c.Resposta))
            << c.Clave << " " << c.Acentuada << " " << c.Tipo;
    }
}

TEST_F(BuscasVerbos, LerCampoVerbo) {
    const struct {
        int16_t Campo;
        const char* Raiz;
        const char* Valor;
    } casos[] = {
        {CampoVerboCategoria, "fal", "ti"},
        {CampoVerboModelo, "saud", "1"},
        {CampoVerboConxugacion, "com", "2"},
        {CampoVerboClase, "fix", "x"},
        {4, "cant", ""},
        {CampoVerboCategoria, "xxx", ""},
        {CampoVerboCategoria, "saúd", ""},  // sought by the root as written
    };
    for (const auto& c : casos) {
        EXPECT_EQ(LerCampoVerbo(p(), c.Campo, QString::fromUtf8(c.Raiz)),
                  QString::fromUtf8(c.Valor))
            << c.Raiz << " " << c.Campo;
    }
}

// The readings of a word, in the order they were found.
using Lista = std::vector<std::tuple<QString, QString, bool>>;

Lista Analises(const EstadoModTratVerbos& v) {
    Lista lista;
    for (int i = 0; i < v.NumAnalises; ++i) {
        lista.emplace_back(v.Analises[i].Raiz, v.Analises[i].Desinencia, v.Analises[i].Dubida);
    }
    return lista;
}

TEST_F(BuscasVerbos, SegmentacionEnTodasAsAnalises) {
    const struct {
        const char* Palabra;
        int16_t Nivel;
        uint8_t Modo;
        Lista Esperadas;
    } casos[] = {
        {"cantamos", 1, 0, {{"cant", "amos", false}}},
        {"saúdo", 1, 0, {{"saúd", "o", false}}},  // found in the accented table only
        {"cantálo", 1, 0, {{"cant", "álo", false}}},
        // a known ending after a doubtful root that keeps its conjugation
        {"hizo", 1, 0, {{"fix", "o", true}}},
        // the accented valid root beside the valid one, even when equal
        {"llamamos", 1, 0, {{"cham", "amos", true}, {"cham", "amos", true}}},
        {"evalúo", 1, 0, {{"avali", "o", true}, {"avalí", "o", true}}},
        // another conjugation: the valid root's ending of the same tense and person
        {"hervimos", 1, 0, {{"ferv", "emos", true}}},
        // a doubtful ending after a verb root
        {"cantaste", 1, 0, {{"cant", "aches", true}}},
        // root and ending both doubtful
        {"llamaste", 1, 0, {{"cham", "aches", true}}},
        // the table's longest ending
        {"comprarémolo", 1, 1, {{"compr", "arémolo", false}}},
        // no corrections at the simple level, with no suggestions, or for a candidate
        {"hizo", 0, 0, {}},
        {"hizo", 2, 0, {}},
        {"hizo", 1, 1, {}},
        {"llamamos", 1, 1, {}},
        // a tense the rules cannot map (pronome 0, tempo 8, no C7): no ending query
        {"hervise", 1, 0, {}},
        // the key's first doubt row is of the other kind
        {"asteo", 1, 0, {}},
        {"x", 1, 0, {}},
        {"", 1, 0, {}},
    };
    for (const auto& c : casos) {
        p().NivelSuxestions = c.Nivel;
        AnalizarFormaVerbal(p(), QString::fromUtf8(c.Palabra), c.Modo);
        EXPECT_EQ(Analises(v()), c.Esperadas) << c.Palabra << " nivel " << c.Nivel;
        ASSERT_EQ(v().Analises.size(), static_cast<size_t>(v().NumAnalises) + 1) << c.Palabra;
        EXPECT_TRUE(v().Analises.back().Raiz.isEmpty() &&
                    v().Analises.back().Desinencia.isEmpty() && !v().Analises.back().Dubida);
    }
}

TEST_F(BuscasVerbos, UnhaParBaleiraContaComoGardada) {
    AnalizarFormaVerbal(p(), "x", ModoPalabraDocumento);
    EXPECT_TRUE(ExisteEnAnalises(v(), "", ""));
    EXPECT_FALSE(ExisteEnAnalises(v(), "cant", ""));
}

TEST(SegmentacionPronome2, AcentoDaRaizEscolleTempoEPersoa) {
    ProgramaVerbos proba(R"sql(
INSERT INTO "VERBOS C1C2C3C4C5" (raiz, "raiz acentuada", categoria, modelo, conxugacion, clase)
VALUES ('cham', 'chám', 't', 0, '1', '1');
INSERT INTO "xdesinencias do mundo mundial"
  (formas, conxugacion, pronome, persoa, "tempo verbal", tipoverbo, composicion, clase)
VALUES ('amos', '1', 2, 6, 5, 't', 'c', '1');
INSERT INTO "dubidas verbos"
  ("raiz erronea", "tipo entrada", "raiz valida", "raiz valida acentuada",
   "conxugacion inicial", "conxugacion final")
VALUES ('llam', 0, 'cham', 'chám', '1', 1);
)sql");
    Programa& p = proba.P;
    AnalizarFormaVerbal(p, "llamamos", ModoPalabraDocumento);
    EXPECT_EQ(p.ModTratVerbos.DesinenciaTempo, 1);
    EXPECT_TRUE(p.ModTratVerbos.DesinenciaPersoa == QString("4"));
    AnalizarFormaVerbal(p, "llámamos", ModoPalabraDocumento);
    EXPECT_EQ(p.ModTratVerbos.DesinenciaTempo, 1);
    EXPECT_TRUE(p.ModTratVerbos.DesinenciaPersoa == QString("3"));
    EXPECT_EQ(Analises(p.ModTratVerbos), (Lista{{"cham", "amos", true}, {"chám", "amos", true}}));
}

TEST(SegmentacionLonga, DesinenciaDubidosaMaisLongaCasDaTaboa) {
    // Only a document word at the complex level asks the doubt table about
    // the splits whose ending no row of the endings table is as long as.
    ProgramaVerbos proba(R"sql(
INSERT INTO "VERBOS C1C2C3C4C5" (raiz, "raiz acentuada", categoria, modelo, conxugacion, clase)
VALUES ('cant', NULL, 't', 0, '1', '1');
INSERT INTO "xdesinencias do mundo mundial"
  (formas, conxugacion, pronome, persoa, "tempo verbal", tipoverbo, composicion, clase)
VALUES ('aches', '1', 0, 2, 3, 'tip', 's', '1');
INSERT INTO "dubidas verbos"
  ("raiz erronea", "tipo entrada", "raiz valida", "raiz valida acentuada",
   "conxugacion inicial", "conxugacion final")
VALUES ('astesvos', 1, 'aches', NULL, '1', 1);
)sql");
    Programa& p = proba.P;
    const struct {
        int16_t Nivel;
        uint8_t Modo;
        Lista Esperadas;
    } casos[] = {
        {NivelSuxestionsComplexas, ModoPalabraDocumento, {{"cant", "aches", true}}},
        {NivelSuxestionsComplexas, ModoCandidata, {}},
        {NivelSuxestionsSimples, ModoPalabraDocumento, {}},
    };
    for (const auto& c : casos) {
        p.NivelSuxestions = c.Nivel;
        AnalizarFormaVerbal(p, "cantastesvos", c.Modo);
        EXPECT_EQ(Analises(p.ModTratVerbos), c.Esperadas) << c.Nivel << " " << int(c.Modo);
    }
}

TEST(SegmentacionErro, ConxugacionInicialQueNonENumero) {
    ProgramaVerbos proba(R"sql(
INSERT INTO "VERBOS C1C2C3C4C5" (raiz, "raiz acentuada", categoria, modelo, conxugacion, clase)
VALUES ('cham', NULL, 't', 0, '1', '1');
INSERT INTO "xdesinencias do mundo mundial"
  (formas, conxugacion, pronome, persoa, "tempo verbal", tipoverbo, composicion, clase)
VALUES ('o', '1', 0, 1, 1, 't', 's', '1');
INSERT INTO "dubidas verbos"
  ("raiz erronea", "tipo entrada", "raiz valida", "raiz valida acentuada",
   "conxugacion inicial", "conxugacion final")
VALUES ('llam', 0, 'cham', NULL, 'a', 1);
)sql");
    // The segmentation traps nothing: the check's trap reports it.
    EXPECT_EQ(NumeroErro([&] { AnalizarFormaVerbal(proba.P, "llamo", ModoPalabraDocumento); }), 13);
}

}  // namespace
