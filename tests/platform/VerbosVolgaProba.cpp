// The verb rows that the build generates into volga.lqd from the Galician
// dictionary: a table of roots, endings and wrong forms that must be there
// with their codes, and the invariants the verb analyser relies on over every
// row. The database is opened shared and read-only.

#include "platform/dao/Contrasinal.h"
#include "platform/dao/Dao.h"
#include "verbs/ModTratVerbos.h"

#include "CartafolProba.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::unique_ptr<dao::Database> AbrirVolga() {
    const QString contrasinal = LerContrasinalConf(RutaBuild(QString()));
    return dao::OpenDatabase(RutaBuild(QStringLiteral("data/volga.lqd")), false, true,
                             QStringLiteral(";pwd=") + contrasinal);
}

// Every row of a table whose key is exactly the text (the index ignores case).
std::vector<QStringList> Filas(dao::Database& db, const char* taboa, const char* indice,
                               const char* chave, const std::vector<const char*>& campos) {
    auto t = db.OpenRecordset(QString::fromUtf8(taboa), dao::dbOpenTable);
    t->Index(QString::fromUtf8(indice));
    const QString clave = QString::fromUtf8(chave);
    t->Seek("=", clave);
    std::vector<QStringList> resultado;
    for (; !t->NoMatch() && !t->EOF_(); t->MoveNext()) {
        QStringList fila;
        for (const char* campo : campos) {
            const Variante v = t->Fields(QString::fromUtf8(campo)).Value();
            fila << (v.EsNull() ? QStringLiteral("Null") : v.Texto());
        }
        if (fila[0].compare(clave, Qt::CaseInsensitive) != 0) {
            break;
        }
        if (fila[0] == clave) {
            resultado.push_back(fila);
        }
    }
    return resultado;
}

struct CasoFila {
    const char* Taboa;
    const char* Indice;
    std::vector<const char*> Campos;  // the key first
    std::vector<const char*> Esperada;
};

std::vector<const char*> CamposRaiz() {
    return {"raiz", "raiz acentuada", "modelo", "CONXUGACIoN", "clase"};
}
std::vector<const char*> CamposDesinencia() {
    return {"formas",       "conxugacion", "pronome",    "persoa",
            "tempo verbal", "tipoverbo",   "composicion"};
}
std::vector<const char*> CamposDubida() {
    return {"raiz erronea", "tipo entrada", "raiz valida", "raiz valida acentuada",
            "conxugacion final"};
}

class FilasVerbos : public ::testing::TestWithParam<CasoFila> {};

