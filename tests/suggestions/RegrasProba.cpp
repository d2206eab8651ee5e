#include "suggestions/ModRegras.h"

#include "BaseProba.h"
#include "ImprimirQt.h"
#include "ServizosProba.h"
#include "suggestions/ModHeuristicas.h"
#include "verbs/ModTratVerbos.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The words that the rows below expect, as the main lexicon holds them.
const QStringList kLexico = {
    "volver",    "campo",     "cociña",    "decidir",     "bebida",    "camión",  "branco",
    "cravo",     "prato",     "moito",     "doutor",      "diferenza", "espazo",  "liberdade",
    "elemento",  "bronquite", "posguerra", "frauta",      "crise",     "camiño",  "xudeu",
    "veciño",    "tempo",     "forte",     "carpinteiro", "cirurxía",  "cadro",   "gadaña",
    "portugués", "alemán",    "irmá",      "seguir",      "orella",    "corenta", "conveniente",
    "vivir",     "xanela",    "volveu",
};

// A program state whose main lexicon is a database of the given words.
class LexicoProba {
  public:
    explicit LexicoProba(const QStringList& palabras = kLexico) : base_(Sql(palabras)) {
        db_ = dao::OpenDatabase(base_.Ruta(), false, true, BaseProba::Conexion());
        P.TaboaPrincipal = db_->OpenRecordset(QStringLiteral("diccionario principal"));
        P.TaboaPrincipal->Index(QStringLiteral("entrada"));
        P.Servizo = &Servizos;
    }

    void PecharBase() { db_->Close(); }

    // The suggestion list as a new word leaves it.
    void NovaPalabra() { BaleirarSuxestions(P); }

    // Runs one generator as a run begins (entry 0 the word, the next entry 1) and
    // gives the candidates it left in the ring, in the order it made them.
    QStringList Producidas(const QString& palabra, const std::function<void()>& xerador) {
        LimparXeradas(P);
        P.ModRegras.NumXeradas = 1;
        P.ModRegras.Xeradas[0].Palabra = palabra;
        xerador();
        QStringList r;
        for (int i = 1; i < P.ModRegras.NumXeradas; ++i) {
            r << P.ModRegras.Xeradas[i].Palabra;
        }
        return r;
    }

    ServizosProba Servizos;

  private:
    static QByteArray Sql(const QStringList& palabras) {
        QByteArray sql =
            "CREATE TABLE \"diccionario principal\" (entrada TEXT COLLATE GALEGO NOT NULL);\n"
            "CREATE INDEX entrada ON \"diccionario principal\" (entrada);\n";
        for (const QString& p : palabras) {
            sql += "INSERT INTO \"diccionario principal\" VALUES ('" + p.toUtf8() + "');\n";
        }
        return sql;
    }

    BaseProba base_;
    std::unique_ptr<dao::Database> db_;

  public:
    Programa P;  // last: its recordset closes before the database
};

enum class Tipo { Alternancia, Par };

void XerarAlternancia(Programa& p, int16_t regra, const QString& palabra) {
    ASSERT_TRUE(LocalizarLetrasRegra(p, palabra, regra));
    switch (regra) {
        case RegraBV:
            XerarCombinacionsBV(p, palabra);
            break;
        case RegraMN:
            XerarCombinacionsMN(p, palabra);
            break;
        case RegraCZ:
            XerarCombinacionsCZ(p, palabra);
            break;
        case RegraEI:
            XerarCombinacionsEI(p, palabra);
            break;
    }
    LimparPosicionsRegras(p);
}

