/*
 * Checks the verb module's text helpers: stripping written accents, finding an accented vowel from
 * either end, testing whether two codes share a character, dropping an atonic pronoun, and
 * hyphenating a final clitic. Each test runs a table of UTF-16 literals through one helper and
 * compares the result with the expected text.
 */
#include "verbs/ModTratVerbos.h"

#include <gtest/gtest.h>

namespace {

// Input and expected output kept as UTF-16 literals, turned into QString in each loop.
struct CasoTexto {
    const char16_t* entrada;
    const char16_t* saida;
};

TEST(AxudasVerbos, QuitarAcentosSoCambiaAsVogaisMinusculas) {
    // Only lowercase acute vowels lose their accent: uppercase "Á" and the diaeresis of "pingüino"
    // are kept, and the string is edited in place.
    for (const auto& c : {CasoTexto{u"cántaselo", u"cantaselo"}, CasoTexto{u"Á", u"Á"},
                          CasoTexto{u"pingüino", u"pingüino"}, CasoTexto{u"éíóúá", u"eioua"}}) {
        QString s = QString::fromUtf16(c.entrada);
        QuitarAcentos(s);
        EXPECT_EQ(s, QString::fromUtf16(c.saida));
    }
}

TEST(AxudasVerbos, VogalAcentuadaDesdeCalquerExtremo) {
    const struct {
        const char16_t* texto;
        bool acentuada;
    } casos[] = {{u"", false},     {u"Á", false},     {u"ü", false},
                 {u"cantá", true}, {u"ácanta", true}, {u"canta", false}};
    // Both searches must agree on every case; an empty string, "Á" and "ü" all count as
    // unaccented.
    for (const auto& c : casos) {
        const QString s = QString::fromUtf16(c.texto);
        EXPECT_EQ(TenVogalAcentuada(s), c.acentuada) << s.toStdString();
        EXPECT_EQ(TenVogalAcentuadaDesdeFinal(s), c.acentuada) << s.toStdString();
    }
}

TEST(AxudasVerbos, LetraComunEntreCodigos) {
    EXPECT_FALSE(TenLetraComun("", "1"));
    EXPECT_FALSE(TenLetraComun("1", ""));
    EXPECT_TRUE(TenLetraComun("12", "2"));
    // Characters are compared case-sensitively, and an empty code never shares a character.
    EXPECT_FALSE(TenLetraComun("A", "a"));
}

TEST(AxudasVerbos, QuitarPronomeAton) {
    // "mete" loses only its final "te", while "seme" and "nosme" are emptied completely; uppercase
    // "Me" is left alone.
    for (const auto& c : {CasoTexto{u"me", u""}, CasoTexto{u"te", u""}, CasoTexto{u"se", u""},
                          CasoTexto{u"nos", u""}, CasoTexto{u"vos", u""}, CasoTexto{u"seme", u""},
                          CasoTexto{u"mete", u"me"}, CasoTexto{u"nosme", u""},
                          CasoTexto{u"lavouse", u"lavou"}, CasoTexto{u"Me", u"Me"}}) {
        EXPECT_EQ(QuitarPronomeAton(QString::fromUtf16(c.entrada)), QString::fromUtf16(c.saida));
    }
}

TEST(AxudasVerbos, EngadirGuionPronome) {
    for (const auto& c : {CasoTexto{u"cantalo", u"canta-lo"}, CasoTexto{u"dálas", u"dá-las"},
                          CasoTexto{u"lo", u"-lo"}, CasoTexto{u"canta", u"canta"},
                          CasoTexto{u"palo", u"pa-lo"}, CasoTexto{u"cantalos", u"canta-los"}}) {
        EXPECT_EQ(EngadirGuionPronome(QString::fromUtf16(c.entrada)), QString::fromUtf16(c.saida));
    }
}

}  // namespace