TEST_P(FilasVerbos, EstanCosSeusCodigos) {
    const CasoFila& caso = GetParam();
    auto db = AbrirVolga();
    QStringList esperada;
    for (const char* v : caso.Esperada) {
        esperada << QString::fromUtf8(v);
    }
    const auto filas = Filas(*db, caso.Taboa, caso.Indice, caso.Esperada[0], caso.Campos);
    QStringList atopadas;
    for (const auto& fila : filas) {
        atopadas << fila.join(' ');
    }
    EXPECT_NE(std::find(filas.begin(), filas.end(), esperada), filas.end())
        << esperada.join(' ').toStdString() << " in " << caso.Taboa
        << "; its rows: " << atopadas.join(QStringLiteral("; ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Raices, FilasVerbos,
    ::testing::Values(
        // raiz, raiz acentuada, modelo, conxugacion, clase
        CasoFila{"VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"cant", "cánt", "0", "1", "123#"}},
        CasoFila{"VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"compr", "cómpr", "0", "1", "123#"}},
        CasoFila{"VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"actu", "actú", "1", "1", "123#"}},
        CasoFila{"VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"reun", "reún", "1", "3", "123#"}},
        CasoFila{"VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"busc", "búsc", "0", "1", "13#"}},
        CasoFila{"VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"busqu", "búsqu", "0", "1", "2"}},
        CasoFila{"VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"venz", "vénz", "0", "2", "2"}},
        CasoFila{"VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"ped", "péd", "0", "3", "1#"}},
        CasoFila{"VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"pid", "píd", "0", "3", "23"}},
        CasoFila{"VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"sint", "sínt", "0", "3", "2"}},
        CasoFila{"VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"sob", "sób", "0", "3", "3"}},
        CasoFila{"VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"chov", "chóv", "0", "2", "456#"}},
        CasoFila{"VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"sa", "sá", "0", "8", "y"}},
        CasoFila{"VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"constr", "Null", "0", "4", "2"}},
        CasoFila{"VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"cai", "cái", "0", "6", "?"}},
        CasoFila{"VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"i", "í", "0", "5", "w"}},
        CasoFila{"VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"compra", "comprá", "0", "1", "¬"}},
        CasoFila{"VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"fix", "fíx", "0", "5", "s"}},
        CasoFila{"VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"dix", "díx", "0", "5", "s"}},
        CasoFila{"VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"tiv", "tív", "0", "5", "s"}},
        CasoFila{
            "VERBOS C1C2C3C4C5", "RAICES", CamposRaiz(), {"contiv", "contív", "0", "5", "s"}}));

INSTANTIATE_TEST_SUITE_P(
    Desinencias, FilasVerbos,
    ::testing::Values(
        // formas, conxugacion, pronome, persoa, tempo verbal, tipoverbo, composicion
        CasoFila{"xdesinencias do mundo mundial",
                 "formas",
                 CamposDesinencia(),
                 {"aches", "1", "0", "2", "3", "tipn", "s"}},
        CasoFila{"xdesinencias do mundo mundial",
                 "formas",
                 CamposDesinencia(),
                 {"ásemos", "1", "0", "4", "8", "tipn", "s"}},
        CasoFila{"xdesinencias do mundo mundial",
                 "formas",
                 CamposDesinencia(),
                 {"ame", "1", "1", "3", "1", "tin", "p"}},  // cántame: no reflexive of P3
        CasoFila{"xdesinencias do mundo mundial",
                 "formas",
                 CamposDesinencia(),
                 {"ámolo", "1", "1", "4", "1", "tc", "p"}},  // cantámolo, comprámo-lo
        CasoFila{"xdesinencias do mundo mundial",
                 "formas",
                 CamposDesinencia(),
                 {"arémolo", "1", "1", "4", "5", "tc", "p"}},  // cantarémo-lo
        CasoFila{"xdesinencias do mundo mundial",
                 "formas",
                 CamposDesinencia(),
                 {"álo", "15", "1", "1", "9", "g", "p"}},  // cantá-lo
        CasoFila{"xdesinencias do mundo mundial",
                 "formas",
                 CamposDesinencia(),
                 {"álas", "15", "1", "1", "9", "g", "p"}},  // cantá-las
        CasoFila{"xdesinencias do mundo mundial",
                 "formas",
                 CamposDesinencia(),
                 {"enllo", "5", "1", "1", "3", "t", "p"}},  // díxenllo
        CasoFila{"xdesinencias do mundo mundial",
                 "formas",
                 CamposDesinencia(),
                 {"ala", "1", "2", "1", "9", "t", "p"}},  // cantala, cántala
        CasoFila{"xdesinencias do mundo mundial",
                 "formas",
                 CamposDesinencia(),
                 {"ase", "1", "2", "1", "8", "tipn", "s"}},  // cantase, cántase
        CasoFila{"xdesinencias do mundo mundial",
                 "formas",
                 CamposDesinencia(),
                 {"uímos", "4", "0", "4", "1", "tipn", "s"}},  // construímos
        CasoFila{"xdesinencias do mundo mundial",
                 "formas",
                 CamposDesinencia(),
                 {"íches", "6", "0", "2", "3", "tipn", "s"}}));  // caíches

INSTANTIATE_TEST_SUITE_P(
    Dubidas, FilasVerbos,
    ::testing::Values(
        // raiz erronea, tipo entrada, raiz valida, raiz valida acentuada, conxugacion final
        CasoFila{"dubidas verbos", "raiz erronea", CamposDubida(), {"hiz", "0", "fix", "fíx", "5"}},
        CasoFila{"dubidas verbos", "raiz erronea", CamposDubida(), {"tuv", "0", "tiv", "tív", "5"}},
        CasoFila{
            "dubidas verbos", "raiz erronea", CamposDubida(), {"quier", "0", "quer", "quér", "5"}},
        CasoFila{
            "dubidas verbos", "raiz erronea", CamposDubida(), {"aste", "1", "aches", "Null", "1"}},
        CasoFila{"dubidas verbos",
                 "raiz erronea",
                 CamposDubida(),
                 {"ieron", "1", "iron", "Null", "3"}}));

// Every valid root of a wrong one is a root of the verb table, so that the
// corrected reading can be judged.
TEST(DubidasVerbos, AsRaicesValidasEstanNaTaboaDeVerbos) {
    auto db = AbrirVolga();
    auto d = db->OpenRecordset("dubidas verbos", dao::dbOpenTable);
    auto v = db->OpenRecordset("VERBOS C1C2C3C4C5", dao::dbOpenTable);
    v->Index("RAICES");
    int raices = 0;
    for (d->MoveFirst(); !d->EOF_(); d->MoveNext()) {
        if (d->Fields("tipo entrada").Value().Enteiro() != 0) {
            continue;
        }
        ++raices;
        v->Seek("=", d->Fields("raiz valida").Value());
        EXPECT_FALSE(v->NoMatch()) << d->Fields("raiz erronea").Value().Texto().toStdString();
    }
    EXPECT_GT(raices, 40);
}

// The analyser finds a stressed root by its accented form and reads its row by
// the root with the accents taken away; the agreement rules read the
// conjugation as one number and compare a stem's class as a whole.
TEST(VerbosVolga, CadaRaizTenCodigosQueAsRegrasLen) {
    auto db = AbrirVolga();
    auto t = db->OpenRecordset("VERBOS C1C2C3C4C5", dao::dbOpenTable);
    long filas = 0;
    for (t->MoveFirst(); !t->EOF_(); t->MoveNext(), ++filas) {
        const QString raiz = t->Fields("raiz").Value().Texto();
        const Variante acentuada = t->Fields("raiz acentuada").Value();
        // No root is written with its accent, not even the í of ía (ir): a
        // row of its own would be read instead of ir's stem i (írmoslle).
        EXPECT_FALSE(TenVogalAcentuada(raiz)) << raiz.toStdString();
        if (!acentuada.EsNull()) {
            QString sen = acentuada.Texto();
            QuitarAcentos(sen);
            EXPECT_EQ(sen, raiz);
            EXPECT_TRUE(TenVogalAcentuada(acentuada.Texto())) << raiz.toStdString();
        }
        const QString conxugacion = t->Fields("conxugacion").Value().Texto();
        EXPECT_TRUE(conxugacion.size() == 1 &&
                    ((conxugacion >= "1" && conxugacion <= "6") || conxugacion == "8"))
            << raiz.toStdString();
        const int modelo = t->Fields("modelo").Value().Enteiro();
        EXPECT_TRUE(modelo == 0 || modelo == 1) << raiz.toStdString();
        if (conxugacion == "5" || conxugacion == "8") {
            EXPECT_EQ(t->Fields("clase").Value().Texto().size(), 1) << raiz.toStdString();
        }
        const QString categoria = t->Fields("categoria").Value().Texto();
        EXPECT_FALSE(categoria.isEmpty()) << raiz.toStdString();
        // The copulative letter stands alone on a row of its own: the rules
        // read a category of exactly "i", "p" or "ip" as one without an object.
        EXPECT_TRUE(categoria == QStringLiteral("c") || !categoria.contains(QLatin1Char('c')))
            << raiz.toStdString();
        // The letter of a verb that takes no se only while no reading takes one.
        EXPECT_TRUE(categoria == QStringLiteral("n") || !categoria.contains(QLatin1Char('n')))
            << raiz.toStdString();
    }
    EXPECT_GT(filas, 8000);
}

TEST(VerbosVolga, CadaDesinenciaTenCodigosDentroDosSeusRangos) {
    auto db = AbrirVolga();
    auto t = db->OpenRecordset("xdesinencias do mundo mundial", dao::dbOpenTable);
    std::set<QString> tipos;
    long filas = 0;
    for (t->MoveFirst(); !t->EOF_(); t->MoveNext(), ++filas) {
        const QString forma = t->Fields("formas").Value().Texto();
        const int pronome = t->Fields("pronome").Value().Enteiro();
        const int persoa = t->Fields("persoa").Value().Enteiro();
        const int tempo = t->Fields("tempo verbal").Value().Enteiro();
        EXPECT_TRUE(pronome >= 0 && pronome <= 2) << forma.toStdString();
        EXPECT_TRUE(persoa >= 1 && persoa <= 6) << forma.toStdString();
        EXPECT_TRUE(tempo >= 1 && tempo <= 13) << forma.toStdString();
        EXPECT_FALSE(t->Fields("clase").Value().Texto().isEmpty()) << forma.toStdString();
        tipos.insert(t->Fields("tipoverbo").Value().Texto());
    }
    // Each clitic's uses: any verb with an object; no direct object nor te
    // (i), nor se (n); the reflexive of the person first (p); the neuter o (c).
    EXPECT_EQ(tipos, (std::set<QString>{"g", "t", "tc", "ti", "tin", "tip", "tipn", "tp"}));
    EXPECT_GT(filas, 40000);
}

}  // namespace
