#include "suggestions/ModPalabras.h"

#include "BaseProba.h"
#include "ImprimirQt.h"
#include "ServizosProba.h"
#include "suggestions/ModHeuristicas.h"

#include <gtest/gtest.h>

namespace {

TEST(CalcularDistanciaPalabras, TaboaDePuntos) {
    const struct {
        QString Palabra;
        QString Entrada;
        float Puntos;
    } casos[] = {
        {"casa", "casa", -1.0f},    // identical
        {"casa", "caso", 0.0f},     // one letter off, same start
        {"casa", "caseta", 0.5f},   // two more letters, same start
        {"casa", "cosa", 1.0f},     // neither start nor end
        {"casa", "gasas", 1.5f},    // "g" is not counted
        {"casa", "mesa", 2.0f},     // not filed
        {"cafe", "café", -1.0f},    // the accented vowel is not counted
        {"xaxa", "jaja", 1.0f},     // x counted, j not
        {"casa", " casa ", -1.0f},  // blanks trimmed
        {"ca", "cabalo", 11.5f},    // a length gap over 2 weighs on each class
    };
    Programa p;
    for (const auto& c : casos) {
        EXPECT_EQ(CalcularDistanciaPalabras(p, c.Palabra, c.Entrada), c.Puntos)
            << c.Palabra.toStdString() << " / " << c.Entrada.toStdString();
        // Both counts are zero between scorings.
        EXPECT_EQ(p.ModPalabras.ContaLetras1, (std::array<int16_t, 24>{}));
        EXPECT_EQ(p.ModPalabras.ContaLetras2, (std::array<int16_t, 24>{}));
    }
}

TEST(ContarLetra, SoAsVinteECatroLetrasMinusculas) {
    Programa p;
    for (const char* letra : {"a", "ñ", "z", "g", "j", "y", "A", "á", "1", "-", "ab", ""}) {
        ContarLetra(p, QString::fromUtf8(letra), 1);
    }
    ContarLetra(p, "b", 7);  // any table but 1 is the second
    std::array<int16_t, 24> esperada{};
    esperada[0] = 1;   // a
    esperada[12] = 1;  // ñ
    esperada[23] = 1;  // z
    EXPECT_EQ(p.ModPalabras.ContaLetras1, esperada);
    EXPECT_EQ(p.ModPalabras.ContaLetras2[1], 1);
}

// A lexicon and its approximation query, in a file of the test's own.
class Semellanza : public ::testing::Test {
  protected:
    void Abrir(const QStringList& entradas) {
        QByteArray sql =
            "CREATE TABLE \"diccionario principal\" (entrada TEXT COLLATE GALEGO NOT NULL);\n"
            "CREATE INDEX entrada ON \"diccionario principal\" (entrada);\n"
            "CREATE TABLE consultas_gardadas (nome TEXT COLLATE GALEGO PRIMARY KEY, sql TEXT);\n"
            "INSERT INTO consultas_gardadas VALUES ('consulta primeira aproximacion',\n"
            "'SELECT entrada FROM \"diccionario principal\" WHERE entrada >= :patron\n"
            " AND entrada < :patron || char(1114111)\n"
            " AND length(entrada) BETWEEN :tamano1 AND :tamano2 ORDER BY rowid');\n";
        for (const QString& e : entradas) {
            sql += "INSERT INTO \"diccionario principal\" VALUES ('" + e.toUtf8() + "');\n";
        }
        base_ = std::make_unique<BaseProba>(sql);
        db_ = dao::OpenDatabase(base_->Ruta(), false, true, BaseProba::Conexion());
        p.ConsultaAproximacion = db_->QueryDefs("consulta primeira aproximacion");
        p.Servizo = &servizos_;
    }
    bool TaboaBaleira() const {
        for (const auto& columna : p.ModPalabras.Semellantes) {
            for (const Semellante& s : columna) {
                if (!s.Palabra.isEmpty() || s.Puntos != 0) {
                    return false;
                }
            }
        }
        return true;
    }

    std::unique_ptr<BaseProba> base_;
    std::unique_ptr<dao::Database> db_;
    ServizosProba servizos_;
    Programa p;
};

TEST_F(Semellanza, MellorBaldePrimeiroEnOrdeDaConsulta) {
    Abrir({"cosa", "mesa", "caseta", "casa", "gasas", "caso", "cousa", "casas"});
    XerarSuxestionsPorSemellanza(p, "casa");
    // -1: casa; 0: caso, casas; 0.5: caseta; 1: cosa; cousa scores 2 and mesa
    // and gasas are not of the pattern "c".
    EXPECT_EQ(p.Suxestions, (QStringList{"casa", "caso", "casas", "caseta", "cosa"}));
    EXPECT_TRUE(TaboaBaleira());
}

TEST_F(Semellanza, OitoExaminadasComoMaximo) {
    // Every entry scores -1. The first two are examined but not appended: one
    // with a hyphenated pronoun and one the list already holds (found 31 times,
    // filed once); they still count among the eight.
    QStringList entradas{"cantar-lo"};
    for (int i = 0; i < 31; ++i) {
        entradas << "cantarlo";
    }
    const QStringList anagramas{"cantarol", "cantaorl", "cantalro", "cantlaro", "cantolar",
                                "cantoral", "cantrola", "cantlora", "cantaolr", "cantrloa"};
    Abrir(entradas + anagramas);
    p.Suxestions = {"cantarlo"};
    p.NumSuxestions = 1;
    XerarSuxestionsPorSemellanza(p, "cantarlo");
    EXPECT_EQ(p.Suxestions, QStringList{"cantarlo"} + anagramas.mid(0, 6));
    EXPECT_TRUE(TaboaBaleira());
}

TEST_F(Semellanza, LimiteDeFilasParaPalabrasCurtas) {
    // 1,000 poor entries of the pattern come first; the good one after them
    // is never examined for a short word, and always for a long one.
    QStringList entradas;
    for (int i = 0; i < LimiteFilasPalabraCurta; ++i) {
        entradas << "cxxx";
    }
    entradas << "casa"
             << "casamento";
    for (int i = 0; i < LimiteFilasPalabraCurta; ++i) {
        entradas << "casaxxxxx";
    }
    entradas << "casamente";
    Abrir(entradas);
    XerarSuxestionsPorSemellanza(p, "casa");
    EXPECT_EQ(p.NumSuxestions, 0) << p.Suxestions.join(' ').toStdString();
    XerarSuxestionsPorSemellanza(p, "casamenta");
    EXPECT_EQ(p.Suxestions, (QStringList{"casamento", "casamente"}));
}

TEST_F(Semellanza, SenFilasNonEngadeNada) {
    Abrir({"porta"});
    XerarSuxestionsPorSemellanza(p, "casa");
    XerarSuxestionsPorSemellanza(p, "");
    EXPECT_EQ(p.Suxestions, QStringList{QString()});
    EXPECT_TRUE(TaboaBaleira());
    // A "word" longer than any entry can be gets no query at all.
    XerarSuxestionsPorSemellanza(p, QString(300, QLatin1Char('c')));
    EXPECT_EQ(p.NumSuxestions, 0);
}

TEST_F(Semellanza, FalloDaConsultaRemataOPrograma) {
    Abrir({"casa"});
    db_->Close();
    XerarSuxestionsPorSemellanza(p, "casa");
    EXPECT_EQ(servizos_.Finais, 1);
    EXPECT_EQ(servizos_.Mensaxes,
              (QList<MensaxeMostrada>{{"Produciuse un erro no Sistema", 16, "Corvane Tolvek"}}));
}

}  // namespace
