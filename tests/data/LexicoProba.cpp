// The product's volga.lqd as the build generates it from the installed Galician
// dictionary: real words present or absent in the main lexicon, sampled rows
// that the speller accepts, castilianisms with their Galician terms in index
// order, and the verdict over it.

#include "checking/BaseLexica.h"
#include "checking/drivers/ModWord95.h"
#include "platform/dao/Conexion.h"

#include "ProgramaProba.h"

#include <gtest/gtest.h>

namespace {

class LexicoXerado : public ::testing::Test {
  protected:
    void SetUp() override {
        proba_.CopiarVolgaCompleta();
        AbrirBaseLexica(p());
        proba_.IniciarCorrector();
    }
    Programa& p() { return proba_.P; }

    bool Acepta(const QString& palabra) {
        QString copia = palabra;
        return p().Corrector.SpellCheck(copia) == CodigoSpellCheckCorrecta;
    }

    // The main lexicon holds the form exactly as written (its index finds any
    // capitalisation, so the rows of the key are read).
    bool TenForma(const QString& forma) {
        dao::Recordset& t = *p().TaboaPrincipal;
        t.Seek("=", forma);
        for (; !t.NoMatch() && !t.EOF_(); t.MoveNext()) {
            const QString entrada = t.Fields("entrada").Value().Texto();
            if (dao::CompararGalego(entrada, forma) != 0) {
                break;
            }
            if (entrada == forma) {
                return true;
            }
        }
        return false;
    }

    // The Galician terms of a castilianism, read as the verdict reads them.
    QStringList Termos(const QString& castelan) {
        dao::Recordset& t = *p().TaboaDubidas;
        QStringList termos;
        t.Seek("=", castelan);
        for (; !t.NoMatch() && !t.EOF_() && t.Fields("termocastelan").Value() == castelan;
             t.MoveNext()) {
            termos << t.Fields("termogalego").Value().Texto();
        }
        return termos;
    }