// One row per rule: a misspelt word that the rule alone corrects.
TEST(XerarSuxestionsPorRegras, CadaRegraCorrixeUnhaPalabra) {
    const struct {
        Tipo T;
        int16_t Regra;
        QString Erro;
        QString Esperada;
    } casos[] = {
        {Tipo::Alternancia, 1, "bolver", "volver"},
        {Tipo::Alternancia, 2, "canpo", "campo"},
        {Tipo::Alternancia, 15, "coziña", "cociña"},
        {Tipo::Alternancia, 31, "decedir", "decidir"},
        {Tipo::Par, 3, "blanco", "branco"},
        {Tipo::Par, 4, "clavo", "cravo"},
        {Tipo::Par, 5, "plato", "prato"},
        {Tipo::Par, 6, "muito", "moito"},
        {Tipo::Par, 7, "doitor", "doutor"},
        {Tipo::Par, 8, "diferencia", "diferenza"},
        {Tipo::Par, 9, "espacio", "espazo"},
        {Tipo::Par, 10, "libertade", "liberdade"},
        {Tipo::Par, 11, "elimento", "elemento"},
        {Tipo::Par, 12, "bronquitis", "bronquite"},
        {Tipo::Par, 13, "postguerra", "posguerra"},
        {Tipo::Par, 14, "flauta", "frauta"},
        {Tipo::Par, 16, "crisis", "crise"},
        {Tipo::Par, 17, "camino", "camiño"},
        {Tipo::Par, 18, "xudeo", "xudeu"},
        {Tipo::Par, 19, "veiño", "veciño"},
        {Tipo::Par, 20, "tiempo", "tempo"},
        {Tipo::Par, 21, "fuerte", "forte"},
        {Tipo::Par, 22, "carpintero", "carpinteiro"},
        {Tipo::Par, 23, "quirurxía", "cirurxía"},
        {Tipo::Par, 24, "cuadro", "cadro"},
        {Tipo::Par, 25, "guadaña", "gadaña"},
        {Tipo::Par, 26, "portuges", "portugués"},  // through its accent variant
        {Tipo::Par, 27, "alemano", "alemán"},
        {Tipo::Par, 28, "irmana", "irmá"},
        {Tipo::Par, 29, "segir", "seguir"},
        {Tipo::Par, 30, "orexa", "orella"},
        {Tipo::Par, 31, "cuarenta", "corenta"},
        {Tipo::Par, 32, "convinte", "conveniente"},
    };
    LexicoProba lexico;
    Programa& p = lexico.P;
    for (const auto& c : casos) {
        const std::string nome = std::to_string(c.Regra) + " " + c.Erro.toStdString();
        lexico.NovaPalabra();
        lexico.Producidas(c.Erro, [&] {
            if (c.T == Tipo::Alternancia) {
                XerarAlternancia(p, c.Regra, c.Erro);
            } else {
                AplicarPar(p, c.Erro, c.Regra, DetectarPar(p, c.Erro, c.Regra));
            }
        });
        EXPECT_TRUE(p.Suxestions.contains(c.Esperada))
            << nome << ": " << p.Suxestions.join(' ').toStdString();

        lexico.NovaPalabra();
        XerarSuxestionsPorRegras(p, c.Erro);
        EXPECT_TRUE(p.Suxestions.contains(c.Esperada))
            << nome << ": " << p.Suxestions.join(' ').toStdString();
        EXPECT_EQ(p.Suxestions.count(c.Esperada), 1) << nome;
        EXPECT_EQ(p.NumSuxestions, p.Suxestions.size()) << nome;
    }
    EXPECT_TRUE(lexico.Servizos.Mensaxes.isEmpty());
}

TEST(XerarSuxestionsPorRegras, AcentoPostoOuQuitadoTrasCadaForma) {
    const struct {
        QString Erro;
        QString Esperada;
    } casos[] = {
        {"camion", "camión"},  // m and n as they stand: the word's own accent forms
        {"bébida", "bebida"},  // b and b as they stand: the accent taken away
    };
    LexicoProba lexico;
    for (const auto& c : casos) {
        lexico.NovaPalabra();
        XerarSuxestionsPorRegras(lexico.P, c.Erro);
        EXPECT_EQ(lexico.P.Suxestions, QStringList{c.Esperada}) << c.Erro.toStdString();
    }
}

