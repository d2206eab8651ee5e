// The databases that the build makes: the tests' volga.lqd (the product's
// schema, stored queries and hand-written rows with sample lexicon rows), the
// product's volga.lqd and the sample external dictionary: their schema, rows
// and protection. They are opened shared and read-only, so that tests running
// at once do not lock each other out.

#include "platform/dao/Contrasinal.h"
#include "platform/dao/Dao.h"

#include "CartafolProba.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include <map>

namespace {

const char* const kVolgaProba = "tests/fixtures/volga.lqd";
const char* const kVolga = "data/volga.lqd";

// ruta: the database's path inside the build folder.
std::unique_ptr<dao::Database> AbrirBuild(const char* ruta) {
    const QString contrasinal = LerContrasinalConf(RutaBuild(QString()));
    return dao::OpenDatabase(RutaBuild(QString::fromUtf8(ruta)), false, true,
                             QStringLiteral(";pwd=") + contrasinal);
}

struct CasoTaboa {
    const char* Taboa;
    const char* Indice;
    const char* Clave;
    std::vector<const char*> Campos;
};

class TaboasVolga : public ::testing::TestWithParam<CasoTaboa> {};

TEST_P(TaboasVolga, AbrenCoSeuIndiceEOsSeusCampos) {
    const CasoTaboa& caso = GetParam();
    auto db = AbrirBuild(kVolgaProba);
    auto t = db->OpenRecordset(QString::fromUtf8(caso.Taboa), dao::dbOpenTable);
    t->Index(QString::fromUtf8(caso.Indice));
    t->Seek("=", QString::fromUtf8(caso.Clave));
    ASSERT_FALSE(t->NoMatch()) << caso.Taboa;
    for (const char* campo : caso.Campos) {
        EXPECT_NO_THROW(t->Fields(QString::fromUtf8(campo)).Value()) << caso.Taboa << " " << campo;
    }
}

INSTANTIATE_TEST_SUITE_P(
    OitoRecordsets, TaboasVolga,
    ::testing::Values(
        CasoTaboa{"diccionario principal", "entrada", "Árbore", {"entrada"}},
        CasoTaboa{
            "VERBOS C1C2C3C4C5", "RAICES", "cant", {"categoria", "modelo", "CONXUGACIoN", "clase"}},
        CasoTaboa{"dubidas verbos",
                  "raiz erronea",
                  "llam",
                  {"tipo entrada", "raiz valida", "raiz valida acentuada", "conxugacion final"}},
        CasoTaboa{"xdesinencias do mundo mundial",
                  "formas",
                  "AMOS",
                  {"conxugacion", "pronome", "persoa", "tempo verbal", "tipoverbo", "composicion",
                   "clase"}},
        CasoTaboa{"VERBOS C1C2C3C4C5", "raices acentuadas", "actú", {}},
        CasoTaboa{"dubidas", "termocastelan", "ventana", {"termocastelan", "termogalego"}},
        CasoTaboa{"non_suxerir", "palabra", "Merda", {}}));

TEST(Volga, ODiccionarioSecundarioEstaBaleiro) {
    for (const char* ruta : {kVolgaProba, kVolga}) {
        auto db = AbrirBuild(ruta);
        auto t = db->OpenRecordset("diccionario secundario", dao::dbOpenTable);
        t->Index("termo");
        EXPECT_TRUE(t->EOF_()) << ruta;
        EXPECT_EQ(t->RecordCount(), 0) << ruta;
    }
}

TEST(Volga, UnCastelanismoTenOsSeusTermosSeguidos) {
    auto db = AbrirBuild(kVolgaProba);
    auto t = db->OpenRecordset("dubidas", dao::dbOpenTable);
    t->Index("termocastelan");
    t->Seek("=", QStringLiteral("ventana"));
    QStringList termos;
    while (!t->EOF_() && t->Fields("termocastelan").Value() == QStringLiteral("ventana")) {
        termos << t->Fields("termogalego").Value().Texto();
        t->MoveNext();
    }
    EXPECT_EQ(termos, QStringList({"xanela", "fiestra", "ventá"}));
}

TEST(Volga, OsVerbosTenRaizAcentuadaOuNull) {
    auto db = AbrirBuild(kVolgaProba);
    auto t = db->OpenRecordset("dubidas verbos", dao::dbOpenTable);
    t->Index("raiz erronea");
    t->Seek("=", QStringLiteral("llam"));
    EXPECT_TRUE(t->Fields("raiz valida acentuada").Value().EsNull());
    EXPECT_EQ(t->Fields("tipo entrada").Value().Enteiro(), 0);
    t->Seek("=", QStringLiteral("evalu"));
    EXPECT_EQ(t->Fields("raiz valida acentuada").Value().Texto(), "avalí");
}

struct CasoConsulta {
    const char* Nome;
    std::map<QString, Variante> Parametros;
    const char* Campo;
    QStringList Esperado;
};

class ConsultasVolga : public ::testing::TestWithParam<CasoConsulta> {};

TEST_P(ConsultasVolga, DanOsCamposQueLenOsChamadores) {
    const CasoConsulta& caso = GetParam();
    auto db = AbrirBuild(kVolgaProba);
    dao::QueryDef* q = db->QueryDefs(QString::fromUtf8(caso.Nome));
    for (const auto& [nome, valor] : caso.Parametros) {
        q->Parameters(nome).SetValue(valor);
    }
    auto r = q->OpenRecordset();
    QStringList lido;
    for (; !r->EOF_(); r->MoveNext()) {
        lido << r->Fields(QString::fromUtf8(caso.Campo)).Value().Texto();
    }
    EXPECT_EQ(lido, caso.Esperado) << caso.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    SeisConsultas, ConsultasVolga,
    ::testing::Values(
        CasoConsulta{"consulta primeira aproximacion",
                     {{"patron", "cant"}, {"tamano1", 3}, {"tamano2", 8}},
                     "entrada",
                     {"cantar", "canto"}},
        CasoConsulta{"consulta primeira aproximacion",
                     {{"patron", "á"}, {"tamano1", 1}, {"tamano2", 6}},
                     "entrada",
                     {"árbore"}},
        CasoConsulta{"consulta primeira aproximacion",
                     {{"patron", "lú"}, {"tamano1", 2}, {"tamano2", 4}},
                     "entrada",
                     {"lúa"}},
        CasoConsulta{"consulta primeira aproximacion",
                     {{"patron", "lu"}, {"tamano1", 2}, {"tamano2", 4}},
                     "entrada",
                     {"Lugo", "lume"}},
        CasoConsulta{"Consulta Excepcions Raices", {{"Raiz", "cant"}}, "conxugacion", {"1"}},
        CasoConsulta{"Consulta Excepcions Raices", {{"Raiz", "reun"}}, "modelo", {"1"}},
        CasoConsulta{"Consulta Excepcions Desinencias",
                     {{"Desinencia", "amos"}},
                     "tempo verbal",
                     {"1", "3"}},
        CasoConsulta{
            "Consulta Excepcions Desinencias", {{"Desinencia", "amos"}}, "persoa", {"4", "4"}},
        CasoConsulta{
            "Consulta dubidas desinencias",
            {{"conxug", 2}, {"pers", "3"}, {"tempo", "3"}, {"comp", "s"}, {"clase verbo", "1"}},
            "formas",
            {"eu"}},
        CasoConsulta{
            "Consulta dubidas desinencias",
            {{"conxug", 2}, {"pers", "3"}, {"tempo", "3"}, {"comp", "s"}, {"clase verbo", ""}},
            "formas",
            {}},
        CasoConsulta{
            "Consulta dubidas raices", {{"raiz dubida", "ió"}}, "raiz valida", {"eu", "iu"}},
        CasoConsulta{
            "Consulta dubidas raices", {{"raiz dubida", "herv"}}, "conxugacion inicial", {"3"}},
        CasoConsulta{"Consulta dubidas desiraices",
                     {{"desinencia dubida", "ieron"}},
                     "raiz valida",
                     {"eron", "iron"}},
        CasoConsulta{
            "Consulta dubidas desiraices", {{"desinencia dubida", "llam"}}, "raiz valida", {}}));

TEST(Volga, SenClaveNonSePodeLer) {
    const QByteArray ruta = RutaBuild(QString::fromUtf8(kVolga)).toUtf8();
    EXPECT_FALSE(LerFicheiro(QString::fromUtf8(ruta)).startsWith("SQLite format 3"));
    sqlite3* base = nullptr;
    ASSERT_EQ(sqlite3_open_v2(ruta.constData(), &base, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const int codigo =
        sqlite3_exec(base, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    EXPECT_EQ(codigo, SQLITE_NOTADB);
    sqlite3_close(base);
}

TEST(TermosExemplo, ODiccionarioExternoBuscaPolaClaveTermo) {
    auto db = AbrirBuild("data/termos-exemplo.lqd");
    auto t = db->OpenRecordset("tabla de termos", dao::dbOpenTable);
    t->Index("termo");
    for (const char* palabra : {"ordenador", "Teclado", "ligazón", "CONTRASINAL"}) {
        t->Seek("=", QString::fromUtf8(palabra));
        EXPECT_FALSE(t->NoMatch()) << palabra;
    }
    t->Seek("=", QStringLiteral("ligazon"));
    EXPECT_TRUE(t->NoMatch());
}

}  // namespace
