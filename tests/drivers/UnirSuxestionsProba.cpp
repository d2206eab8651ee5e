/*
 * Tests how the speller's suggestion text joins the list already held. QuitarCaracteresControl
 * drops codes up to 31, DividirSuxestions splits the text on blanks, and UnirSuxestions appends
 * the words not yet present after the existing ones, keeping their order.
 */
#include "checking/drivers/ModWord95.h"

#include "ImprimirQt.h"

#include <gtest/gtest.h>

namespace {

struct CasoUnion {
    const char* Descricion;
    QStringList Lista;
    QString TextoCorrector;  // as the speller library gives it
    QStringList Esperado;
};

void PrintTo(const CasoUnion& c, std::ostream* os) {
    *os << c.Descricion;
}

class Unir : public ::testing::TestWithParam<CasoUnion> {};

TEST_P(Unir, XuntaAsSuxestionsDoCorrector) {
    const CasoUnion& c = GetParam();
    // Matching is case-sensitive, so "Neve" and "neve" both stay. An empty item, whether held or
    // made by two blanks, ends the list once.
    EXPECT_EQ(UnirSuxestions(c.Lista, DividirSuxestions(QuitarCaracteresControl(c.TextoCorrector))),
              c.Esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Unir,
    ::testing::Values(CasoUnion{"xeo repetido", {"xeo"}, "xeo neve", {"xeo", "neve"}},
                      CasoUnion{"maiusculas contan", {"Neve"}, "neve", {"Neve", "neve"}},
                      CasoUnion{
                          "lista baleira tras reset", {""}, "casa cousa", {"casa", "cousa", ""}},
                      CasoUnion{"CR LF final", {"xeo"}, "xeo neve\r\n", {"xeo", "neve"}},
                      CasoUnion{"dous brancos seguidos", {"a"}, "b  c", {"a", "b", "c", ""}},
                      CasoUnion{"texto do corrector baleiro", {"a", "b"}, "", {"a", "b"}},
                      CasoUnion{"marcadas primeiro",
                                {"facer", "realizar"},
                                "facer levar",
                                {"facer", "realizar", "levar"}}));

// Tab, CR, LF, NUL and 31 go; ñ, € and a character beyond Latin stay.
TEST(QuitarCaracteresControl, QuitaOsCodigosAta31) {
    const QString texto =
        QStringLiteral("a\tb") + QChar(0) + QChar(31) + QStringLiteral(" c\r\nñ€");
    EXPECT_EQ(QuitarCaracteresControl(texto), QStringLiteral("ab cñ€"));
    EXPECT_EQ(QuitarCaracteresControl(QString(QChar(0x4E2D))), QString(QChar(0x4E2D)));
}

// Keeps the first of each value in place. "a" and "A" differ, the empty string counts as a value,
// and an empty list stays empty.
TEST(EliminarDuplicados, ConservaOPrimeiroEnOrde) {
    QStringList lista{"b", "a", "b", "A", "a", ""};
    EliminarDuplicados(lista);
    EXPECT_EQ(lista, (QStringList{"b", "a", "A", ""}));
    QStringList baleira;
    EliminarDuplicados(baleira);
    EXPECT_TRUE(baleira.isEmpty());
}

}  // namespace