TEST(XerarCombinacions, ViviTodasAsFormasEnOrdeCadaUnhaCosSeusAcentos) {
    LexicoProba lexico(QStringList{});
    const QStringList formas =
        lexico.Producidas("vivir", [&] { XerarAlternancia(lexico.P, RegraBV, "vivir"); });
    // vivir itself is dropped, but not its accent variants.
    EXPECT_EQ(formas, (QStringList{"vívir", "vivír", "vibir", "víbir", "vibír", "bivir", "bívir",
                                   "bivír", "bibir", "bíbir", "bibír"}));
}

// The letters written at the recorded positions, form by form, for two and three
// letters of each pair (the combination equal to the word is dropped).
TEST(XerarCombinacions, OrdeDasCombinacions) {
    const struct {
        int16_t Regra;
        QString Palabra;
        QStringList Letras;
    } casos[] = {
        {1, "xbxbx", {"vv", "vb", "bv"}},
        {1, "xbxbxbx", {"bvb", "bbv", "bvv", "vbb", "vbv", "vvb", "vvv"}},
        {2, "xnxnx", {"nm", "mn", "mm"}},
        {2, "xmxnxmx", {"nnn", "nmn", "nnm", "nmm", "mnn", "mmn", "mmm"}},
        {31, "xixix", {"ee", "ei", "ie"}},
        {31, "xexexex", {"eie", "eei", "eii", "iee", "iei", "iie", "iii"}},
        {15, "xzxcx", {"cc", "cz", "zz"}},
        {15, "xcxcxcx", {"czc", "ccz", "czz", "zcc", "zcz", "zzc", "zzz"}},
        {1, "xbx", {"v"}},
        {2, "xmx", {"n"}},
        {31, "xex", {"i"}},
        {15, "xcx", {"z"}},
        {1, "bxvxbxv", {}},  // four letters: no form
    };
    LexicoProba lexico(QStringList{});
    for (const auto& c : casos) {
        QStringList letras;
        for (const QString& f : lexico.Producidas(
                 c.Palabra, [&] { XerarAlternancia(lexico.P, c.Regra, c.Palabra); })) {
            if (TenVogalAcentuada(f)) {
                continue;
            }
            QString l;
            for (qsizetype i = 1; i < f.size(); i += 2) {
                l += f[i];
            }
            letras << l;
        }
        EXPECT_EQ(letras, c.Letras) << c.Palabra.toStdString();
    }
}

TEST(LocalizarLetrasRegra, PosicionsLetrasELimites) {
    Programa p;
    EXPECT_TRUE(LocalizarLetrasRegra(p, "bivír", RegraEI));
    EXPECT_EQ(p.ModRegras.PosEI[0].Pos, 2);  // í is not part of the alternation
    EXPECT_EQ(p.ModRegras.PosEI[0].Letra, "i");
    EXPECT_EQ(p.ModRegras.PosEI[1].Pos, 0);
    EXPECT_FALSE(LocalizarLetrasRegra(p, "BIVIR", RegraBV));  // lower case only
    EXPECT_FALSE(LocalizarLetrasRegra(p, "vivir", 3));
    EXPECT_EQ(p.ModRegras.PosBV[0].Pos, 0);

    // 22 b: only 21 recorded, and no form is made from them.
    const QString longa(22, QLatin1Char('b'));
    EXPECT_TRUE(LocalizarLetrasRegra(p, longa, RegraBV));
    EXPECT_EQ(p.ModRegras.PosBV[20].Pos, 21);
    LexicoProba lexico(QStringList{});
    lexico.P.ModRegras.PosBV = p.ModRegras.PosBV;
    EXPECT_TRUE(lexico.Producidas(longa, [&] { XerarCombinacionsBV(lexico.P, longa); }).isEmpty());

    LimparPosicionsRegras(p);
    for (const auto* t :
         {&p.ModRegras.PosBV, &p.ModRegras.PosMN, &p.ModRegras.PosCZ, &p.ModRegras.PosEI}) {
        for (const PosicionLetra& s : *t) {
            EXPECT_EQ(s.Pos, 0);
            EXPECT_EQ(s.Letra, " ");
        }
    }
}

