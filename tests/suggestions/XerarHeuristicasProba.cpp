#include "estado/ModSuxestions.h"
#include "suggestions/ModHeuristicas.h"

#include "BaseProba.h"
#include "ImprimirQt.h"
#include "ProgramaProba.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// The program state with the heuristic tables filled.
struct ProgramaHeuristico : Programa {
    ProgramaHeuristico() { IniciarTaboasHeuristicas(*this); }
    QStringList Candidatas() const {
        return ModHeuristicas.Candidatas.mid(0, ModHeuristicas.NumCandidatas);
    }
};

QStringList Letras(const QString& palabra) {
    QStringList letras(palabra.size() + 1), minusculas(palabra.size() + 1);
    SepararLetras(palabra, letras, minusculas);
    return letras;
}

// Runs one generator on a word, from an empty candidate list.
template <class Xerador>
QStringList Xerar(const QString& palabra, Xerador xerador) {
    ProgramaHeuristico p;
    xerador(p, palabra, Letras(palabra), static_cast<int>(palabra.size()));
    return p.Candidatas();
}

QStringList Terminacions(const QString& palabra) {
    return Xerar(palabra, [](Programa& p, const QString& w, const QStringList& l, int n) {
        QString copia = w;
        XerarCandidatasTerminacions(p, copia, l, n);
    });
}

TEST(IniciarTaboasHeuristicas, TaboasComoSeLen) {
    ProgramaHeuristico p;
    const EstadoModHeuristicas& m = p.ModHeuristicas;
    EXPECT_EQ(m.TaboaSubstitucions[1][1], "q ");
    EXPECT_EQ(m.TaboaSubstitucions[1][14], "a ");
    EXPECT_EQ(m.TaboaSubstitucions[1][15], "-1");
    EXPECT_EQ(m.TaboaSubstitucions[10][9], "ll");
    EXPECT_EQ(m.TaboaSubstitucions[9][18], "á ");
    EXPECT_EQ(m.TaboaSubstitucions[9][19], "-1");  // the longest row fills 18 columns
    EXPECT_EQ(m.TaboaSubstitucions[27][4], "m ");
    EXPECT_EQ(m.Vogais[10], "ú");
    EXPECT_EQ(m.Alfabeto[30], "é");
    EXPECT_TRUE(m.Alfabeto[0].isEmpty());
    EXPECT_EQ(m.Consonantes[13].Letra, "h");
    EXPECT_EQ(m.Consonantes[13].Seguintes[1], "0");
    EXPECT_EQ(m.Consonantes[10].Anteriores[9], "r");  // "r" twice, as listed
    EXPECT_EQ(m.Consonantes[10].Anteriores[10], "0");
    EXPECT_EQ(m.Consonantes[6].Seguintes[16], "0");  // the longest list
    EXPECT_EQ(BuscarConsonante(p, "q"), 15);
    EXPECT_EQ(BuscarConsonante(p, "k"), 0);
    EXPECT_EQ(BuscarConsonante(p, "B"), 0);  // exact comparison
}

TEST(XerarCandidatasDierese, TaboaDeCasos) {
    const struct {
        QString Palabra;
        QStringList Candidatas;
    } casos[] = {
        {"pingüino", {"pinguino"}},
        {"aïgüe", {"aigüe", "aigue"}},  // the second with both letters plain
        {"casa", {}},
        {"PINGÜINO", {}},  // exact search
    };
    for (const auto& c : casos) {
        ProgramaHeuristico p;
        XerarCandidatasDierese(p, c.Palabra);
        EXPECT_EQ(p.Candidatas(), c.Candidatas) << c.Palabra.toStdString();
    }
}

