/*
 * Tests a DAO-style layer over a password-protected SQLite file. Each Dao test gets a fresh
 * database built from Fonte and opened through dao::OpenDatabase. The tests drive table recordsets
 * by index with Seek, the Move calls, AddNew, Update and Delete, and run stored queries with named
 * parameters. Every failure is checked by the number NumeroErro captures. Several tests check that
 * answers served from memory, from repeated seeks or repeated queries, still show writes made
 * since. FonteColumnas puts the same awkward keys under each kind of column comparison, so seeks
 * on exclusive and shared connections can be compared, along with each index's longest key length.
 */
#include "platform/ErroExecucion.h"
#include "platform/dao/Dao.h"
#include "platform/dao/MemoriaConexion.h"
#include "platform/dao/Recordsets.h"

#include "BaseProba.h"
#include "CartafolProba.h"
#include "ErroProba.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QStandardPaths>
#include <optional>

#include <functional>
#include <map>

namespace {

// Schema and rows shared by the Dao fixture. Every indexed text column uses GALEGO, which the
// tests show folds case but keeps accents, so 'Casa' and 'casa' are one key while 'árbore' and
// 'arbore' are two. The usuario index is unique under that comparison. 'Por comezo' returns the
// entries that begin with :patron, in index order. 'Eco' only returns its two parameters as
// columns.
const QByteArray Fonte = R"sql(
CREATE TABLE palabras (entrada TEXT COLLATE GALEGO NOT NULL, nota TEXT, numero INTEGER);
CREATE INDEX entrada ON palabras (entrada);
INSERT INTO palabras VALUES
  ('Casa', NULL, 1), ('árbore', 'a', 2), ('casa', 'b', 3), ('arbore', 'c', 4),
  ('Ñandú', 'd', 5), ('zoca', 'e', 6), ('barco', 'f', 7);

CREATE TABLE dubidas (termocastelan TEXT COLLATE GALEGO NOT NULL, termogalego TEXT NOT NULL);
CREATE INDEX termocastelan ON dubidas (termocastelan);
INSERT INTO dubidas VALUES
  ('luego', 'logo'), ('entonces', 'entón'), ('hoy', 'hoxe'), ('entonces', 'daquela'),
  ('Entonces', 'alora'), ('ventana', 'xanela');

CREATE TABLE usuario (termo TEXT COLLATE GALEGO NOT NULL);
CREATE UNIQUE INDEX termo ON usuario (termo);
INSERT INTO usuario VALUES ('bico'), ('lareira');

CREATE TABLE consultas_gardadas (nome TEXT COLLATE GALEGO PRIMARY KEY, sql TEXT);
INSERT INTO consultas_gardadas VALUES
  ('Por comezo', 'SELECT entrada, numero FROM palabras
                  WHERE entrada >= :patron AND entrada < :patron || char(1114111)
                  ORDER BY entrada'),
  ('Eco', 'SELECT :raiz_dubida AS eco, :conxug AS numero');
)sql";

// Fixture whose BaseProba is rebuilt from Fonte for every test, so writes in one test never reach
// another.
class Dao : public ::testing::Test {
  protected:
    // Each call opens a new connection with the first flag true. The tests treat that flag as
    // exclusive: a second call while the first connection is open throws 3045.
    std::unique_ptr<dao::Database> Abrir() const {
        return dao::OpenDatabase(base_.Ruta(), true, false, BaseProba::Conexion());
    }
    // Opens a table-type recordset and sets its current index. Seek throws 3019 on a recordset
    // with no index set.
    std::unique_ptr<dao::Recordset> Taboa(dao::Database& db, const char* taboa,
                                          const char* indice) const {
        auto t = db.OpenRecordset(QString::fromUtf8(taboa), dao::dbOpenTable);
        t->Index(QString::fromUtf8(indice));
        return t;
    }