TEST(XerarVariantes, UnAcentoMaisOuMenosNuncaNaUltimaLetra) {
    const struct {
        bool ConTil;
        QString Palabra;
        QStringList Formas;
    } casos[] = {
        {true, "casa", {"cása"}},
        {true, "pingüino", {"píngüino", "pingüíno"}},  // ü stays
        {true, "a", {}},
        {true, "xyz", {}},
        {false, "cámión", {"camión", "cámion"}},
        {false, "pasá", {}},  // only the last character is accented
        {false, "pingüíno", {"pingüino"}},
    };
    LexicoProba lexico(QStringList{});
    Programa& p = lexico.P;
    for (const auto& c : casos) {
        const QStringList formas = lexico.Producidas(c.Palabra, [&] {
            c.ConTil ? XerarVariantesConTil(p, c.Palabra) : XerarVariantesSenTil(p, c.Palabra);
        });
        EXPECT_EQ(formas, c.Formas) << c.Palabra.toStdString();
    }
}

// The direction, PosPar and the result of one application (empty: none).
TEST(AplicarPar, DireccionPosicionEResultado) {
    constexpr int16_t kSenTocar = 99;
    const struct {
        int16_t Regra;
        QString Palabra;
        int16_t Direccion;
        int16_t PosPar;
        QString Resultado;
    } casos[] = {
        {3, "blanco", 2, 1, "branco"},
        {22, "enfermeiro", 2, 7, "enfermero"},  // both groups: the second wins
        {30, "xaxa", 1, 1, "llaxa"},            // only the first occurrence
        {19, "paciño", 2, 4, "pacciño"},        // ciño always holds iño
        {20, "tiempo", 2, 2, "tempo"},
        {20, "tempo", 1, 2, "tiempo"},
        {10, "cidade", 1, 3, "citade"},
        {10, "dadeiro", 1, 1, "dadtade"},  // the last four characters, wherever dade is
        {10, "libertade", 2, 6, "liberdade"},
        {11, "sentemento", 1, 5, "sentimento"},
        {12, "bronquitis", 1, 7, "bronquite"},
        {12, "artritismo", 1, 5, "artrite mo"},
        {12, "itisx", 1, 1, "itisx"},  // itis at the start: the word as it is
        {12, "bronquite", 2, 7, {}},
        {13, "posguerra", 1, 1, "postguerra"},
        {13, "postguerra", 2, 1, "posguerra"},
        {13, "composto", 2, 4, "poso"},  // what stands before the group is lost
        {13, "exposición", 1, 3, "postición"},
        {16, "crisis", 1, 4, "crise"},
        {16, "análisis", 1, 6, "análise"},
        {16, "crise", 2, 4, "crisis"},
        {16, "análise", 2, 6, "análisis"},
        {28, "irmá", 1, 4, "irmana"},
        {28, "irmana", 2, 4, "irmá"},
        {32, "convinte", 1, 5, "conveniente"},
        {32, "conveniente", 2, 5, {}},
        {8, "casa", 0, kSenTocar, {}},
        {15, "cazo", 0, kSenTocar, {}},  // no pair rule 15
        {1, "bolver", 0, kSenTocar, {}},
        {33, "cuadro", 0, kSenTocar, {}},
    };
    LexicoProba lexico(QStringList{});
    Programa& p = lexico.P;
    for (const auto& c : casos) {
        const std::string nome = std::to_string(c.Regra) + " " + c.Palabra.toStdString();
        p.ModRegras.PosPar = kSenTocar;
        p.ModRegras.PalabraTraballo = "-";
        const int16_t direccion = DetectarPar(p, c.Palabra, c.Regra);
        EXPECT_EQ(direccion, c.Direccion) << nome;
        EXPECT_EQ(p.ModRegras.PosPar, c.PosPar) << nome;
        const QStringList producidas =
            lexico.Producidas(c.Palabra, [&] { AplicarPar(p, c.Palabra, c.Regra, direccion); });
        EXPECT_EQ(p.ModRegras.PalabraTraballo, c.Resultado.isNull() ? "-" : c.Resultado) << nome;
        if (!c.Resultado.isNull() && c.Resultado != c.Palabra) {
            EXPECT_EQ(producidas.value(0), c.Resultado) << nome;
        }
    }
}

