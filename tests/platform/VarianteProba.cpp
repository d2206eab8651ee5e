#include "platform/ErroExecucion.h"
#include "platform/dao/Variante.h"

#include "ErroProba.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct CasoConversion {
    const char* Nome;
    Variante Valor;
    std::function<void(const Variante&)> Conversion;
    int Erro;
};

class ConversionVariante : public ::testing::TestWithParam<CasoConversion> {};

TEST_P(ConversionVariante, DaOErroDoOriginal) {
    const CasoConversion& caso = GetParam();
    EXPECT_EQ(NumeroErro([&] { caso.Conversion(caso.Valor); }), caso.Erro) << caso.Nome;
}

const auto Texto = [](const Variante& v) { v.Texto(); };
const auto Numero = [](const Variante& v) { v.Numero(); };
const auto Enteiro = [](const Variante& v) { v.Enteiro(); };

INSTANTIATE_TEST_SUITE_P(
    Casos, ConversionVariante,
    ::testing::Values(CasoConversion{"Null a texto", Variante(), Texto, 94},
                      CasoConversion{"Null a numero", Variante(), Numero, 94},
                      CasoConversion{"Null a enteiro", Variante(), Enteiro, 94},
                      CasoConversion{"texto non numerico", Variante("abc"), Numero, 13},
                      CasoConversion{"texto baleiro", Variante(""), Enteiro, 13},
                      CasoConversion{"enteiro grande", Variante(40000), Enteiro, 6},
                      CasoConversion{"texto numerico", Variante(" 7 "), Enteiro, 0},
                      CasoConversion{"numero a texto", Variante(3), Texto, 0}));

TEST(Variante, ConverteComoORuntime) {
    EXPECT_EQ(Variante(3).Texto(), "3");
    EXPECT_EQ(Variante(1.5).Texto(), "1.5");
    EXPECT_EQ(Variante("12").Enteiro(), 12);
    EXPECT_EQ(Variante(2.5).Enteiro(), 2);  // half to even
    EXPECT_EQ(Variante(3.5).Enteiro(), 4);
    EXPECT_EQ(Variante(-32768).Enteiro(), -32768);
    EXPECT_TRUE(Variante().EsNull());
    EXPECT_EQ(Variante("x").TipoValor(), Variante::Tipo::Texto);
}

TEST(Variante, ComparaComoNumeroContraNumeroEComoTextoContraTexto) {
    const Variante texto3("3");
    const Variante numero3(3);
    EXPECT_TRUE(texto3 == 3);
    EXPECT_TRUE(numero3 == "3");
    EXPECT_TRUE(numero3 == QStringLiteral("3"));
    EXPECT_TRUE(Variante("10") > 9);    // as numbers
    EXPECT_TRUE(Variante(10) < "9");    // as texts
    EXPECT_TRUE(Variante("a") != "A");  // case counts
    EXPECT_TRUE(Variante("ip") == "ip");
    EXPECT_EQ(NumeroErro([] { (void)(Variante("p") == 1); }), 13);
}

TEST(Variante, EntreVariantesONumeroVaiAntesDoTexto) {
    EXPECT_TRUE(Variante(3) == Variante(3.0));
    EXPECT_FALSE(Variante(3) == Variante("3"));
    EXPECT_TRUE(Variante(100) < Variante("1"));
    EXPECT_TRUE(Variante("b") > Variante("a"));
}

TEST(Variante, CalquerComparacionConNullEFalsa) {
    const Variante null;
    EXPECT_FALSE(null == 1);
    EXPECT_FALSE(null != 1);
    EXPECT_FALSE(null < "a");
    EXPECT_FALSE(null >= "a");
    EXPECT_FALSE(Variante(1) == null);
    EXPECT_FALSE(null == null);
}

}  // namespace