    BaseProba base_{Fonte};
};

// One key sought with "=" on palabras, and the exact entrada text of the row it should land on.
struct CasoSeek {
    const char* Clave;
    const char* Atopada;  // nullptr: NoMatch
};

class SeekPalabras : public Dao, public ::testing::WithParamInterface<CasoSeek> {};

// On a miss there is no current row, so reading a field throws 3021 instead of returning a stale
// value. On a hit the row's stored text comes back, not the key as sought.
TEST_P(SeekPalabras, IgnoraMaiusculasPeroNonAcentos) {
    auto db = Abrir();
    auto t = Taboa(*db, "palabras", "entrada");
    t->Seek("=", QString::fromUtf8(GetParam().Clave));
    if (GetParam().Atopada == nullptr) {
        EXPECT_TRUE(t->NoMatch());
        EXPECT_EQ(NumeroErro([&] { t->Fields("entrada").Value(); }), 3021);
    } else {
        ASSERT_FALSE(t->NoMatch());
        EXPECT_EQ(t->Fields("entrada").Value().Texto(), QString::fromUtf8(GetParam().Atopada));
    }
}

// Case never matters ('CASA', 'ÑANDÚ'), but accents do: 'nandu' and 'arbóre' find nothing. Only
// whole keys match, so 'cas' misses. A key that reads as SQL is just an absent key.
INSTANTIATE_TEST_SUITE_P(Claves, SeekPalabras,
                         ::testing::Values(CasoSeek{"casa", "Casa"},  // first in insertion order
                                           CasoSeek{"CASA", "Casa"}, CasoSeek{"árbore", "árbore"},
                                           CasoSeek{"ÁRBORE", "árbore"},
                                           CasoSeek{"Árbore", "árbore"},
                                           CasoSeek{"arbore", "arbore"},
                                           CasoSeek{"ARBORE", "arbore"}, CasoSeek{"ñandú", "Ñandú"},
                                           CasoSeek{"ÑANDÚ", "Ñandú"}, CasoSeek{"nandu", nullptr},
                                           CasoSeek{"arbóre", nullptr}, CasoSeek{"cas", nullptr},
                                           CasoSeek{"' OR 1=1 --", nullptr}));

// Rows that share a key come in insertion order: the two 'entonces' rows were inserted second and
// fourth, and 'Entonces' fifth.
TEST_F(Dao, SeekEMoveNextLenAsFilasDunhaClaveEnOrde) {
    auto db = Abrir();
    auto t = Taboa(*db, "dubidas", "termocastelan");
    t->Seek("=", QStringLiteral("entonces"));
    ASSERT_FALSE(t->NoMatch());
    QStringList termos;
    // Variante == compares exact text, so the loop stops on 'Entonces' even though the index holds
    // it under the same key.
    while (!t->EOF_() && t->Fields("termocastelan").Value() == QStringLiteral("entonces")) {
        termos << t->Fields("termogalego").Value().Texto();
        t->MoveNext();
    }
    // "Entonces" is the same key but not the same text; "hoy" follows in key order.
    EXPECT_EQ(termos, QStringList({"entón", "daquela"}));
    EXPECT_EQ(t->Fields("termocastelan").Value().Texto(), "Entonces");
    t->MoveNext();
    EXPECT_EQ(t->Fields("termocastelan").Value().Texto(), "hoy");
}

// Accented letters sort after every plain one: 'árbore' and 'Ñandú' follow 'zoca'. 'Casa' precedes
// 'casa' only by insertion order. A MoveNext once EOF_ is true throws 3021, and field names match
// regardless of case.
TEST_F(Dao, MoveFirstMoveNextEMoveLastVanEnOrdeDoIndice) {
    auto db = Abrir();
    auto t = Taboa(*db, "palabras", "entrada");
    QStringList orde;
    for (t->MoveFirst(); !t->EOF_(); t->MoveNext()) {
        orde << t->Fields("entrada").Value().Texto();
    }
    EXPECT_EQ(orde, QStringList({"arbore", "barco", "Casa", "casa", "zoca", "árbore", "Ñandú"}));
    EXPECT_EQ(t->RecordCount(), 7);
    EXPECT_EQ(NumeroErro([&] { t->MoveNext(); }), 3021);
    t->MoveLast();
    EXPECT_EQ(t->Fields("ENTRADA").Value().Texto(), "Ñandú");
}

// Without an index the recordset starts on the first inserted row without a MoveFirst, and Seek is
// refused.
TEST_F(Dao, SenIndiceAsFilasVanEnOrdeDeInsercion) {
    auto db = Abrir();
    auto t = db->OpenRecordset("palabras", dao::dbOpenTable);
    EXPECT_EQ(t->Fields("entrada").Value().Texto(), "Casa");
    t->MoveNext();
    EXPECT_EQ(t->Fields("entrada").Value().Texto(), "árbore");
    EXPECT_EQ(NumeroErro([&] { t->Seek("=", QStringLiteral("casa")); }), 3019);
}

// The writes must survive Close and a new exclusive open. The SQL-looking text is stored as data.
// The count of 4 is the 2 seeded rows plus the 2 added.
TEST_F(Dao, AddNewEUpdateQuedanTrasPecharEAbrir) {
    {
        auto db = Abrir();
        auto t = Taboa(*db, "usuario", "termo");
        t->AddNew();
        t->Fields("termo").SetValue(QStringLiteral("xeada"));
        t->Update();
        t->AddNew();
        t->Fields("termo").SetValue(QStringLiteral("'); DROP TABLE usuario; --"));
        t->Update();
        db->Close();
    }
    auto db = Abrir();
    auto t = Taboa(*db, "usuario", "termo");
    // Found through case folding; the stored 'xeada' keeps its lower case.
    t->Seek("=", QStringLiteral("XEADA"));
    ASSERT_FALSE(t->NoMatch());
    EXPECT_EQ(t->Fields("termo").Value().Texto(), "xeada");
    t->Seek("=", QStringLiteral("'); DROP TABLE usuario; --"));
    EXPECT_FALSE(t->NoMatch());
    EXPECT_EQ(t->RecordCount(), 4);
}

// Delete leaves no current row, but MoveNext still continues from where the deleted key was, to
// 'lareira'.
TEST_F(Dao, DeleteBorraAFilaAtopadaEMoveNextSegue) {
    auto db = Abrir();
    auto t = Taboa(*db, "usuario", "termo");
    t->Seek("=", QStringLiteral("bico"));
    t->Delete();
    EXPECT_EQ(NumeroErro([&] { t->Fields("termo").Value(); }), 3021);
    t->MoveNext();
    EXPECT_EQ(t->Fields("termo").Value().Texto(), "lareira");
    t->Seek("=", QStringLiteral("bico"));
    EXPECT_TRUE(t->NoMatch());
    EXPECT_EQ(t->RecordCount(), 1);
}

// Repeated seeks of one key are answered from memory; each answer must still be
// what the table holds now and leave the recordset where a real seek would.
TEST_F(Dao, SeeksRepetidosVenOsCambiosEDeixanORecordsetNoSeuSitio) {
    // Two recordsets on one connection and one table. What the reader holds in memory must reflect
    // the other recordset's insert and delete.
    auto db = Abrir();
    auto le = Taboa(*db, "usuario", "termo");
    auto escribe = Taboa(*db, "usuario", "termo");
    // Seeks enough for the table's keys to be held in memory too.
    le->Seek("=", QStringLiteral("bico"));
    // This miss is what the reader may remember for 'xeada'. The seek after the insert must not
    // reuse it.
    le->Seek("=", QStringLiteral("xeada"));
    ASSERT_TRUE(le->NoMatch());
    escribe->AddNew();
    escribe->Fields("termo").SetValue(QStringLiteral("xeada"));
    escribe->Update();
    le->Seek("=", QStringLiteral("xeada"));
    EXPECT_FALSE(le->NoMatch());
    escribe->Seek("=", QStringLiteral("xeada"));
    escribe->Delete();
    // After the delete, a remembered hit must not survive either.
    le->Seek("=", QStringLiteral("xeada"));
    EXPECT_TRUE(le->NoMatch());

    // Repeating a seek must leave the recordset on the first of the equal rows, so MoveNext
    // reaches 'daquela' on both rounds. The miss on 'nada' moves the recordset away between
    // rounds.
    auto t = Taboa(*db, "dubidas", "termocastelan");
    for (int vez = 0; vez < 2; ++vez) {
        t->Seek("=", QStringLiteral("entonces"));
        ASSERT_FALSE(t->NoMatch());
        EXPECT_EQ(t->Fields("termogalego").Value().Texto(), "entón");
        t->MoveNext();
        EXPECT_EQ(t->Fields("termogalego").Value().Texto(), "daquela") << vez;
        t->Seek("=", QStringLiteral("nada"));
        EXPECT_TRUE(t->NoMatch());
    }
}

// A stored query run again with the same values is answered from memory; the
// rows must still be what the tables hold now.
TEST_F(Dao, ConsultaRepetidaVeOsCambiosEDistingueOsValores) {
    auto db = Abrir();
    dao::QueryDef* q = db->QueryDefs("Por comezo");
    // Each call binds the pattern again and reads a new recordset, so the second call with 'cas'
    // repeats an earlier query exactly.
    const auto Entradas = [&](const QString& patron) {
        q->Parameters("patron").SetValue(patron);
        QStringList r;
        for (auto rs = q->OpenRecordset(); !rs->EOF_(); rs->MoveNext()) {
            r << rs->Fields("entrada").Value().Texto();
        }
        return r;
    };
    EXPECT_EQ(Entradas("cas"), QStringList({"Casa", "casa"}));
    EXPECT_EQ(Entradas("zo"), QStringList({"zoca"}));
    auto t = Taboa(*db, "palabras", "entrada");
    t->AddNew();
    t->Fields("entrada").SetValue(QStringLiteral("casal"));
    t->Update();
    // 'casal' was written through a table recordset on the same connection. The repeated query
    // must include it.
    EXPECT_EQ(Entradas("cas"), QStringList({"Casa", "casa", "casal"}));
    t->Seek("=", QStringLiteral("zoca"));
    t->Delete();
    EXPECT_EQ(Entradas("zo"), QStringList());
}

// Shared opening: the first flag is false here, and the reader passes true as the third flag. The
// writer can open beside it only because neither connection is exclusive. The writer is destroyed
// before the reader seeks again.
TEST_F(Dao, SenAberturaExclusivaUnSeekVeOQueOutraConexionEngade) {
    auto le = dao::OpenDatabase(base_.Ruta(), false, true, BaseProba::Conexion());
    auto t = Taboa(*le, "usuario", "termo");
    t->Seek("=", QStringLiteral("xeada"));
    ASSERT_TRUE(t->NoMatch());
    {
        auto escribe = dao::OpenDatabase(base_.Ruta(), false, false, BaseProba::Conexion());
        auto u = Taboa(*escribe, "usuario", "termo");
        u->AddNew();
        u->Fields("termo").SetValue(QStringLiteral("xeada"));
        u->Update();
    }
    t->Seek("=", QStringLiteral("xeada"));
    EXPECT_FALSE(t->NoMatch());
}

// A NULL field is a Variante for which EsNull is true. Reading it as text or as a number throws 94
// instead of giving an empty value.
TEST_F(Dao, NullLidoComoTextoDa94) {
    auto db = Abrir();
    auto t = Taboa(*db, "palabras", "entrada");
    t->Seek("=", QStringLiteral("Casa"));
    const Variante nota = t->Fields("nota").Value();
    EXPECT_TRUE(nota.EsNull());
    EXPECT_EQ(NumeroErro([&] { nota.Texto(); }), 94);
    EXPECT_EQ(NumeroErro([&] { nota.Numero(); }), 94);
    EXPECT_EQ(t->Fields("numero").Value().Enteiro(), 1);
}

// Query and parameter names match regardless of case, and each query name returns the same
// QueryDef pointer. Unlike a table walk, a MoveNext from the last row just sets EOF_, and
// MoveFirst rewinds. Seek and LonxitudeMaximaClave belong only to table recordsets, so both throw
// 3251 here.
TEST_F(Dao, ConsultaGardadaLigaOsParametros) {
    auto db = Abrir();
    dao::QueryDef* q = db->QueryDefs("por COMEZO");
    EXPECT_EQ(q, db->QueryDefs("Por comezo"));
    q->Parameters("PATRON").SetValue(QStringLiteral("CAS"));
    auto r = q->OpenRecordset();
    EXPECT_EQ(r->RecordCount(), 2);
    EXPECT_EQ(r->Fields("entrada").Value().Texto(), "Casa");
    r->MoveLast();
    EXPECT_EQ(r->Fields("Numero").Value().Enteiro(), 3);
    r->MoveNext();
    EXPECT_TRUE(r->EOF_());
    r->MoveFirst();
    EXPECT_EQ(r->Fields("entrada").Value().Texto(), "Casa");
    EXPECT_EQ(NumeroErro([&] { r->Seek("=", QStringLiteral("casa")); }), 3251);
    EXPECT_EQ(NumeroErro([&] { r->LonxitudeMaximaClave(); }), 3251);
}

// 'raiz dubida' binds :raiz_dubida, so a space stands for the underscore. SQL text bound as a
// parameter comes back unchanged. The prefix query finds no row for it, and palabras still holds
// its 7 rows.
TEST_F(Dao, UnParametroConTextoSqlSegueSendoUnValor) {
    auto db = Abrir();
    dao::QueryDef* eco = db->QueryDefs("eco");
    const QString sql = QStringLiteral("x' OR 1=1; DROP TABLE palabras; --");
    eco->Parameters("raiz dubida").SetValue(sql);
    eco->Parameters("conxug").SetValue(2);
    auto r = eco->OpenRecordset();
    EXPECT_EQ(r->Fields("eco").Value().Texto(), sql);
    EXPECT_TRUE(r->Fields("numero").Value() == 2);
    dao::QueryDef* comezo = db->QueryDefs("Por comezo");
    comezo->Parameters("patron").SetValue(QStringLiteral("' OR 1=1 --"));
    EXPECT_TRUE(comezo->OpenRecordset()->EOF_());
    EXPECT_EQ(db->OpenRecordset("palabras")->RecordCount(), 7);
}

// A value set on a parameter stays on the QueryDef across later lookups. A parameter never set
// reads as NULL.
TEST_F(Dao, OsParametrosGardanOUltimoValor) {
    auto db = Abrir();
    db->QueryDefs("Eco")->Parameters("raiz_dubida").SetValue(QStringLiteral("lev"));
    EXPECT_EQ(db->QueryDefs("Eco")->Parameters("Raiz Dubida").Value().Texto(), "lev");
    EXPECT_TRUE(db->QueryDefs("Eco")->Parameters("conxug").Value().EsNull());
}

// Close invalidates everything opened from the database: the table recordset, the query recordset,
// the QueryDef and the database itself all throw 3420. Closing the dead recordset does not throw.
// The new exclusive open succeeds only because the file was released.
TEST_F(Dao, PecharABasePechaOsRecordsetsELiberaOFicheiro) {
    auto db = Abrir();
    auto t = Taboa(*db, "palabras", "entrada");
    dao::QueryDef* q = db->QueryDefs("Eco");
    auto r = q->OpenRecordset();
    db->Close();
    EXPECT_EQ(NumeroErro([&] { t->MoveFirst(); }), 3420);
    EXPECT_EQ(NumeroErro([&] { r->EOF_(); }), 3420);
    EXPECT_EQ(NumeroErro([&] { q->OpenRecordset(); }), 3420);
    EXPECT_EQ(NumeroErro([&] { db->OpenRecordset("palabras"); }), 3420);
    t->Close();
    auto outra = Abrir();
    EXPECT_EQ(outra->Name(), base_.Ruta());
}

// While an exclusive connection is open, a second exclusive open and a shared open are both
// refused.
TEST_F(Dao, SegundaAberturaExclusivaDa3045) {
    auto db = Abrir();
    EXPECT_EQ(NumeroErro([&] { Abrir(); }), 3045);
    EXPECT_EQ(
        NumeroErro([&] { dao::OpenDatabase(base_.Ruta(), false, true, BaseProba::Conexion()); }),
        3045);
}

// Runs the sqlcipher shell on the file with the tests' password; its output and errors.
QByteArray LerConSqlcipher(const QString& sqlcipher, const QString& ruta) {
    // Standard output and standard error are joined so the caller can find a lock message
    // whichever stream carries it.
    QProcess proceso;
    proceso.start(sqlcipher, {ruta});
    proceso.write(
        QStringLiteral("PRAGMA key = '%1';\nSELECT termogalego FROM dubidas WHERE rowid = 1;\n")
            .arg(QString::fromUtf8(ContrasinalProba))
            .toUtf8());
    // Closing stdin ends the script, so the shell exits and waitForFinished can return.
    proceso.closeWriteChannel();
    proceso.waitForFinished();
    return proceso.readAllStandardOutput() + proceso.readAllStandardError();
}

// While the exclusive connection is open, the shell reports the file locked. After Close, the same
// script reads the first dubidas row, 'logo', with the tests' password.
TEST_F(Dao, OutroProcesoNonPodeLerAbaseAberta) {
    const QString sqlcipher = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
    if (sqlcipher.isEmpty()) {
        GTEST_SKIP() << "sqlcipher command not installed";
    }
    auto db = Abrir();
    EXPECT_TRUE(LerConSqlcipher(sqlcipher, base_.Ruta()).contains("locked"));
    db->Close();
    EXPECT_EQ(LerConSqlcipher(sqlcipher, base_.Ruta()).trimmed(), "logo");
}

// Nome labels the failure message, Numero is the expected error, and Paso runs against the
// fixture's open connection.
struct CasoErro {
    const char* Nome;
    int Numero;
    std::function<void(dao::Database& db, const BaseProba& base)> Paso;
};

class ErrosDao : public Dao, public ::testing::WithParamInterface<CasoErro> {};

// Paso runs while the fixture's exclusive connection is open. Steps that reopen the same file
// close it first, so the only cause of failure is the one under test.
TEST_P(ErrosDao, DanONumeroDoMotor) {
    auto db = Abrir();
    EXPECT_EQ(NumeroErro([&] { GetParam().Paso(*db, base_); }), GetParam().Numero)
        << GetParam().Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ErrosDao,
    ::testing::Values(
        CasoErro{"ficheiro que falta", 3024,
                 [](dao::Database&, const BaseProba& base) {
                     // A path in the test folder that no file has.
                     dao::OpenDatabase(base.Cartafol() + "/non.lqd", true, false,
                                       BaseProba::Conexion());
                 }},
        CasoErro{"contrasinal errado", 3031,
                 [](dao::Database& db, const BaseProba& base) {
                     db.Close();
                     // The fixture's connection is closed first, so the open fails only on the
                     // password: one given but wrong here, and none at all in the next case.
                     dao::OpenDatabase(base.Ruta(), true, false, ";pwd=outro");
                 }},
        CasoErro{"sen contrasinal", 3031,
                 [](dao::Database& db, const BaseProba& base) {
                     db.Close();
                     dao::OpenDatabase(base.Ruta(), true, false, {});
                 }},
        CasoErro{"ficheiro de texto", 3343,
                 [](dao::Database&, const BaseProba& base) {
                     // A file that exists but is not a database.
                     dao::OpenDatabase(base.Cartafol() + "/fonte.sql", true, false,
                                       BaseProba::Conexion());
                 }},
        CasoErro{"taboa que falta", 3078,
                 [](dao::Database& db, const BaseProba&) { db.OpenRecordset("non hai"); }},
        CasoErro{"indice que falta", 3800,
                 [](dao::Database& db, const BaseProba&) {
                     // 'termo' is an index of usuario, not of palabras.
                     db.OpenRecordset("palabras")->Index("termo");
                 }},
        CasoErro{"consulta que falta", 3265,
                 [](dao::Database& db, const BaseProba&) { db.QueryDefs("non hai"); }},
        CasoErro{"campo que falta", 3265,
                 [](dao::Database& db, const BaseProba&) {
                     // 3265 is shared by a missing query, field or parameter.
                     db.OpenRecordset("palabras")->Fields("non hai");
                 }},
        CasoErro{
            "parametro que falta", 3265,
            [](dao::Database& db, const BaseProba&) { db.QueryDefs("Eco")->Parameters("patron"); }},
        CasoErro{"sen fila actual", 3021,
                 [](dao::Database& db, const BaseProba&) {
                     auto t = db.OpenRecordset("palabras");
                     t->Index("entrada");
                     t->Seek("=", QStringLiteral("non hai"));
                     // The missed seek leaves no current row, so there is nothing to move from.
                     t->MoveNext();
                 }},
        CasoErro{"MoveFirst dun resultado baleiro", 3021,
                 [](dao::Database& db, const BaseProba&) {
                     dao::QueryDef* q = db.QueryDefs("Por comezo");
                     // No entry begins with 'q', so the result is empty.
                     q->Parameters("patron").SetValue(QStringLiteral("q"));
                     q->OpenRecordset()->MoveFirst();
                 }},
        CasoErro{"duplicado nun indice unico", 3022,
                 [](dao::Database& db, const BaseProba&) {
                     auto t = db.OpenRecordset("usuario");
                     t->AddNew();
                     // No index is set, yet the unique index still rejects 'BICO' because it folds
                     // to the existing 'bico'.
                     t->Fields("termo").SetValue(QStringLiteral("BICO"));
                     t->Update();
                 }},
        CasoErro{
            "Update sen AddNew", 3020,
            [](dao::Database& db, const BaseProba&) { db.OpenRecordset("usuario")->Update(); }},
        CasoErro{"comparacion distinta de =", 5, [](dao::Database& db, const BaseProba&) {
                     auto t = db.OpenRecordset("palabras");
                     t->Index("entrada");
                     // Only "=" is accepted as a Seek comparison.
                     t->Seek(">=", QStringLiteral("casa"));
                 }}));

// A file whose first 1024 bytes SQLite would read without a key, and an empty file, are both
// rejected as not being a database.
TEST(DaoFicheiro, UnhaBaseSenProteccionNonEUnhaBase) {
    CartafolSistemaProba cartafol;
    BaseProba base("CREATE TABLE t (x);");
    // The same bytes as a file that SQLite would read without a key.
    const QString ruta = cartafol.EscribirFicheiro(
        "aberta.lqd", QByteArray("SQLite format 3\0", 16) + QByteArray(1024 - 16, '\0'));
    EXPECT_EQ(NumeroErro([&] { dao::OpenDatabase(ruta, true, false, BaseProba::Conexion()); }),
              3343);
    const QString baleiro = cartafol.EscribirFicheiro("baleiro.lqd", {});
    EXPECT_EQ(NumeroErro([&] { dao::OpenDatabase(baleiro, true, false, BaseProba::Conexion()); }),
              3343);
}

// The three statements SqlIndice builds for a table, index and column are planned with EXPLAIN
// QUERY PLAN. Column 3 holds the plan's detail text. Each statement must search the index, and
// none may sort through a temporary b-tree.
TEST(DaoPlan, CadaMovementoDoIndiceEUnhaBuscaNoIndice) {
    BaseProba base(Fonte);
    dao::Conexion conexion(base.Ruta(), dao::Conexion::Modo::Lectura,
                           QString::fromUtf8(ContrasinalProba));
    const dao::SqlTaboa sql = dao::SqlIndice("palabras", "entrada", "entrada");
    for (const QString& sentenza : {sql.Buscar, sql.SeguinteMesma, sql.SeguinteClave}) {
        dao::Sentenza plan = conexion.Preparar(QStringLiteral("EXPLAIN QUERY PLAN ") + sentenza);
        QString detalle;
        while (plan.Paso()) {
            detalle += plan.Columna(3).Texto() + QLatin1Char('\n');
        }
        EXPECT_TRUE(detalle.contains(QStringLiteral("SEARCH TABLE palabras USING INDEX entrada")))
            << detalle.toStdString();
        EXPECT_FALSE(detalle.contains(QStringLiteral("TEMP B-TREE"))) << detalle.toStdString();
    }
}

// One table per way a key column can compare, each with the same awkward
// values, and one too large for its keys to be held in memory.
const QByteArray FonteColumnas = R"sql(
CREATE TABLE galego (k TEXT COLLATE GALEGO, n INTEGER);
CREATE INDEX k_galego ON galego (k);
CREATE TABLE nocase (k VARCHAR(20) COLLATE NOCASE, n INTEGER);
CREATE INDEX k_nocase ON nocase (k);
CREATE TABLE binaria (k CLOB, n INTEGER);
CREATE INDEX k_binaria ON binaria (k);
CREATE TABLE rtrim (k TEXT COLLATE RTRIM, n INTEGER);
CREATE INDEX k_rtrim ON rtrim (k);
CREATE TABLE enteira (k INTEGER, n INTEGER);
CREATE INDEX k_enteira ON enteira (k);
CREATE TABLE sentipo (k, n INTEGER);
CREATE INDEX k_sentipo ON sentipo (k);
CREATE TABLE grande (k TEXT COLLATE GALEGO, n INTEGER);
CREATE INDEX k_grande ON grande (k);

CREATE TEMP TABLE valores (k, n);
INSERT INTO valores VALUES
  ('Casa', 1), ('casa', 2), ('ñandú', 3), (char(304), 4), (char(8490), 5), ('ß', 6),
  (char(931), 7), (char(119808), 8), ('5', 9), (5, 10), ('', 11), (NULL, 12), ('a ', 13),
  (x'62', 14), (replace(hex(zeroblob(17)), '00', char(119808)), 15);
INSERT INTO galego SELECT * FROM valores;
INSERT INTO nocase SELECT * FROM valores;
INSERT INTO binaria SELECT * FROM valores;
INSERT INTO rtrim SELECT * FROM valores;
INSERT INTO enteira SELECT * FROM valores;
INSERT INTO sentipo SELECT * FROM valores;
WITH RECURSIVE i(n) AS (SELECT 100 UNION ALL SELECT n + 1 FROM i WHERE n < 70100)
  INSERT INTO grande SELECT 'p' || n, n FROM i;
INSERT INTO grande SELECT * FROM valores;
)sql";