TEST(AplicarPar, DireccionQueNonCadraNonDaNada) {
    LexicoProba lexico(QStringList{});
    Programa& p = lexico.P;
    for (const int16_t direccion : {0, 1, 3, -1}) {
        EXPECT_TRUE(
            lexico.Producidas("blanco", [&] { AplicarPar(p, "blanco", 3, direccion); }).isEmpty())
            << direccion;
    }
}

TEST(EngadirCandidata, CoñecidaSuxeridaUnhaVezDescoñecidaAoAnel) {
    LexicoProba lexico;
    Programa& p = lexico.P;
    lexico.Producidas("bolver", [&] {
        EngadirCandidata(p, "volver");
        EngadirCandidata(p, "volver");  // known: looked up again, listed once
        EngadirCandidata(p, "bolber");
        EngadirCandidata(p, "bolver");  // the word itself, in entry 0
    });
    EXPECT_EQ(p.Suxestions, QStringList{"volver"});
    EXPECT_EQ(p.NumSuxestions, 1);
    EXPECT_EQ(p.ModRegras.NumXeradas, 2);
    EXPECT_EQ(p.ModRegras.Xeradas[1].Palabra, "bolber");
}

TEST(EngadirCandidata, UnhaCandidataNoAnelNonSeBuscaOutraVez) {
    LexicoProba lexico;
    Programa& p = lexico.P;
    lexico.Producidas("bolver", [&] { EngadirCandidata(p, "bolber"); });
    lexico.PecharBase();  // a lookup would now fail
    EngadirCandidata(p, "bolber");
    EXPECT_EQ(p.ModRegras.NumXeradas, 2);
}

TEST(EngadirCandidata, OAnelDaVoltaTrasA499) {
    LexicoProba lexico(QStringList{});
    Programa& p = lexico.P;
    EstadoModRegras& e = p.ModRegras;
    lexico.Producidas("palabra", [&] {
        e.NumXeradas = 499;
        EngadirCandidata(p, "c499");
        EXPECT_EQ(e.NumXeradas, 500);
        EXPECT_EQ(e.Xeradas[499].Palabra, "c499");
        EngadirCandidata(p, "c500");
        EXPECT_EQ(e.NumXeradas, 1);
        EXPECT_EQ(e.Xeradas[0].Palabra, "c500");
        EXPECT_EQ(e.Xeradas[500].Palabra, QString(20, ' '));
    });
    EXPECT_FALSE(ExisteEnXeradas(p, "palabra"));
    e.Xeradas[500].Palabra = "ultima";  // never written by a run, but searched
    EXPECT_TRUE(ExisteEnXeradas(p, "ultima"));
}

// Suggestions enter in the order the rules run: b/v, n/m, i/e, z/c, then the
// pair rules (a made-up word, one letter of each pair, and a lexicon of its forms).
TEST(XerarSuxestionsPorRegras, OrdeDasRegras) {
    LexicoProba lexico({"bmiez", "bmec", "bmiz", "bnez", "vmez"});
    XerarSuxestionsPorRegras(lexico.P, "bmez");
    EXPECT_EQ(lexico.P.Suxestions, (QStringList{"vmez", "bnez", "bmiz", "bmec", "bmiez"}));
}

