// Reading a small Hunspell dictionary: the forms its affix rules make, the
// entries as Hunspell splits their lines, and the replacement pairs.

#include "data/xeradores/DiccionarioHunspell.h"

#include "ImprimirQt.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

// FLAG num makes flags comma-separated numbers; 666 marks what needs a further affix and is no
// word alone, 900 what is valid only inside compounds. The REP lines mix whole-word pairs,
// anchored by ^ and $, with one anchored only at the start.
const char* const kAfixos = R"(SET UTF-8
FLAG num
NEEDAFFIX 666
ONLYINCOMPOUND 900
# plurals: the condition looks at the end before the strip
SFX 10 Y 3
SFX 10 0 s [^lrsz] . is:plural
SFX 10 0 es [lr] . is:plural
SFX 10 z ces z . is:plural
SFX 15 Y 2
SFX 15 o a o . is:feminino
SFX 15 o as o . is:feminino plural
# a suffix that is no word alone, followed by one of its continuation
SFX 20 N 1
SFX 20 0 iñ/666,21 [^o] .
SFX 21 Y 2
SFX 21 0 o .
SFX 21 0 os .
PFX 30 Y 1
PFX 30 0 re .
PFX 31 N 1
PFX 31 0 des [^s] .
REP 4
REP ^ventana$ ventá
REP ^lentilla$ lente de contacto
REP ^a_miudo$ a_miúdo
REP ^abag avag
)";

// Each entry is a stem with optional numeric flags after a slash, then morphological fields; a\\/c
// escapes the slash so the word is a/c, and San Xoán and Lugo carry no flags.
const char* const kEntradas =
    "11\n"
    "casa/10 po:substantivo\n"
    "neno/10,15 po:substantivo\n"
    "nariz/10 po:substantivo\n"
    "papel/10 po:substantivo\n"
    "z/10 po:letra\n"
    "facer/30,10 po:verbo\n"
    "mover/31,10 po:verbo\n"
    "can/20 po:substantivo\n"
    "cántar/666,10 st:cantar\n"
    "º/900\n"
    "a\\/c/10 po:abreviatura\n"
    "San Xoán\n"
    "Lugo po:topónimo is:ngrama_Lugo\n";

// Writes mini.aff and mini.dic into a fresh temporary folder and reads them as one dictionary
// through their shared base path.
class Diccionario : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        Escribir("mini.aff", kAfixos);
        Escribir("mini.dic", kEntradas);
        d_ = std::make_unique<DiccionarioHunspell>(dir_.filePath("mini"));
    }
    void Escribir(const QString& nome, const char* texto) {
        QFile f(dir_.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    // Gives the first entry with exactly that word; throwing, not failing, stops a case whose
    // entry is missing.
    const EntradaDiccionario& Entrada(const QString& palabra) {
        for (const EntradaDiccionario& e : d_->Entradas()) {
            if (e.Palabra == palabra) {
                return e;
            }
        }
        throw std::runtime_error("sen entrada " + palabra.toStdString());
    }

    QTemporaryDir dir_;
    std::unique_ptr<DiccionarioHunspell> d_;
};

TEST_F(Diccionario, FormasDeCadaEntrada) {
    const struct {
        const char* Entrada;
        QStringList Formas;
    } casos[] = {
        {"casa", {"casa", "casas"}},
        {"neno", {"neno", "nenos", "nena", "nenas"}},
        {"nariz", {"nariz", "narices"}},
        {"papel", {"papel", "papeles"}},
        // a word no longer than the strip takes no suffix
        {"z", {"z"}},
        // a cross-product prefix also goes on the suffixed forms, another one not
        {"facer", {"facer", "faceres", "refacer", "refaceres"}},
        {"mover", {"mover", "moveres", "desmover"}},
        // a suffix needing another affix is no form, its continuations are
        {"can", {"can", "caniño", "caniños"}},
        {"cántar", {"cántares"}},
        {"º", {}},
        {"a/c", {"a/c", "a/cs"}},
        {"San Xoán", {"San Xoán"}},
        {"Lugo", {"Lugo"}},
    };
    for (const auto& c : casos) {
        const EntradaDiccionario& e = Entrada(QString::fromUtf8(c.Entrada));
        EXPECT_EQ(d_->Formas(e), c.Formas) << c.Entrada;
    }
    // cántar carries 666, so only its affixed forms count and the entry itself is no word; º
    // carries 900 and gives no form at all.
    EXPECT_FALSE(d_->EPalabra(Entrada("cántar")));
    EXPECT_FALSE(d_->EPalabra(Entrada("º")));
    EXPECT_TRUE(d_->EPalabra(Entrada("casa")));
}

// Morfoloxia holds the fields after the word, split at spaces; Marcas holds the numeric flags in
// file order.
TEST_F(Diccionario, MorfoloxiaTrasAPalabra) {
    EXPECT_EQ(Entrada("Lugo").Morfoloxia, QStringList({"po:topónimo", "is:ngrama_Lugo"}));
    EXPECT_EQ(Entrada("facer").Morfoloxia, QStringList{"po:verbo"});
    EXPECT_EQ(Entrada("San Xoán").Morfoloxia, QStringList{});
    EXPECT_EQ(Entrada("neno").Marcas, (std::vector<int>{10, 15}));
}

// Only pairs anchored at both ends are kept, with the anchors stripped, so ^abag, which has no $,
// is left out.
TEST_F(Diccionario, SoOsParesDePalabraEnteira) {
    QStringList pares;
    for (const ParSubstitucion& p : d_->Substitucions()) {
        pares << p.Erronea + QStringLiteral(" → ") + p.Correcta;
    }
    // The underscore becomes a space on the correct side only: a_miudo → a miúdo.
    EXPECT_EQ(pares, QStringList(
                         {"ventana → ventá", "lentilla → lente de contacto", "a_miudo → a miúdo"}));
}

// A missing file and a non-UTF-8 affix file both raise ErroDiccionario instead of giving an empty
// dictionary.
TEST_F(Diccionario, UnDiccionarioQueNonSeLeEUnErro) {
    EXPECT_THROW(DiccionarioHunspell(dir_.filePath("non-existe")), ErroDiccionario);
    Escribir("latin1.aff", "SET ISO8859-1\n");
    Escribir("latin1.dic", "0\n");
    EXPECT_THROW(DiccionarioHunspell(dir_.filePath("latin1")), ErroDiccionario);
}

}  // namespace