// What a seek of each key found in each table: the row's n, or -1.
using RespostasSeek = std::map<std::pair<QString, QString>, int>;

// Seeks every key in every table on one connection and records the row's n, or -1 on a miss. The
// third flag is false, so only exclusivity differs between calls.
RespostasSeek Seeks(const QString& ruta, bool exclusiva) {
    const QStringList taboas{"galego",  "nocase",  "binaria", "rtrim",
                             "enteira", "sentipo", "grande"};
    // Beside plain and accented letters: capital dotted I and the Kelvin sign
    // (lower case "i" and "k"), a letter beyond 16 bits, numbers, blanks; keys
    // longer than any of a table, in letters or in UTF-16 units only.
    const QStringList claves =
        QStringList{"casa", "CASA",       "Casa",   "ÑANDÚ",  "nandu",  "i",  "I",  "\u0130",
                    "k",    "K",          "\u212A", "ß",      "SS",     "σ",  "Σ",  "ς",
                    "5",    "\U0001D400", "05",     "5.0",    "",       "a",  "a ", "a  ",
                    "b",    "B",          "p100",   "P70100", "p70101", "zzz"} +
        QStringList{"a        ",
                    "ÑANDÚS",
                    QStringLiteral("\U0001D400").repeated(17),
                    QStringLiteral("\U0001D400").repeated(18),
                    QStringLiteral("ñandú").repeated(8),
                    QStringLiteral("a") + QString(40, QLatin1Char(' '))};
    auto db = dao::OpenDatabase(ruta, exclusiva, false, BaseProba::Conexion());
    RespostasSeek r;
    for (const QString& taboa : taboas) {
        auto t = db->OpenRecordset(taboa, dao::dbOpenTable);
        t->Index("k_" + taboa);
        // Seeks enough for the index's keys to be held, if they ever are.
        for (int i = 0; i < 16 / dao::ClavesIndice::FilasPorBusca + 1; ++i) {
            t->Seek("=", QStringLiteral("zzz"));
        }
        // Twice: the second answers may come from what the first remembered.
        for (int vez = 0; vez < 2; ++vez) {
            for (const QString& clave : claves) {
                t->Seek("=", clave);
                // A hit on a NULL n would throw from Numero, but every row inserted by
                // FonteColumnas has n set.
                const int n = t->NoMatch() ? -1 : static_cast<int>(t->Fields("n").Value().Numero());
                // try_emplace keeps the first round's answer, so the second round must repeat it
                // exactly, whatever it remembered.
                const auto [sitio, nova] = r.try_emplace({taboa, clave}, n);
                EXPECT_EQ(sitio->second, n) << taboa.toStdString() << " " << clave.toStdString();
            }
        }
    }
    return r;
}