TEST(XerarCandidatasTerminacions, TaboaDeCasos) {
    const struct {
        QString Palabra;
        QStringList Candidatas;
    } casos[] = {
        {"papeles", {"papeis", "papís"}},
        {"fusiles", {"fusiis", "fusís"}},
        {"les", {"is"}},  // no character before the ending: no "ís"
        {"is", {"les"}},
        {"cantais", {"cantales"}},
        {"crisis", {}},  // its first "is" does not end the word
        {"tamboles", {"tambois", "tambís", "tanvís"}},
        {"embarcar", {"envarcar"}},
        {"nuevo", {"novo"}},
        {"bueles", {"bueis", "buís"}},  // the rewrite took the "ue"
        {"queis", {"queles", "qois"}},
        {"xaneles", {"xaneis", "xanís"}},
        {"casa", {}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Terminacions(c.Palabra), c.Candidatas) << c.Palabra.toStdString();
    }
}

TEST(XerarCandidatasSubstitucion, FilasPorLetra) {
    const auto substitucion = [](Programa& p, const QString&, const QStringList& l, int n) {
        XerarCandidatasSubstitucion(p, l, n);
    };
    const QStringList ab = Xerar("ab", substitucion);
    ASSERT_EQ(ab.size(), 14 + 9);
    EXPECT_EQ(ab.mid(0, 3), (QStringList{"qb", "eb", "éb"}));
    EXPECT_EQ(ab[13], "ab");  // a row holding its own letter gives the word back
    EXPECT_EQ(ab.mid(14, 2), (QStringList{"aw", "au"}));
    // "`" (code 96) has row 0; a digit and "ü" fall outside the table too.
    EXPECT_EQ(Xerar("a`", substitucion).size(), 14);
    EXPECT_EQ(Xerar("a1ü", substitucion).size(), 14);
    // An accented vowel takes its plain vowel's row; "j" has the two-letter "ll".
    EXPECT_EQ(Xerar("ó", substitucion).first(), "q");
    EXPECT_EQ(Xerar("j", substitucion).last(), "ll");
    EXPECT_EQ(Xerar("ñ", substitucion), (QStringList{"p", "l", "n", "m"}));
}

TEST(QuitarPrimeiroAcento, PrioridadeNonPosicion) {
    const struct {
        QString Palabra;
        bool Atopado;
        QString Minusculas;
    } casos[] = {
        {"cámión", true, "camión"}, {"óá", true, "óa"},      // "á" before "ó" in priority
        {"èì", true, "eì"},         {"ÚTIL", true, "uTIL"},  // searches ignore case
        {"casa", false, "casa"},
    };
    for (const auto& c : casos) {
        QStringList letras(c.Palabra.size() + 1), minusculas(c.Palabra.size() + 1);
        SepararLetras(c.Palabra, letras, minusculas);
        minusculas = letras;
        EXPECT_EQ(QuitarPrimeiroAcento(c.Palabra, minusculas), c.Atopado);
        EXPECT_EQ(minusculas.join(QString()), c.Minusculas) << c.Palabra.toStdString();
    }
}

TEST(XerarCandidatasInsercion, AbSegundoAsClases) {
    const auto insercion = [](Programa& p, const QString&, const QStringList& l, int n) {
        XerarCandidatasInsercion(p, l, n);
    };
    const QStringList ab = Xerar("ab", insercion);
    // Position 1: the 30 letters of the alphabet before "a".
    EXPECT_EQ(ab.mid(0, 3), (QStringList{"aab", "áab", "bab"}));
    EXPECT_EQ(ab[29], "éab");
    // Position 2, the last: the letters that may precede "b", those that may
    // follow it, then each vowel before and after it.
    EXPECT_EQ(ab.mid(30, 4), (QStringList{"amb", "arb", "asb", "alb"}));
    EXPECT_EQ(ab.mid(34, 10),
              (QStringList{"abh", "abd", "abr", "abl", "abs", "abv", "abx", "abt", "abn", "abc"}));
    EXPECT_EQ(ab.mid(44, 6), (QStringList{"aab", "aba", "aáb", "abá", "aeb", "abe"}));
    EXPECT_EQ(ab.size(), 30 + 4 + 10 + 20);

    const QStringList op = Xerar("op", insercion);
    EXPECT_EQ(op.mid(30, 5), (QStringList{"olp", "omp", "orp", "osp", "otp"}));
    EXPECT_EQ(op.mid(35, 6), (QStringList{"opr", "opl", "ops", "opt", "opc", "opn"}));
    EXPECT_EQ(op.size(), 30 + 5 + 6 + 20);
    EXPECT_EQ(Xerar("aq", insercion).mid(30 + 4, 2), (QStringList{"aqr", "aql"}));
    // "h" may be followed by nothing; "ñ" takes only the vowels; "j" and a
    // digit take nothing; a vowel not at the end only before it.
    EXPECT_EQ(Xerar("ah", insercion).size(), 30 + 5 + 20);
    EXPECT_EQ(Xerar("añ", insercion).size(), 30 + 20);
    EXPECT_EQ(Xerar("j1", insercion).size(), 0);
    EXPECT_EQ(Xerar("ba", insercion).size(), 4 + 10 + 60);
}

