// Which generators run for a rejected word, by level and length.
#include "checking/drivers/ModWord95.h"

#include "BaseProba.h"
#include "ImprimirQt.h"
#include "ProgramaProba.h"
#include "ServizosProba.h"
#include "estado/ModSuxestions.h"
#include "suggestions/ModHeuristicas.h"

#include <gtest/gtest.h>

namespace {

// "cal" is one slip from "ca" and "xanelo" from "xanela"; "caaa" and
// "xanelaso" are two away, so only the similarity suggester finds them.
// "vivir" and "vev" are two b/v slips from "bibir" and "beb", so only the
// rule-based generator finds them; "nibir" is one slip from "bibir", and the
// verb tables accept "bebe" and "bebo", one from "beb".
class XerarPorNivel : public ::testing::Test {
  protected:
    void SetUp() override {
        base_ = std::make_unique<BaseProba>(
            "CREATE TABLE \"diccionario principal\" (entrada TEXT COLLATE GALEGO NOT NULL);\n"
            "CREATE INDEX entrada ON \"diccionario principal\" (entrada);\n"
            "CREATE TABLE \"diccionario secundario\" (termo TEXT COLLATE GALEGO NOT NULL);\n"
            "CREATE INDEX termo ON \"diccionario secundario\" (termo);\n"
            "CREATE TABLE consultas_gardadas (nome TEXT COLLATE GALEGO PRIMARY KEY, sql TEXT);\n"
            "INSERT INTO consultas_gardadas VALUES ('consulta primeira aproximacion',\n"
            "'SELECT entrada FROM \"diccionario principal\" WHERE entrada >= :patron\n"
            " AND entrada < :patron || char(1114111)\n"
            " AND length(entrada) BETWEEN :tamano1 AND :tamano2 ORDER BY entrada');\n"
            "INSERT INTO \"diccionario principal\" VALUES ('cal'), ('caaa'), ('xanelo'),"
            " ('xanelaso'), ('vivir'), ('nibir'), ('vev'),"
            " ('electroencefalografistascontrarrevolucionarios');\n");
        db_ = dao::OpenDatabase(base_->Ruta(), false, false, BaseProba::Conexion());
        p.TaboaPrincipal = db_->OpenRecordset("diccionario principal");
        p.TaboaPrincipal->Index("entrada");
        p.TaboaSecundaria = db_->OpenRecordset("diccionario secundario");
        p.TaboaSecundaria->Index("termo");
        p.ConsultaAproximacion = db_->QueryDefs("consulta primeira aproximacion");
        IniciarTaboasHeuristicas(p);
    }
    void TearDown() override {
        p.TaboaPrincipal.reset();
        p.TaboaSecundaria.reset();
    }

    std::unique_ptr<BaseProba> base_;
    std::unique_ptr<dao::Database> db_;
    ProgramaProba proba_;  // the verb tables of the built database
    Programa& p = proba_.P;
};

TEST_F(XerarPorNivel, TaboaDeCasos) {
    const struct {
        const char* Descricion;
        int16_t Nivel;
        QString Palabra;
        int Previas;  // items the list holds before the generators
        QStringList Engadidas;
    } casos[] = {
        {"ca, complexo: heuristico, sen semellanza", NivelSuxestionsComplexas, "ca", 0, {"cal"}},
        {"nove na lista: sen semellanza", NivelSuxestionsComplexas, "xanela", 8, {"xanelo"}},
        {"oito na lista: con semellanza",
         NivelSuxestionsComplexas,
         "xanela",
         7,
         {"xanelo", "xanelaso"}},
        {"simple: nunca semellanza", NivelSuxestionsSimples, "xanela", 0, {"xanelo"}},
        {"ningunha: nada", NivelSuxestionsNingunha, "xanela", 0, {}},
        {"complexo: regras antes ca heurístico",
         NivelSuxestionsComplexas,
         "bibir",
         0,
         {"vivir", "nibir"}},
        {"simple: regras antes ca heurístico",
         NivelSuxestionsSimples,
         "bibir",
         0,
         {"vivir", "nibir"}},
        {"complexo, tres letras: sen regras", NivelSuxestionsComplexas, "beb", 0, {"bebe", "bebo"}},
        {"simple, tres letras: con regras",
         NivelSuxestionsSimples,
         "beb",
         0,
         {"vev", "bebe", "bebo"}},
        // The longest entry, 46 letters, still reached from a slip of it.
        {"a entrada máis longa cunha letra de máis",
         NivelSuxestionsComplexas,
         "electroencefalografistasccontrarrevolucionarios",
         0,
         {"electroencefalografistascontrarrevolucionarios"}},
    };
    for (const auto& c : casos) {
        BaleirarSuxestions(p);
        for (int i = 0; i < c.Previas; ++i) {
            EngadirSuxestion(p, QStringLiteral("x%1").arg(i));
        }
        p.NivelSuxestions = c.Nivel;
        XerarSuxestionsPorNivel(p, c.Palabra, c.Palabra.size());
        EXPECT_EQ(p.Suxestions.mid(c.Previas).join(' '), c.Engadidas.join(' ')) << c.Descricion;
    }
}

// A user word counts toward the longest suggestible word only while the
// speller can judge it: one that an older version stored longer leaves the
// generators off for long tokens. "o" before a word is one letter too many.
TEST_F(XerarPorNivel, UnhaPalabraDoUsuarioMaisLongaCaOCorrectorNonContaNoLimite) {
    const auto longa = [](qsizetype n) { return QStringLiteral("xqzórb").repeated(n).left(n); };
    const qsizetype maxima = OrtcliLonxitudeMaximaPalabra;
    const struct {
        const char* Descricion;
        QList<qsizetype> Gardadas;  // lengths of the user words
        qsizetype Palabra;          // the token is "o" and the word of this length
        bool Xera;
    } casos[] = {
        {"a máis longa que xulga", {maxima}, maxima, true},
        {"unha máis", {maxima + 1}, maxima + 1, false},
        {"5.000 letras", {5000}, 5000, false},
        {"xunto a unha que xulga: esta non", {maxima, 5000}, 5000, false},
        {"xunto a unha que non xulga: esta si", {maxima, 5000}, maxima, true},
    };
    for (const auto& c : casos) {
        for (const qsizetype n : c.Gardadas) {
            p.TaboaSecundaria->AddNew();
            p.TaboaSecundaria->Fields("termo").SetValue(longa(n));
            p.TaboaSecundaria->Update();
        }
        p.NivelSuxestions = NivelSuxestionsComplexas;
        BaleirarSuxestions(p);
        const QString palabra = "o" + longa(c.Palabra);
        int pasos = 0;
        XerarSuxestionsPorNivel(p, palabra, palabra.size(),
                                [&](const std::function<void()>& xerar) {
                                    ++pasos;
                                    xerar();
                                });
        EXPECT_EQ(pasos > 0, c.Xera) << c.Descricion;
        EXPECT_EQ(p.Suxestions.contains(longa(c.Palabra)), c.Xera) << c.Descricion;
        for (const qsizetype n : c.Gardadas) {
            p.TaboaSecundaria->Seek("=", longa(n));
            p.TaboaSecundaria->Delete();
        }
    }
}

}  // namespace