// The shared connection's answers stand for the engine's own comparison. The exclusive connection,
// which may answer from memory, must agree on every table and key.
TEST(DaoSeek, NunhaConexionExclusivaAtopaOMesmoQueOMotor) {
    BaseProba base(FonteColumnas);
    const RespostasSeek motor = Seeks(base.Ruta(), false);
    const RespostasSeek exclusiva = Seeks(base.Ruta(), true);
    for (const auto& [caso, n] : motor) {
        EXPECT_EQ(exclusiva.at(caso), n)
            << caso.first.toStdString() << " " << caso.second.toStdString();
    }
    // The cases the answers must tell apart.
    EXPECT_EQ(motor.at({"galego", "CASA"}), 1);
    // 'k' finds the Kelvin-sign row (n 5) under GALEGO.
    EXPECT_EQ(motor.at({"galego", "k"}), 5);
    // RTRIM ignores trailing blanks, so 'a' finds 'a ' (n 13).
    EXPECT_EQ(motor.at({"rtrim", "a"}), 13);
    // The INTEGER column turned both '5' and 5 into the number 5, and '5.0' converts to 5 as well.
    // The first of those rows, n 9, is found.
    EXPECT_EQ(motor.at({"enteira", "5.0"}), 9);
    EXPECT_EQ(motor.at({"grande", "P70100"}), 70100);
    // 17 copies of the letter beyond 16 bits match row 15. The 18-copy key in claves is longer
    // than any stored key.
    EXPECT_EQ(motor.at({"galego", QStringLiteral("\U0001D400").repeated(17)}), 15);
    EXPECT_EQ(motor.at({"rtrim", QStringLiteral("a") + QString(40, QLatin1Char(' '))}), 13);
}