TEST(XerarCandidatasBorradoETrasposicion, CadaPosicion) {
    const auto borrado = [](Programa& p, const QString&, const QStringList& l, int n) {
        XerarCandidatasBorrado(p, l, n);
    };
    const auto trasposicion = [](Programa& p, const QString&, const QStringList& l, int n) {
        XerarCandidatasTrasposicion(p, l, n);
    };
    EXPECT_EQ(Xerar("sol", borrado), (QStringList{"ol", "sl", "so"}));
    EXPECT_EQ(Xerar("sol", trasposicion), (QStringList{"osl", "slo"}));
    EXPECT_EQ(Xerar("aa", trasposicion), QStringList{"aa"});
}

// Both lexicons in a file of the test's own; the verb tables of the built
// database.
class Validacion : public ::testing::Test {
  protected:
    void SetUp() override {
        IniciarTaboasHeuristicas(p);
        base_ = std::make_unique<BaseProba>(
            "CREATE TABLE \"diccionario principal\" (entrada TEXT COLLATE GALEGO NOT NULL);\n"
            "CREATE INDEX entrada ON \"diccionario principal\" (entrada);\n"
            "CREATE TABLE \"diccionario secundario\" (termo TEXT COLLATE GALEGO NOT NULL);\n"
            "CREATE UNIQUE INDEX termo ON \"diccionario secundario\" (termo);\n"
            "INSERT INTO \"diccionario principal\" VALUES ('papeis'), ('mar'), ('mas'), ('lar'),"
            " ('lares'), ('novo'), ('amar');\n"
            "INSERT INTO \"diccionario secundario\" VALUES ('mare'), ('xar'), ('ventana');\n");
        db_ = dao::OpenDatabase(base_->Ruta(), false, true, BaseProba::Conexion());
        p.TaboaPrincipal = db_->OpenRecordset("diccionario principal");
        p.TaboaPrincipal->Index("entrada");
        p.TaboaSecundaria = db_->OpenRecordset("diccionario secundario");
        p.TaboaSecundaria->Index("termo");
    }
    void TearDown() override {
        p.TaboaPrincipal.reset();
        p.TaboaSecundaria.reset();
    }

    std::unique_ptr<BaseProba> base_;
    std::unique_ptr<dao::Database> db_;
    ProgramaProba proba_;
    Programa& p = proba_.P;
};

TEST_F(Validacion, OrdeDosPasosUnhaVezCadaUna) {
    // The substitution step gives the word itself (row a holds "a") and
    // "mas"; the insertion step "amar" and, from the user dictionary, "mare";
    // the swap of nothing equal and the deletions give nothing new.
    XerarSuxestionsHeuristicas(p, "mar");
    EXPECT_EQ(p.Suxestions, (QStringList{"mar", "mas", "amar", "mare"}));
    EXPECT_EQ(p.UltimaSuxestionMarcada, -1);
}