    ProgramaProba proba_{false};
};

TEST_F(LexicoXerado, PalabrasReais) {
    const struct {
        const char* Palabra;
        bool Presente;
    } casos[] = {
        // common nouns, their plurals and feminines
        {"casa", true},
        {"casas", true},
        {"árbore", true},
        {"árbores", true},
        {"can", true},
        {"cans", true},
        {"papel", true},
        {"papeis", true},
        {"nariz", true},
        {"narices", true},
        {"neno", true},
        {"nena", true},
        {"nenas", true},
        {"irmán", true},
        {"irmá", true},
        {"mestra", true},
        // adjectives and adverbs
        {"galego", true},
        {"galegas", true},
        {"feliz", true},
        {"felices", true},
        {"azul", true},
        {"azuis", true},
        {"vermellas", true},
        {"rapidamente", true},
        {"axiña", true},
        // proper names, with their capitals; a name that is also a place stays
        {"Lugo", true},
        {"Ourense", true},
        {"Santiago", true},
        {"Compostela", true},
        // names of persons only are left out
        {"Rosalía", false},
        {"Pool", false},
        {"Kiersten", false},
        // infinitives
        {"cantar", true},
        {"comer", true},
        {"partir", true},
        {"ir", true},
        {"pór", true},
        {"saír", true},
        // conjugated forms belong to the verb analyser
        {"cantamos", false},
        {"falou", false},
        {"comeron", false},
        {"partiches", false},
        {"cantabamos", false},
        // misspellings, castilianisms, and the name the speller refuses
        {"cassa", false},
        {"traballlo", false},
        {"palavra", false},
        {"ventana", false},
        {"sosiego", false},
        {"Galicia", false},
    };
    EXPECT_GT(p().TaboaPrincipal->RecordCount(), 120000);
    for (const auto& c : casos) {
        EXPECT_EQ(TenForma(QString::fromUtf8(c.Palabra)), c.Presente) << c.Palabra;
    }
}

// Every 20th row of each initial, through the similarity query's range on the
// index, goes to the speller as the verdict would pass it.
TEST_F(LexicoXerado, OCorrectorAceptaAsFilasMostradas) {
    dao::QueryDef* q = p().ConsultaAproximacion;
    int mostradas = 0;
    QStringList rexeitadas;
    for (const QChar inicial : QStringLiteral("abcdefghijklmnopqrstuvwxyzáéíóúñ")) {
        q->Parameters("patron").SetValue(QString(inicial));
        q->Parameters("tamano1").SetValue(1);
        q->Parameters("tamano2").SetValue(60);
        auto r = q->OpenRecordset();
        for (int i = 0; !r->EOF_(); r->MoveNext(), ++i) {
            if (i % 20 != 0) {
                continue;
            }
            const QString entrada = r->Fields("entrada").Value().Texto();
            ++mostradas;
            if (!Acepta(entrada)) {
                rexeitadas << entrada;
            }
        }
    }
    EXPECT_GT(mostradas, 6000);
    EXPECT_EQ(rexeitadas, QStringList{});
}

TEST_F(LexicoXerado, CastelanismosConhecidosEnOrdeDeIndice) {
    const struct {
        const char* Castelan;
        QStringList Termos;
    } casos[] = {
        {"sosiego", {"acougo", "sosego"}},
        {"masticada", {"mastigada"}},
        {"ventana", {"ventá"}},
        {"ayer", {"onte"}},
        {"lentillas", {"lentes de contacto"}},
        // the wrong form is kept in lower case
        {"alemania", {"Alemaña"}},
        // a form the speller knows is never a castilianism
        {"sosego", {}},
        {"casa", {}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Termos(QString::fromUtf8(c.Castelan)), c.Termos) << c.Castelan;
    }
}

// The whole table: the key in lower case, refused by the speller; every word of
// each Galician term accepted.
TEST_F(LexicoXerado, CadaCastelanismoORexeitaOCorrectorEOsTermosAceptaos) {
    dao::Recordset& t = *p().TaboaDubidas;
    long filas = 0;
    QStringList mal;
    for (t.MoveFirst(); !t.EOF_(); t.MoveNext(), ++filas) {
        const QString castelan = t.Fields("termocastelan").Value().Texto();
        const QString galego = t.Fields("termogalego").Value().Texto();
        if (castelan != castelan.toLower() || Acepta(castelan)) {
            mal << castelan;
        }
        for (const QString& palabra : galego.split(QLatin1Char(' '))) {
            if (!Acepta(palabra)) {
                mal << castelan + QStringLiteral(" → ") + galego;
            }
        }
    }
    EXPECT_GT(filas, 10000);
    EXPECT_EQ(mal, QStringList{});
}

// "Galicia", which the speller refuses, is no longer in the lexicon, so the
// user dictionary can accept it, and so is "pool", which only a person's name
// spelt; a name the lexicon holds is still rejected in lower case, user
// dictionary or not.
TEST_F(LexicoXerado, OVeredictoSobreOLexicoCompleto) {
    proba_.AbrirDocumento("1", "Galicia.");
    for (const char* termo : {"galicia", "lugo", "pool"}) {
        p().TaboaSecundaria->AddNew();
        p().TaboaSecundaria->Fields("termo").SetValue(QString::fromUtf8(termo));
        p().TaboaSecundaria->Update();
    }
    const struct {
        const char* Palabra;
        bool Aceptada;
    } casos[] = {
        {"Galicia", true},  {"Lugo", true},     {"lugo", false}, {"casas", true}, {"cassa", false},
        {"ventana", false}, {"Ventana", false}, {"pool", true},  {"Pool", true},
    };
    p().NivelSuxestions = NivelSuxestionsComplexas;
    for (const auto& c : casos) {
        QString palabra = QString::fromUtf8(c.Palabra);
        EXPECT_EQ(ComprobarPalabra(p(), palabra), c.Aceptada) << c.Palabra;
    }
    QString palabra = QStringLiteral("Ventana");
    ComprobarPalabra(p(), palabra);
    EXPECT_EQ(p().Suxestions, QStringList{"ventá"});
    EXPECT_EQ(p().UltimaSuxestionMarcada, 0);
}

}  // namespace