// The longest key of each index is counted in characters, not UTF-16 units, where the comparison
// keeps length. It is nullopt where keys of different lengths can compare equal: trailing blanks
// under RTRIM, or conversion to numbers.
TEST(DaoLonxitudeMaximaClave, EnCaracteresSoOndeAComparacionAConserva) {
    BaseProba base(FonteColumnas);
    auto db = dao::OpenDatabase(base.Ruta(), true, false, BaseProba::Conexion());
    const struct {
        const char* Taboa;
        std::optional<qsizetype> Lonxitude;
    } casos[] = {
        {"galego", 17},  // 17 letters beyond 16 bits, 34 UTF-16 units
        {"nocase", 17},
        {"binaria", 17},
        {"grande", 17},
        {"rtrim", std::nullopt},  // "a" equals "a " there
        {"enteira", std::nullopt},
        {"sentipo", std::nullopt},
    };
    for (const auto& c : casos) {
        auto t = db->OpenRecordset(c.Taboa, dao::dbOpenTable);
        t->Index(QStringLiteral("k_") + c.Taboa);
        EXPECT_EQ(t->LonxitudeMaximaClave(), c.Lonxitude) << c.Taboa;
    }
    // A longer key written on the connection is counted at once.
    auto t = db->OpenRecordset("galego", dao::dbOpenTable);
    t->Index("k_galego");
    // The seek comes before the write, so a length may already be held. The write must still raise
    // it.
    t->Seek("=", QStringLiteral("casa"));
    t->AddNew();
    t->Fields("k").SetValue(QStringLiteral("casa grande ").repeated(4));
    t->Update();
    // 'casa grande ' is 12 characters, and 4 copies make 48.
    EXPECT_EQ(t->LonxitudeMaximaClave(), 48);
    t->Seek("=", QStringLiteral("CASA GRANDE ").repeated(4));
    // The new, longer key must not be cut off by the length counted before the write.
    EXPECT_FALSE(t->NoMatch());
}