TEST_F(Validacion, CastelanismoEListaPrevia) {
    p.Suxestions = {"amar"};
    p.NumSuxestions = 1;
    p.UltimoCastelanismo = "mas";
    XerarSuxestionsHeuristicas(p, "mar");
    EXPECT_EQ(p.Suxestions, (QStringList{"amar", "mar", "mare"}));
}

// The user dictionary holds a castilianism that the speller refuses: the
// verdict refuses it at the complex level before it asks that dictionary, and
// takes it at the simple one.
TEST_F(Validacion, CastelanismoDoDicionarioPersoalPorNivel) {
    proba_.IniciarCorrector();
    const struct {
        int16_t Nivel;
        bool Listada;
    } casos[] = {{NivelSuxestionsComplexas, false}, {NivelSuxestionsSimples, true}};
    for (const auto& c : casos) {
        p.NivelSuxestions = c.Nivel;
        BaleirarSuxestions(p);
        XerarSuxestionsHeuristicas(p, "ventanz");
        EXPECT_EQ(p.Suxestions.contains("ventana"), c.Listada)
            << c.Nivel << ": " << p.Suxestions.join(' ').toStdString();
    }
}

TEST_F(Validacion, FormaVerbalAceptadaPolaComprobacionDeCandidatas) {
    // No lexicon of the fixture holds "cantas": the verb tables accept it.
    XerarSuxestionsHeuristicas(p, "cantaz");
    EXPECT_TRUE(p.Suxestions.contains("cantas")) << p.Suxestions.join(' ').toStdString();
    EXPECT_FALSE(p.Suxestions.contains("cantaz"));
}

TEST_F(Validacion, PalabraDunCaracterNonDaCandidatas) {
    XerarSuxestionsHeuristicas(p, "a");
    EXPECT_EQ(p.ModHeuristicas.NumCandidatas, 0);
    EXPECT_EQ(p.Suxestions, QStringList{QString()});
}

TEST_F(Validacion, MaisCandidatasDasQueCabenDeixanAsFeitas) {
    // Some 800 letters make more candidates than the count holds: those made
    // up to it are validated, the substitutions of the first letters among them.
    const QString palabra = QStringLiteral("mar") + QString(797, QLatin1Char('a'));
    XerarSuxestionsHeuristicas(p, palabra);
    EXPECT_EQ(p.ModHeuristicas.NumCandidatas, std::numeric_limits<int16_t>::max());
    EXPECT_EQ(p.ModHeuristicas.Candidatas.size(), std::numeric_limits<int16_t>::max());
    EXPECT_EQ(p.ModHeuristicas.Candidatas.first(), "r" + palabra.mid(1));
}

TEST_F(Validacion, TerminacionsETerceiroPaso) {
    XerarSuxestionsHeuristicas(p, "papeles");
    EXPECT_EQ(p.Suxestions, QStringList{"papeis"});
    BaleirarSuxestions(p);
    XerarSuxestionsHeuristicas(p, "nuevo");
    EXPECT_EQ(p.Suxestions, QStringList{"novo"});
}

TEST_F(Validacion, SegundaPasadaSobreAPalabraSenPrimeiroAcento) {
    // Only the second substitution pass works on "mar" for "már": the first
    // keeps the accent in every candidate.
    XerarSuxestionsHeuristicas(p, "már");
    const QStringList candidatas = p.ModHeuristicas.Candidatas;
    const qsizetype primeira = candidatas.indexOf("rár");
    const qsizetype segunda = candidatas.indexOf("rar");
    ASSERT_GE(primeira, 0);
    EXPECT_LT(primeira, segunda);
    EXPECT_TRUE(p.Suxestions.contains("mar"));

    // Two accents: only "á" goes, so the second pass keeps "ó".
    XerarSuxestionsHeuristicas(p, "cámión");
    const QStringList camion = p.ModHeuristicas.Candidatas;
    EXPECT_TRUE(camion.contains("qámión"));
    EXPECT_TRUE(camion.contains("qamión"));
    EXPECT_FALSE(camion.contains("qamion"));
}

}  // namespace