TEST(XerarSuxestionsPorRegras, APalabraMesmaNonSeSuxire) {
    LexicoProba lexico;
    XerarSuxestionsPorRegras(lexico.P, "vivir");
    EXPECT_FALSE(lexico.P.Suxestions.contains("vivir"));
}

TEST(XerarSuxestionsPorRegras, TresPasadasSempre) {
    LexicoProba lexico;
    Programa& p = lexico.P;
    XerarSuxestionsPorRegras(p, "tatu");  // nothing to rewrite
    EXPECT_EQ(p.ModRegras.XeradaActual, 3);
    EXPECT_EQ(p.ModRegras.NumXeradas, 1);
    EXPECT_EQ(p.Suxestions, QStringList{QString()});
}

// bolbeo: the first unlisted candidate is volveo (b/v), which the second pass
// turns into volveu (eo/eu); no single rewrite of bolbeo gives it.
TEST(XerarSuxestionsPorRegras, ASegundaPasadaReescribeAPrimeiraDescoñecida) {
    LexicoProba lexico;
    Programa& p = lexico.P;
    XerarSuxestionsPorRegras(p, "bolbeo");
    EXPECT_EQ(p.Suxestions, QStringList{"volveu"});
    // Nothing of the run is left for the next word.
    for (const PalabraXerada& x : p.ModRegras.Xeradas) {
        EXPECT_EQ(x.Palabra, QString(20, ' '));
    }
    lexico.NovaPalabra();
    XerarSuxestionsPorRegras(p, "bolbeo");
    EXPECT_EQ(p.Suxestions, QStringList{"volveu"});
}

TEST(XerarSuxestionsPorRegras, TermoDoCastelanismoNonSeRepite) {
    LexicoProba lexico;
    Programa& p = lexico.P;
    EngadirSuxestion(p, "xanela");
    p.UltimaSuxestionMarcada = 0;
    XerarSuxestionsPorRegras(p, "xamela");  // m/n gives xanela
    EXPECT_EQ(p.Suxestions, QStringList{"xanela"});
    EXPECT_EQ(p.NumSuxestions, 1);
}

// A long word with three letters of three pairs and many vowels gives far more
// than 500 unlisted candidates: the ring wraps, and the run still ends cleanly.
TEST(XerarSuxestionsPorRegras, MoitasCandidatasDanVoltaAoAnel) {
    LexicoProba lexico;
    Programa& p = lexico.P;
    XerarSuxestionsPorRegras(p, "bavabanamanazacacieieoua");  // some 800 unlisted
    EXPECT_EQ(p.ModRegras.XeradaActual, 3);
    // 819 unlisted candidates from entry 1: 499 up to entry 499, then 320 more
    // from entry 0.
    EXPECT_EQ(p.ModRegras.NumXeradas, 320);
    EXPECT_TRUE(lexico.Servizos.Mensaxes.isEmpty());
    for (const PalabraXerada& x : p.ModRegras.Xeradas) {
        EXPECT_EQ(x.Palabra, QString(20, ' '));
    }
}

TEST(XerarSuxestionsPorRegras, UnFalloMostraAMensaxeEFinalizaOPrograma) {
    LexicoProba pechada;
    pechada.PecharBase();
    LexicoProba senTaboa;
    senTaboa.P.TaboaPrincipal.reset();
    for (LexicoProba* l : {&pechada, &senTaboa}) {
        XerarSuxestionsPorRegras(l->P, "bolver");
        EXPECT_EQ(
            l->Servizos.Mensaxes,
            (QList<MensaxeMostrada>{{"Produciuse un erro no Sistema", 16, "Corvane Tolvek"}}));
        EXPECT_EQ(l->Servizos.Finais, 1);
    }
}

}  // namespace
