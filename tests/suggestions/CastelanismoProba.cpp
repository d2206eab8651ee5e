/*
 * Tests how suggestions for castilianisms are looked up and judged. BuscarCastelanismo behaves
 * according to p.NivelSuxestions: at the complex level it replaces p.Suxestions with the Galician
 * terms found in the doubts table. At the simple level it only resets the list, and at the none
 * level it leaves the list alone. RexeitadaComoCastelanismo gives only a verdict, also based on
 * the speller, and leaves the list state untouched.
 */
#include "estado/ModSuxestions.h"

#include "BaseProba.h"
#include "ProgramaProba.h"

#include <gtest/gtest.h>

namespace {

// All three terms found for "Ventana" are marked, so the last marked index is 2 (zero-based), and
// the word is remembered as it was typed, capital included.
TEST(BuscarCastelanismo, TresTermosMarcadosNoNivelComplexo) {
    ProgramaProba proba;
    Programa& p = proba.P;
    p.NivelSuxestions = NivelSuxestionsComplexas;
    EXPECT_TRUE(BuscarCastelanismo(p, "Ventana"));
    EXPECT_EQ(p.Suxestions, (QStringList{"xanela", "fiestra", "ventá"}));
    EXPECT_EQ(p.NumSuxestions, 3);
    EXPECT_EQ(p.UltimaSuxestionMarcada, 2);
    EXPECT_EQ(p.UltimoCastelanismo, "Ventana");
}

TEST(BuscarCastelanismo, PorNivel) {
    const struct {
        int16_t Nivel;
        bool Castelanismo;
        QStringList Lista;
    } casos[] = {
        {NivelSuxestionsSimples, false, {QString()}},  // reset, no lookup
        {NivelSuxestionsNingunha, false, {"vella"}},   // untouched
        {NivelSuxestionsComplexas, true, {"hoxe"}},
    };
    ProgramaProba proba;
    Programa& p = proba.P;
    // Each case starts from the same one-item list, so a list of one empty string can only come
    // from a reset.
    for (const auto& c : casos) {
        p.Suxestions = {"vella"};
        p.NumSuxestions = 1;
        p.NivelSuxestions = c.Nivel;
        EXPECT_EQ(BuscarCastelanismo(p, "hoy"), c.Castelanismo) << c.Nivel;
        EXPECT_EQ(p.Suxestions, c.Lista) << c.Nivel;
    }
    // The loop ends at the complex level. "casa" has no entry, so the result is false, the list is
    // still reset to one empty item, and no castilianism is remembered.
    EXPECT_FALSE(BuscarCastelanismo(p, "casa"));
    EXPECT_EQ(p.Suxestions, QStringList{QString()});
    EXPECT_EQ(p.UltimoCastelanismo, "");
}

TEST(BuscarCastelanismo, ClaveGardadaConMaiusculasNonDaTermos) {
    // The keys are stored with capitals here, and the rows for "luego" are mixed with a
    // capitalised 'Luego' row.
    BaseProba base(
        "CREATE TABLE dubidas (termocastelan TEXT COLLATE GALEGO, termogalego TEXT);\n"
        "CREATE INDEX termocastelan ON dubidas (termocastelan);\n"
        "INSERT INTO dubidas VALUES ('Hoy', 'hoxe'), ('luego', 'logo'), ('Luego', 'despois'),"
        " ('luego', 'axiña');\n");
    auto db = dao::OpenDatabase(base.Ruta(), false, true, BaseProba::Conexion());
    Programa p;
    p.TaboaDubidas = db->OpenRecordset("dubidas");
    p.TaboaDubidas->Index("termocastelan");
    // The stored key 'Hoy' does not answer "hoy": a row has to match the word exactly.
    EXPECT_FALSE(BuscarCastelanismo(p, "hoy"));
    EXPECT_EQ(p.NumSuxestions, 0);
    // The walk stops at the first row not exactly equal.
    EXPECT_TRUE(BuscarCastelanismo(p, "luego"));
    // Only "logo" comes back; neither 'despois' nor the later 'axiña' row is taken.
    EXPECT_EQ(p.Suxestions, QStringList{"logo"});
}

// The verdict's castilianism step as a suggestion is judged: only at the
// complex level, only when the speller does not take the word (here "ventana",
// once ignored always), and the list is never touched.
TEST(RexeitadaComoCastelanismo, PorNivelECorrector) {
    const struct {
        QString Palabra;
        int16_t Nivel;
        bool Ignorada;
        bool Rexeitada;
    } casos[] = {
        {"ventana", NivelSuxestionsComplexas, false, true},
        {"Ventana", NivelSuxestionsComplexas, false, true},
        {"ventana", NivelSuxestionsSimples, false, false},
        {"ventana", NivelSuxestionsNingunha, false, false},
        {"casa", NivelSuxestionsComplexas, false, false},
        {"ventana", NivelSuxestionsComplexas, true, false},
    };
    ProgramaProba proba;
    proba.IniciarCorrector();
    Programa& p = proba.P;
    for (const auto& c : casos) {  // the ignored word last: the pair stays
        if (c.Ignorada) {
            QString palabra = QStringLiteral("ventana");
            QString outra = palabra;
            p.Corrector.SpellAddChg(TipoParCambioIgnorar, palabra, outra);
        }
        p.NivelSuxestions = c.Nivel;
        p.Suxestions = {"vella"};
        p.NumSuxestions = 1;
        p.UltimaSuxestionMarcada = 0;
        const QString descricion = c.Palabra + " " + QString::number(c.Nivel);
        // The verdict never touches the list, the count, the last marked index or the remembered
        // castilianism.
        EXPECT_EQ(RexeitadaComoCastelanismo(p, c.Palabra), c.Rexeitada) << descricion.toStdString();
        EXPECT_EQ(p.Suxestions, QStringList{"vella"}) << descricion.toStdString();
        EXPECT_EQ(p.NumSuxestions, 1);
        EXPECT_EQ(p.UltimaSuxestionMarcada, 0);
        EXPECT_EQ(p.UltimoCastelanismo, "");
    }
}

}  // namespace
