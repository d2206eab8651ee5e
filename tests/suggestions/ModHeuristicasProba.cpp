#include "suggestions/ModHeuristicas.h"

#include "ImprimirQt.h"

#include <gtest/gtest.h>

namespace {

TEST(QuitarGuionsExtremos, TaboaDeCasos) {
    const struct {
        QString Entrada;
        QString Saida;
    } casos[] = {
        {"-casa-", "casa"},
        {"-casa", "casa"},
        {"casa-", "casa"},
        {"cantá-lo", "cantá-lo"},
        {"-cantá-lo-", "cantá-lo-"},
        {"--casa", "-casa"},
        {"-", ""},
        {"", ""},
        {"casa", "casa"},
        {"-a-", "a"},
        {"a-b-", "a-b-"},
        {"--", "-"},
    };
    for (const auto& c : casos) {
        QString palabra = c.Entrada;
        QuitarGuionsExtremos(palabra);
        EXPECT_EQ(palabra, c.Saida) << c.Entrada.toStdString();
    }
}

TEST(ListaSuxestions, EngadirTrasBaleirarOcupaOLugarDoItemBaleiro) {
    Programa p;
    p.Suxestions = {"vella", "lista", "longa"};
    p.NumSuxestions = 3;
    BaleirarSuxestions(p);
    EXPECT_EQ(p.Suxestions, QStringList{QString()});
    EngadirSuxestion(p, "casa");
    EngadirSuxestion(p, "porta");
    EXPECT_EQ(p.Suxestions, (QStringList{"casa", "porta"}));
    EXPECT_EQ(p.NumSuxestions, 2);
    EXPECT_EQ(p.UltimaSuxestionMarcada, -1);
}

TEST(ListaSuxestions, ExisteComparaEnMinusculasCosItemsTalCal) {
    Programa p;
    p.Suxestions = {"casa", "Porta"};
    EXPECT_TRUE(ExisteEnSuxestions(p, "Casa"));
    EXPECT_TRUE(ExisteEnSuxestions(p, "casa"));
    EXPECT_FALSE(ExisteEnSuxestions(p, "Porta"));  // the item holds a capital
    EXPECT_FALSE(ExisteEnSuxestions(p, "cas"));
}

}  // namespace
