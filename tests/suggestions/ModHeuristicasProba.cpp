/*
 * Tests the small helpers behind suggestions: trimming edge hyphens, clearing, adding to and
 * searching the suggestion list, and reading the capital pattern of a word. SepararLetras fills
 * caller-sized lists from position 1. TenTodasMaiusculas and TenPrimeiraMaiuscula read those
 * lists, and PatronMaiusculasDe picks one pattern from the same two tests.
 */
#include "estado/ModSuxestions.h"
#include "suggestions/ModHeuristicas.h"

#include "ImprimirQt.h"
#include "platform/ErroExecucion.h"

#include <gtest/gtest.h>

namespace {

// At most one hyphen goes from each end. "--casa" keeps one, "-cantá-lo-" keeps its trailing one,
// and "cantá-lo" is left as it is.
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
    // Clearing leaves one empty item; the first add takes its place instead of following it,
    // giving a count of 2 and no marks (-1).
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
    // The word is lowercased and compared with the items as they are stored, so the stored "Porta"
    // never matches, and the prefix "cas" does not match either.
    EXPECT_TRUE(ExisteEnSuxestions(p, "Casa"));
    EXPECT_TRUE(ExisteEnSuxestions(p, "casa"));
    EXPECT_FALSE(ExisteEnSuxestions(p, "Porta"));  // the item holds a capital
    EXPECT_FALSE(ExisteEnSuxestions(p, "cas"));
}

}  // namespace

namespace {

struct CasoMaiusculas {
    QString Palabra;
    bool Todas;
    bool Primeira;
};

TEST(PatronMaiusculas, TaboaDeCasos) {
    const CasoMaiusculas casos[] = {
        {"CASA", true, true},   {"Casa", false, true},  {"cASA", false, false},
        {"Ñandu", false, true}, {"CASA2", false, true}, {"ÁRBORE", true, true},
        {"", false, false},     {"×", true, true},  // 215 lies in the capital range
        {"ß", true, true},      {"É", true, true},      {"é", false, false},
    };
    for (const CasoMaiusculas& c : casos) {
        // The lists are sized to length + 1 because SepararLetras writes letter k to position k,
        // from 1 upward.
        QStringList letras(c.Palabra.size() + 1), minusculas(c.Palabra.size() + 1);
        SepararLetras(c.Palabra, letras, minusculas);
        EXPECT_EQ(TenTodasMaiusculas(letras, static_cast<int>(c.Palabra.size())), c.Todas)
            << c.Palabra.toStdString();
        EXPECT_EQ(TenPrimeiraMaiuscula(letras), c.Primeira) << c.Palabra.toStdString();
        // All capitals wins over first capital. "CASA2" is first capital only, and the empty word
        // falls back to ComoEsta.
        EXPECT_EQ(PatronMaiusculasDe(c.Palabra), c.Todas      ? PatronMaiusculas::TodasMaiusculas
                                                 : c.Primeira ? PatronMaiusculas::PrimeiraMaiuscula
                                                              : PatronMaiusculas::ComoEsta)
            << c.Palabra.toStdString();
    }
}

TEST(SepararLetras, EnchePosicionsDesdeUn) {
    // Position 0 and the slots after the word are left as they were. A list too short for the word
    // throws ErroExecucion.
    QStringList letras{"x", "", "", "", "sobra"}, minusculas(5);
    SepararLetras("ÑaB", letras, minusculas);
    EXPECT_EQ(letras, (QStringList{"x", "Ñ", "a", "B", "sobra"}));
    EXPECT_EQ(minusculas.mid(1, 3), (QStringList{"ñ", "a", "b"}));
    QStringList curta(2);
    EXPECT_THROW(SepararLetras("casa", curta, minusculas), ErroExecucion);
}

TEST(CapitalizarPrimeira, SoAPrimeira) {
    // Only the first character is uppercased, so "üE" becomes "ÜE" and the empty string stays
    // empty.
    for (auto [entrada, saida] :
         {std::pair{"cása", "Cása"}, {"ñandu", "Ñandu"}, {"", ""}, {"üE", "ÜE"}}) {
        QString s = QString::fromUtf8(entrada);
        CapitalizarPrimeira(s);
        EXPECT_EQ(s, QString::fromUtf8(saida));
    }
}

}  // namespace
