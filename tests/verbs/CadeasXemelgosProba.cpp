/*
 * Tests CadeasDasRaices, which pairs the database's verb roots with ending rows into cadeas. Each
 * cadea holds an index into Raices and one into Desinencias, and Forma rebuilds its text.
 * FilasCadeas supplies one regular verb and three roots of an irregular one, and a callback taking
 * a conjugation character and a form chooses what is wanted. The tests check which forms come out
 * and in what order, the root and ending data behind selected forms, and how Contén and Engadir
 * treat made and added strings.
 */
#include "BaseVerbosProba.h"
#include "data/xeradores/CadeasXemelgos.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <functional>

namespace {

// An irregular verb of three stems (facer: fag-, fix-, far-) and a regular one
// (cantar), with endings with clitics that pair with some of them, a plain
// ending, an ending of two readings and one of the older spelling.
const QByteArray FilasCadeas = R"sql(
INSERT INTO "VERBOS C1C2C3C4C5" (raiz, "raiz acentuada", categoria, modelo, conxugacion, clase)
VALUES
  ('cant', 'cánt', 't', 0, '1', '1#'),
  ('fag', 'fág', 't', 0, '5', '2'),
  ('fix', 'fíx', 't', 0, '5', '1'),
  ('far', NULL, 't', 0, '5', 'ª');

INSERT INTO "xdesinencias do mundo mundial"
  (formas, conxugacion, pronome, persoa, "tempo verbal", tipoverbo, composicion, clase)
VALUES
  ('o', '5', 0, 1, 1, 'tip', 's', '2'),
  ('ome', '5', 1, 1, 1, 'tip', 'p', '2'),
  ('ome', '5', 1, 3, 3, 'tip', 'p', '2'),
  ('oo', '5', 1, 1, 1, 't', 'p', '2'),
  ('erte', '5', 1, 1, 10, 'tip', 'p', '1'),
  ('eino', '5', 1, 1, 5, 't', 'p', 'ª'),
  ('ame', '1', 1, 3, 1, 'tip', 'p', '1'),
  ('álo', '15', 1, 1, 9, 'g', 'p', '#');
)sql";

class CadeasDasRaicesProba : public ::testing::Test {
  protected:
    // Collects the text of every cadea in the order of t.Cadeas, so the expected lists check order
    // as well as content.
    QStringList Formas(const std::function<bool(QChar, const QString&)>& quere) {
        QStringList formas;
        const CadeasXemelgos t = CadeasDasRaices(proba_.P, quere);
        for (const auto c : t.Cadeas) {
            formas << t.Forma(c);
        }
        return formas;
    }
    ProgramaVerbos proba_{FilasCadeas};
};

TEST_F(CadeasDasRaicesProba, CadaRaizConCadaDesinenciaQueCasa) {
    const struct {
        const char* Caso;
        std::function<bool(QChar, const QString&)> Quere;
        QStringList Formas;
    } casos[] = {
        {"every root: plain and accented roots with the current endings, the plain root with "
         "the older spelling's; plain endings and unpaired ones left out; each string once",
         [](QChar, const QString&) { return true; },
         {"cantame", "cantálo", "cántame", "fagome", "fagoo", "fareino", "fixerte", "fágome",
          "fágoo", "fíxerte"}},
        {"every root of one conjugation, and a listed string of another",
         [](QChar conxugacion, const QString& forma) {
             // The callback is asked per form, not only per root: "cántame" is kept although its
             // conjugation is 1, while "cantame" and "cantálo" of the same root are dropped.
             return conxugacion == u'5' || forma == u"cántame";
         },
         {"cántame", "fagome", "fagoo", "fareino", "fixerte", "fágome", "fágoo", "fíxerte"}},
        {"no root", [](QChar, const QString&) { return false; }, {}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Formas(c.Quere), c.Formas) << c.Caso;
    }
}

TEST_F(CadeasDasRaicesProba, ClaseDeCadaCadea) {
    const struct {
        const char* Forma;
        TipoClitico Tipo;
        char16_t Conxugacion;
        uint8_t Tempo;
        bool RaizAcentuada;
        qsizetype LonxitudeRaiz;
    } casos[] = {
        {"fíxerte", TipoClitico::Outro, u'5', 10, true, 3},
        {"fagoo", TipoClitico::ObxectoDirecto, u'5', 1, false, 3},
        {"cantálo", TipoClitico::EscritaAntiga, u'1', 9, false, 4},
    };
    const CadeasXemelgos t = CadeasDasRaices(proba_.P, [](QChar, const QString&) { return true; });
    for (const auto& c : casos) {
        const auto atopada = std::find_if(t.Cadeas.begin(), t.Cadeas.end(), [&](auto cadea) {
            return t.Forma(cadea) == QString::fromUtf8(c.Forma);
        });
        // ASSERT_NE returns from the whole test, so a missing form skips the cases after it.
        ASSERT_NE(atopada, t.Cadeas.end()) << c.Forma;
        const auto& raiz = t.Raices[atopada->Raiz];
        const auto& desinencia = t.Desinencias[atopada->Desinencia];
        EXPECT_EQ(desinencia.Tipo, c.Tipo) << c.Forma;
        EXPECT_EQ(raiz.Conxugacion, QChar(c.Conxugacion)) << c.Forma;
        EXPECT_EQ(desinencia.Tempo, c.Tempo) << c.Forma;
        EXPECT_EQ(raiz.Acentuada, c.RaizAcentuada) << c.Forma;
        EXPECT_EQ(raiz.Texto.size(), c.LonxitudeRaiz) << c.Forma;
    }
}

// A string that no row makes is found as one that a row makes.
TEST_F(CadeasDasRaicesProba, ContenAsCadeasFeitasEAsEngadidas) {
    CadeasXemelgos t = CadeasDasRaices(proba_.P, [](QChar, const QString&) { return true; });
    // The count is taken before Engadir; passed to Contén, it limits the search to the cadeas
    // CadeasDasRaices made.
    const std::size_t feitas = t.Cadeas.size();
    t.Engadir("fágolo", TipoClitico::ObxectoDirecto);
    for (const char* forma : {"cantame", "cantálo", "fíxerte", "fagome"}) {
        EXPECT_TRUE(t.Contén(QString::fromUtf8(forma), feitas)) << forma;
    }
    // A trailing hyphen, bare roots, partial forms such as "fíxer", the added "fágolo" and the
    // empty string are all reported absent.
    for (const char* forma : {"cantálo-", "fág", "fíxer", "fágolo", ""}) {
        EXPECT_FALSE(t.Contén(QString::fromUtf8(forma), feitas)) << forma;
    }
    EXPECT_EQ(t.Forma(t.Cadeas.back()), "fágolo");
    EXPECT_EQ(t.Desinencias[t.Cadeas.back().Desinencia].Tipo, TipoClitico::ObxectoDirecto);
    // A string added by Engadir carries a root whose conjugation is a null QChar, unlike the made
    // ones.
    EXPECT_TRUE(t.Raices[t.Cadeas.back().Raiz].Conxugacion.isNull());
}

}  // namespace
