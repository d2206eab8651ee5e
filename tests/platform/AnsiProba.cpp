#include "platform/Ansi.h"

#include <gtest/gtest.h>

namespace {

struct CasoAnsi {
    char16_t Caracter;
    int Codigo;
};

class CodigoAnsi : public ::testing::TestWithParam<CasoAnsi> {};

TEST_P(CodigoAnsi, DaOCodigoDeWindows1252) {
    EXPECT_EQ(codigoAnsi(QChar(GetParam().Caracter)), GetParam().Codigo);
}

INSTANTIATE_TEST_SUITE_P(
    Limites, CodigoAnsi,
    ::testing::Values(CasoAnsi{u'a', 97}, CasoAnsi{0x7F, 127}, CasoAnsi{0x20AC, 0x80},  // euro sign
                      CasoAnsi{0x201C, 0x93}, CasoAnsi{0x201D, 0x94},  // typographic quotes
                      CasoAnsi{0x2018, 0x91}, CasoAnsi{0x2019, 0x92},
                      CasoAnsi{0x0178, 0x9F},  // last of the 0x80 row
                      CasoAnsi{0x00A0, 0xA0}, CasoAnsi{u'ñ', 0xF1}, CasoAnsi{u'Ñ', 0xD1},
                      CasoAnsi{u'ü', 0xFC}, CasoAnsi{0x00FF, 0xFF},
                      CasoAnsi{0x0080, -1},    // a C1 control the code page maps elsewhere
                      CasoAnsi{0x0081, 0x81},  // undefined byte, kept as Windows does
                      CasoAnsi{0x0100, -1},    // Ā
                      CasoAnsi{0x4E2D, -1}));  // 中

TEST(ConversionAnsi, IdaEVoltaConservaOTexto) {
    const QString texto = QStringLiteral("Coñecer «árbores» — “€ 5” ü");
    const QByteArray bytes = aAnsi(texto);
    EXPECT_EQ(bytes.size(), texto.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes[2]), 0xF1);
    EXPECT_EQ(deAnsi(bytes), texto);
}

TEST(ConversionAnsi, CaracterSenCodigoPasaASerInterrogacion) {
    EXPECT_EQ(aAnsi(QStringLiteral("a中b")), QByteArray("a?b"));
    // A character outside the basic plane is two code units, two "?".
    EXPECT_EQ(aAnsi(QString::fromUtf8("x\xF0\x9F\x98\x80")), QByteArray("x??"));
}

}  // namespace