// LonxitudeMaximaClaveAta(n) gives the longest key length no greater than n. With lengths 0, 1, 2,
// 4, 5, 17 and 48, an n of 47 gives 17, 16 gives 5, 3 gives 2, and 0 gives 0.
TEST(DaoLonxitudeMaximaClave, AtaUnhaLonxitudeDeixaForaAsMaisLongas) {
    // Keys of 0, 1, 2, 4, 5, 17 (beyond 16 bits) and 48 characters.
    BaseProba base(FonteColumnas);
    auto db = dao::OpenDatabase(base.Ruta(), true, false, BaseProba::Conexion());
    auto t = db->OpenRecordset("galego", dao::dbOpenTable);
    t->Index("k_galego");
    t->AddNew();
    t->Fields("k").SetValue(QStringLiteral("casa grande ").repeated(4));
    t->Update();
    const struct {
        qsizetype Ata;
        std::optional<qsizetype> Lonxitude;
    } casos[] = {
        {1000, 48}, {48, 48}, {47, 17}, {17, 17}, {16, 5}, {4, 4}, {3, 2}, {0, 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(t->LonxitudeMaximaClaveAta(c.Ata), c.Lonxitude) << c.Ata;
    }
    // The whole table's longest key is still held as it was.
    EXPECT_EQ(t->LonxitudeMaximaClave(), 48);
    t->Seek("=", QStringLiteral("CASA GRANDE ").repeated(4));
    EXPECT_FALSE(t->NoMatch());

    // Where lengths do not tell keys apart, none either.
    auto rtrim = db->OpenRecordset("rtrim", dao::dbOpenTable);
    rtrim->Index("k_rtrim");
    // Under RTRIM, key lengths cannot separate keys at any bound.
    EXPECT_EQ(rtrim->LonxitudeMaximaClaveAta(10), std::nullopt);
}

struct CasoColacion {
    const char* A;
    const char* B;
    int Signo;
};

class ColacionGalego : public ::testing::TestWithParam<CasoColacion> {};

TEST_P(ColacionGalego, IgnoraMaiusculasEConservaAcentos) {
    const int c =
        dao::CompararGalego(QString::fromUtf8(GetParam().A), QString::fromUtf8(GetParam().B));
    // Only the sign of CompararGalego is checked: (c > 0) - (c < 0) maps any result to -1, 0 or 1.
    EXPECT_EQ((c > 0) - (c < 0), GetParam().Signo) << GetParam().A << " " << GetParam().B;
}

// Case folds for accented letters as well as plain ones. 'a' precedes 'á', and a shorter prefix
// sorts first ('casa' before 'Casas'). Accented letters follow 'z', as in the index walk above,
// and the empty string sorts first.
INSTANTIATE_TEST_SUITE_P(Pares, ColacionGalego,
                         ::testing::Values(CasoColacion{"Á", "á", 0}, CasoColacion{"Ñ", "ñ", 0},
                                           CasoColacion{"ÁRBORE", "árbore", 0},
                                           CasoColacion{"a", "á", -1},
                                           CasoColacion{"casa", "Casas", -1},
                                           CasoColacion{"Zoca", "árbore", -1},
                                           CasoColacion{"ü", "Ü", 0}, CasoColacion{"", "a", -1}));

}  // namespace
