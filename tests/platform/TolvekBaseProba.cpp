// The data tool: tolvek-base SOURCE.sql FILE.lqd, and the code it shares with
// the tests' fixtures.

#include "platform/ErroExecucion.h"
#include "platform/dao/ConstruirBase.h"
#include "platform/dao/Contrasinal.h"
#include "platform/dao/Dao.h"
#include "platform/dao/MensaxesMotor.h"

#include "BaseProba.h"
#include "CartafolProba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

// Defined before the header so that its codec declarations are visible. The tests below take the
// engine's result codes, such as SQLITE_CONSTRAINT_FOREIGNKEY, from this header.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

namespace {

// One run of the tool: its exit code and everything it wrote to standard error, decoded as UTF-8
// because the messages carry Galician accents.
struct Resultado {
    int Saida;
    QString Erros;
};

// Each test gets a fresh QTemporaryDir that is removed with the fixture, so file names need only
// be unique within one test.
class TolvekBase : public ::testing::Test {
  protected:
    // Returns the path of nome inside the temporary folder. It writes contido only when the array
    // is not null, so the default gives the path of a file that does not exist (a target, or a
    // rows file left missing on purpose). An empty but non-null array creates an empty file.
    QString Ficheiro(const char* nome, const QByteArray& contido = {}) const {
        const QString ruta = dir_.filePath(QString::fromUtf8(nome));
        if (!contido.isNull()) {
            QFile f(ruta);
            f.open(QIODevice::WriteOnly);
            f.write(contido);
        }
        return ruta;
    }

    // Runs the built tolvek-base with SOURCE DESTINATION and then each TABLE=FILE argument in
    // cargas. The password goes through TOLVEK_CONTRASINAL in a copy of the system environment, so
    // the test process's own environment is left alone. waitForFinished uses QProcess's default
    // timeout.
    Resultado Executar(const QString& fonte, const QString& destino,
                       const QStringList& cargas = {}) const {
        QProcess proceso;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("TOLVEK_CONTRASINAL"), QString::fromUtf8(ContrasinalProba));
        proceso.setProcessEnvironment(entorno);
        proceso.start(RutaBuild(QStringLiteral("tolvek-base")),
                      QStringList{fonte, destino} + cargas);
        proceso.waitForFinished();
        return {proceso.exitCode(), QString::fromUtf8(proceso.readAllStandardError())};
    }

    QTemporaryDir dir_;
};

// The GALEGO collation must be known to the tool, and the built file must open with the test
// connection and give back the accented text unchanged.
TEST_F(TolvekBase, ConstrueUnhaBaseCoContrasinalDoEntorno) {
    const QString destino = Ficheiro("nova.lqd");
    const Resultado r = Executar(
        Ficheiro("f.sql", "CREATE TABLE t (x TEXT COLLATE GALEGO);\nINSERT INTO t VALUES ('Á');\n"),
        destino);
    ASSERT_EQ(r.Saida, 0) << r.Erros.toStdString();
    auto db = dao::OpenDatabase(destino, true, false, BaseProba::Conexion());
    EXPECT_EQ(db->OpenRecordset("t")->Fields("x").Value().Texto(), "Á");
}

TEST_F(TolvekBase, CargaFilasXeradasTrasAFonte) {
    const QString destino = Ficheiro("filas.lqd");
    // The rows file is tab-separated, and \N stands for Null. The table name holds a space, and
    // the argument is "a taboa=" followed by the file path.
    const Resultado r = Executar(
        Ficheiro("f.sql", "CREATE TABLE \"a taboa\" (x TEXT, n INTEGER, z TEXT);\n"), destino,
        {QStringLiteral("a taboa=") + Ficheiro("a.tsv", "canción\t1\t\\N\nsosego\t2\tá\n")});
    ASSERT_EQ(r.Saida, 0) << r.Erros.toStdString();
    auto db = dao::OpenDatabase(destino, true, false, BaseProba::Conexion());
    auto rs = db->OpenRecordset("a taboa");
    EXPECT_EQ(rs->Fields("x").Value().Texto(), "canción");
    EXPECT_TRUE(rs->Fields("n").Value() == 1);
    EXPECT_TRUE(rs->Fields("z").Value().EsNull());
    rs->MoveNext();
    EXPECT_EQ(rs->Fields("z").Value().Texto(), "á");
}

TEST_F(TolvekBase, UnhaFilaMalFormadaNomeaOFicheiroEALinhaENonDeixaNada) {
    const QString destino = Ficheiro("mal.lqd");
    const QString filas = Ficheiro("mal.tsv", "a\tb\nc\n");
    const Resultado r = Executar(Ficheiro("f.sql", "CREATE TABLE t (x TEXT, y TEXT);\n"), destino,
                                 {QStringLiteral("t=") + filas});
    EXPECT_EQ(r.Saida, 1);
    EXPECT_TRUE(r.Erros.startsWith(filas + QStringLiteral(":2: "))) << r.Erros.toStdString();
    EXPECT_FALSE(QFileInfo::exists(destino));
}

// A NUL byte used to make the tool spin for ever; rows of a SELECT or PRAGMA
// used to count as an error.
TEST_F(TolvekBase, FontesRarasAcabanCunhaRespostaClara) {
    const struct {
        const char* descricion;
        QByteArray fonte;
        int saida;
        const char* linha;
    } casos[] = {
        {"so un NUL", QByteArray(1, '\0'), 1, ":1: "},
        {"NUL tras unha sentenza", QByteArray("CREATE TABLE t(a);\n\0", 20), 1, ":2: "},
        {"SELECT", "CREATE TABLE t(a);\nSELECT 1;\n", 0, ""},
        {"PRAGMA con fila", "CREATE TABLE t(a);\nPRAGMA journal_mode=DELETE;\n", 0, ""},
    };
    int n = 0;
    for (const auto& caso : casos) {
        // ++n numbers the cases from 1, giving raro1.lqd with raro1.sql, and so on. The source
        // line reuses the same n without increasing it.
        const QString destino =
            Ficheiro(QStringLiteral("raro%1.lqd").arg(++n).toUtf8().constData());
        const QString fonte =
            Ficheiro(QStringLiteral("raro%1.sql").arg(n).toUtf8().constData(), caso.fonte);
        const Resultado r = Executar(fonte, destino);
        EXPECT_EQ(r.Saida, caso.saida) << caso.descricion << ": " << r.Erros.toStdString();
        if (caso.saida != 0) {
            EXPECT_TRUE(r.Erros.startsWith(fonte + QLatin1String(caso.linha)))
                << caso.descricion << ": " << r.Erros.toStdString();
            // The raroN.lqd* pattern also catches any file whose name starts with the target's,
            // such as a journal beside it, so a failure must leave none of them.
            EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("raro%1.lqd*").arg(n)}),
                      QStringList())
                << caso.descricion;
        }
    }
}

// What the tool reads from its files: bytes that are not UTF-8 are refused by
// file and line, CR LF rows read as LF rows, and an unreadable file is named.
TEST_F(TolvekBase, LeOsFicheirosDeEntradaOuDiQueFallaEOnde) {
    const QByteArray taboa = "CREATE TABLE t (x TEXT, n INTEGER, z TEXT);\n";
    // Erro empty means the run must succeed and the rows of t must read as Lidas, in order. The
    // cases cover CR LF endings, a last row ending in a bare CR, a byte order mark at the start of
    // either file, and bytes that are not UTF-8 in rows, statements or comments.
    const struct {
        const char* Descricion;
        QByteArray Sql;
        QByteArray Filas;  // null: the rows file named is missing
        const char* Erro;  // the start of the message ("FONTE", "FILAS": those paths)
        QStringList Lidas;
    } casos[] = {
        {"filas LF",
         taboa,
         "canción\t1\t\\N\ncafé\t2\tá\n",
         "",
         {"'canción' 1 NULL", "'café' 2 'á'"}},
        {"filas CRLF",
         taboa,
         "canción\t1\t\\N\r\ncafé\t2\tá\r\n",
         "",
         {"'canción' 1 NULL", "'café' 2 'á'"}},
        {"CRLF sen o último salto",
         taboa,
         "canción\t1\tx\r\ncafé\t2\t\\N\r",
         "",
         {"'canción' 1 'x'", "'café' 2 NULL"}},
        {"marca de orde nas filas",
         taboa,
         "\xEF\xBB\xBF"
         "canción\t1\t\\N\r\ncafé\t2\tá\r\n",
         "",
         {"'canción' 1 NULL", "'café' 2 'á'"}},
        {"marca de orde na fonte",
         "\xEF\xBB\xBF" + taboa + "INSERT INTO t VALUES ('sosego', 3, NULL);\n",
         "canción\t1\t\\N\n",
         "",
         {"'sosego' 3 NULL", "'canción' 1 NULL"}},
        {"só a marca de orde nas filas", taboa, "\xEF\xBB\xBF", "", {}},
        {"Latin-1 nas filas", taboa, "canción\t1\t\\N\ncaf\xe9\t2\tx\n", "FILAS:2: ", {}},
        {"UTF-8 cortado nas filas",
         taboa,
         "a\t1\tx\r\nb\t2\tx\r\nc\xc3\t3\tx\r\n",
         "FILAS:3: ",
         {}},
        {"Latin-1 na fonte",
         taboa + "-- un comentario\nINSERT INTO t VALUES ('caf\xe9', 1, NULL);\n",
         "a\t1\tx\n",
         "FONTE:3: ",
         {}},
        {"Latin-1 nun comentario da fonte", "-- caf\xe9\n" + taboa, "a\t1\tx\n", "FONTE:1: ", {}},
        {"ficheiro de filas que non hai",
         taboa,
         QByteArray(),
         "tolvek-base: non se pode ler FILAS",
         {}},
    };
    int n = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Descricion);
        ++n;
        // For the third case this gives e3.sql, e3.tsv and e3.lqd, so the files of one case never
        // clash with another's.
        const auto nome = [n](const char* tipo) {
            return QStringLiteral("e%1.%2").arg(n).arg(tipo);
        };
        const QString fonte = Ficheiro(nome("sql").toUtf8().constData(), caso.Sql);
        // When Filas is null the .tsv path is still passed as t=PATH, but no file exists there,
        // which gives the "non se pode ler" case.
        const QString filas = Ficheiro(nome("tsv").toUtf8().constData(), caso.Filas);
        const QString destino = Ficheiro(nome("lqd").toUtf8().constData());
        const Resultado r = Executar(fonte, destino, {QStringLiteral("t=") + filas});
        // Puts the real paths in place of the FONTE and FILAS placeholders, because the tool's
        // messages start with the full path of the file at fault.
        const QString erro = QString::fromUtf8(caso.Erro)
                                 .replace(QLatin1String("FONTE"), fonte)
                                 .replace(QLatin1String("FILAS"), filas);
        // A failing case must exit with 1, start its message with the expected text, and leave no
        // eN.lqd file of any suffix.
        if (!erro.isEmpty()) {
            EXPECT_EQ(r.Saida, 1);
            EXPECT_TRUE(r.Erros.startsWith(erro)) << r.Erros.toStdString();
            EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("e%1.lqd*").arg(n)}),
                      QStringList());
            continue;
        }
        ASSERT_EQ(r.Saida, 0) << r.Erros.toStdString();
        auto db = dao::OpenDatabase(destino, true, false, BaseProba::Conexion());
        QStringList lidas;
        // Reads every row of t. Each field is written as NULL, as quoted text when the value holds
        // text, or as Texto() otherwise. So the row ('canción', 1, Null) becomes "'canción' 1
        // NULL", and the quotes tell text from numbers.
        for (auto rs = db->OpenRecordset("t"); !rs->EOF_(); rs->MoveNext()) {
            QStringList campos;
            for (const char* campo : {"x", "n", "z"}) {
                const Variante v = rs->Fields(campo).Value();
                campos << (v.EsNull()    ? QStringLiteral("NULL")
                           : v.SeTexto() ? QLatin1Char('\'') + *v.SeTexto() + QLatin1Char('\'')
                                         : v.Texto());
            }
            lidas << campos.join(QLatin1Char(' '));
        }
        EXPECT_EQ(lidas, caso.Lidas);
    }
}

// Bytes with any NUL they hold.
template <size_t N>
QByteArray Bytes(const char (&texto)[N]) {
    // N counts the literal's closing NUL, so N - 1 keeps every byte before it, including inner
    // NULs. For example "a\0b" has N = 4 and gives 3 bytes, where the const char* constructor
    // would stop at the first NUL.
    return QByteArray(texto, N - 1);
}

// Every failure, from the files or from the engine, is told in Galician with
// the file and line at fault, and leaves no file (or the old one as it was).
TEST_F(TolvekBase, CadaErroEnGalegoConFicheiroELinhaSenEscribirNada) {
    const QByteArray taboa = "CREATE TABLE t (x TEXT NOT NULL UNIQUE, n INTEGER, z TEXT);\n";
    // Taboa null means no TABLE=FILE argument is passed. Anterior not null means the target
    // already holds those bytes before the run. Erro is the whole message, compared exactly with
    // one trailing newline.
    const struct {
        const char* Descricion;
        QByteArray Sql;
        const char* Taboa;  // null: no rows file
        QByteArray Filas;
        QByteArray Anterior;  // null: no file at the target before
        int Saida;
        const char* Erro;  // the whole message ("FONTE", "FILAS", "DESTINO": those paths)
    } casos[] = {
        // clang-format off
        {"NUL nun campo", taboa, "t", Bytes("a\t1\tx\nb\0c\t2\tx\n"), {}, 1,
         "FILAS:2: byte NUL no texto"},
        {"NUL nunha cadea da fonte", Bytes("CREATE TABLE t (x);\nINSERT INTO t VALUES ('a\0b');\n"),
         nullptr, {}, {}, 1, "FONTE:2: byte NUL no texto"},
        {"campos de menos na primeira fila", taboa, "t", "a\t1\nb\t2\tx\n", {}, 1,
         "FILAS:1: 2 campos, agardábanse 3"},
        {"campos de máis na primeira fila", taboa, "t", "a\t1\tx\ty\n", {}, 1,
         "FILAS:1: 4 campos, agardábanse 3"},
        {"campos de menos noutra fila", taboa, "t", "a\t1\tx\nb\n", {}, 1,
         "FILAS:2: 1 campos, agardábanse 3"},
        {"táboa que non hai", taboa, "non hai", "a\t1\tx\n", {}, 1,
         "FILAS:1: non existe a táboa «non hai»"},
        {"táboa que non hai, sen filas", taboa, "non hai", "", {}, 1,
         "FILAS:1: non existe a táboa «non hai»"},
        {"filas nunha vista", taboa + "CREATE VIEW v AS SELECT x FROM t;\n", "v", "a\n", {}, 1,
         "FILAS:1: non se pode escribir na vista «v»"},
        {"clave repetida nas filas", taboa, "t", "a\t1\tx\nb\t2\tx\na\t3\tx\n", {}, 1,
         "FILAS:3: valor repetido en «t.x», que non os admite"},
        {"Null onde non se admite", taboa, "t", "a\t1\tx\n\\N\t2\tx\n", {}, 1,
         "FILAS:2: falta o valor de «t.x», que non admite Null"},
        {"texto nunha clave numérica", "CREATE TABLE t (id INTEGER PRIMARY KEY);\n", "t",
         "1\ndous\n", {}, 1, "FILAS:2: o valor non é do tipo da columna"},
        {"erro de sintaxe", taboa + "INSERT INTO t VALUES ('a', 1, 'x';\n", nullptr, {}, {}, 1,
         "FONTE:2: erro de sintaxe preto de «;»"},
        {"sentenza sen rematar", "CREATE TABLE t (x\n", nullptr, {}, {}, 1,
         "FONTE:1: sentenza sen rematar"},
        {"comiña sen pechar", taboa + "INSERT INTO t VALUES ('sen fin);\n\n", nullptr, {}, {},
         1, "FONTE:2: elemento non recoñecido: «'sen fin);…»"},
        {"comiña sen pechar, CRLF", taboa + "INSERT INTO t VALUES ('sen fin);\r\n", nullptr, {},
         {}, 1, "FONTE:2: elemento non recoñecido: «'sen fin);…»"},
        {"VACUUM na fonte", taboa + "VACUUM;\n", nullptr, {}, {}, 1,
         "FONTE:2: a fonte non pode usar VACUUM, pois corre nunha soa transacción"},
        {"elemento non recoñecido", taboa + "\nINSERT INTO t VALUES ('a', 1x, 'x');\n", nullptr,
         {}, {}, 1, "FONTE:3: elemento non recoñecido: «1x»"},
        {"valores de menos na fonte", taboa + "INSERT INTO t VALUES ('a', 1);\n", nullptr, {}, {},
         1, "FONTE:2: a táboa «t» ten 3 columnas, pero déronse 2 valores"},
        {"táboa que non hai na fonte", "INSERT INTO non_hai VALUES (1);\n", nullptr, {}, {}, 1,
         "FONTE:1: non existe a táboa «non_hai»"},
        {"columna que non hai", taboa + "INSERT INTO t (y) VALUES (1);\n", nullptr, {}, {}, 1,
         "FONTE:2: a táboa «t» non ten a columna «y»"},
        {"táboa repetida", taboa + taboa, nullptr, {}, {}, 1, "FONTE:2: a táboa «t» xa existe"},
        {"función que non hai", "SELECT non_hai(1);\n", nullptr, {}, {}, 1,
         "FONTE:1: non existe a función «non_hai»"},
        {"condición incumprida", "CREATE TABLE t (x CONSTRAINT curto CHECK (length(x) < 3));\n"
         "INSERT INTO t VALUES ('longo');\n", nullptr, {}, {}, 1,
         "FONTE:2: a fila non cumpre a condición «curto»"},
        {"transacción propia", "\nBEGIN;\n", nullptr, {}, {}, 1,
         "FONTE:2: a fonte non pode abrir unha transacción propia"},
        {"COMMIT na fonte", taboa + "COMMIT;\nINSERT INTO t VALUES ('a', 1, 'x');\n", nullptr,
         {}, {}, 1, "FONTE:2: a fonte non pode pechar a transacción"},
        {"ROLLBACK na fonte", taboa + "ROLLBACK;\n", nullptr, {}, {}, 1,
         "FONTE:2: a fonte non pode pechar a transacción"},
        {"un erro coa base xa feita", taboa + "INSERT INTO non_hai VALUES (1);\n", nullptr, {},
         "contido anterior", 1, "tolvek-base: DESTINO xa existe; non se sobrescribe"},
        // clang-format on
    };
    int n = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Descricion);
        const QString nome = QStringLiteral("g%1").arg(++n);
        const QString fonte =
            Ficheiro((nome + QStringLiteral(".sql")).toUtf8().constData(), caso.Sql);
        // The rows file is written whenever Filas is not null, even when no argument names it.
        const QString filas =
            Ficheiro((nome + QStringLiteral(".tsv")).toUtf8().constData(), caso.Filas);
        const QString destino =
            Ficheiro((nome + QStringLiteral(".lqd")).toUtf8().constData(), caso.Anterior);
        const QStringList cargas =
            caso.Taboa == nullptr
                ? QStringList()
                : QStringList{QString::fromUtf8(caso.Taboa) + QLatin1Char('=') + filas};
        const Resultado r = Executar(fonte, destino, cargas);
        EXPECT_EQ(r.Saida, caso.Saida);
        const QString erro = QString::fromUtf8(caso.Erro)
                                 .replace(QLatin1String("FONTE"), fonte)
                                 .replace(QLatin1String("FILAS"), filas)
                                 .replace(QLatin1String("DESTINO"), destino);
        // An exact match: the one message plus a newline, and nothing else on standard error.
        EXPECT_EQ(r.Erros.toStdString(), (erro + QLatin1Char('\n')).toStdString());
        const QStringList quedan = QDir(dir_.path()).entryList({nome + QStringLiteral(".lqd*")});
        // With no earlier file nothing may be left. With one, it must be the only gN.lqd* entry
        // and keep its old bytes.
        if (caso.Anterior.isNull()) {
            EXPECT_EQ(quedan, QStringList());
        } else {
            EXPECT_EQ(quedan, QStringList{nome + QStringLiteral(".lqd")});
            EXPECT_EQ(LerFicheiro(destino), caso.Anterior);
        }
    }
}

TEST_F(TolvekBase, NonSobrescribeUnFicheiroQueXaExiste) {
    const QString destino = Ficheiro("xa.lqd", "contido anterior");
    const Resultado r = Executar(Ficheiro("f.sql", "CREATE TABLE t (x);\n"), destino);
    EXPECT_EQ(r.Saida, 1);
    EXPECT_TRUE(r.Erros.contains(QStringLiteral("xa existe"))) << r.Erros.toStdString();
    EXPECT_EQ(LerFicheiro(destino), "contido anterior");
}

TEST_F(TolvekBase, NomeaALinhaDaSentenzaQueFalla) {
    const QString fonte = Ficheiro("mal.sql",
                                   "-- comezo\n"
                                   "CREATE TABLE t (x);\n"
                                   "/* un comentario\n"
                                   "   longo */\n"
                                   "INSERT INTO t VALUES (1);\n"
                                   "\n"
                                   "INSERT INTO\n"
                                   "  non_hai VALUES (2);\n");
    const QString destino = Ficheiro("mal.lqd");
    const Resultado r = Executar(fonte, destino);
    EXPECT_EQ(r.Saida, 1);
    EXPECT_TRUE(r.Erros.startsWith(fonte + QStringLiteral(":7: "))) << r.Erros.toStdString();
    EXPECT_TRUE(r.Erros.contains(QStringLiteral("non_hai"))) << r.Erros.toStdString();
    EXPECT_FALSE(QFileInfo::exists(destino));
    // The temporary folder then holds only mal.sql.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 1);  // only the source is left
}

// Run with no arguments and no password in the environment, the tool must exit with 2 and print
// its usage line first.
TEST_F(TolvekBase, SenArgumentosDiComoSeUsa) {
    QProcess proceso;
    proceso.start(RutaBuild(QStringLiteral("tolvek-base")), {});
    proceso.waitForFinished();
    EXPECT_EQ(proceso.exitCode(), 2);
    EXPECT_TRUE(proceso.readAllStandardError().startsWith("Uso: tolvek-base"));
}

// Erro is the expected ErroExecucion number and Linha the expected ErroFonteSql line. A 0 in
// either means that kind of exception must not be thrown.
struct CasoConstruir {
    const char* Nome;
    QByteArray Sql;
    const char* Contrasinal;
    int Erro;
    int Linha;
};

class ConstruirBaseErros : public ::testing::TestWithParam<CasoConstruir> {};

// Calls ConstruirBase inside the test process rather than running the tool. A null Sql leaves the
// source file unwritten, and in every case no target may remain.
TEST_P(ConstruirBaseErros, FallaSenDeixarFicheiro) {
    const CasoConstruir& caso = GetParam();
    QTemporaryDir dir;
    const QString fonte = dir.filePath(QStringLiteral("f.sql"));
    if (!caso.Sql.isNull()) {
        QFile f(fonte);
        f.open(QIODevice::WriteOnly);
        f.write(caso.Sql);
    }
    const QString destino = dir.filePath(QStringLiteral("d.lqd"));
    int erro = 0;
    int linha = 0;
    // Only these two exception types are caught; any other one escapes the test body and gtest
    // reports it as a failure.
    try {
        ConstruirBase(fonte, destino, QString::fromUtf8(caso.Contrasinal));
    } catch (const ErroExecucion& e) {
        erro = e.Numero();
    } catch (const ErroFonteSql& e) {
        linha = e.Linha();
    }
    EXPECT_EQ(erro, caso.Erro) << caso.Nome;
    EXPECT_EQ(linha, caso.Linha) << caso.Nome;
    EXPECT_FALSE(QFileInfo::exists(destino)) << caso.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConstruirBaseErros,
    ::testing::Values(
        CasoConstruir{"sen contrasinal", "CREATE TABLE t (x);", "", 3031, 0},
        CasoConstruir{"contrasinal con punto e coma", "CREATE TABLE t (x);", "a;b", 3031, 0},
        CasoConstruir{"sen fonte", QByteArray(), "k", 53, 0},
        CasoConstruir{"duplicado",
                      "CREATE TABLE t (x TEXT COLLATE GALEGO);\nCREATE UNIQUE INDEX i ON t (x);\n"
                      "INSERT INTO t VALUES ('a');\nINSERT INTO t VALUES ('A');",
                      "k", 0, 4},
        CasoConstruir{"transaccion propia", "\n\nBEGIN;", "k", 0, 3}));

// The engine's texts that the tool's own cases do not reach, and those it has
// no Galician form for: told by their result code, never in English.
TEST(MensaxeMotor, PonEnGalegoOTextoDoMotorOuODaSuaClase) {
    // The "%2 e %1" case shows that markers inside a name from the engine come through as written,
    // not replaced. A text with no Galician form falls back to the message of its code's class,
    // such as the constraint class or a general one that gives the number (code 1).
    const struct {
        int Codigo;
        const char* Texto;
        const char* Galego;
    } casos[] = {
        {SQLITE_ERROR, "no such table: %2 e %1", "non existe a táboa «%2 e %1»"},
        {SQLITE_ERROR, "3 values for 2 columns", "3 valores para 2 columnas"},
        {SQLITE_CONSTRAINT_FOREIGNKEY, "FOREIGN KEY constraint failed",
         "referencia a unha fila que non existe"},
        {SQLITE_INTERRUPT, "interrupted", "a fonte supera o límite de pasos"},
        {SQLITE_AUTH, "not authorized", "operación non permitida"},
        {SQLITE_IOERR_WRITE, "disk I/O error", "erro de disco ao escribir a base"},
        {SQLITE_FULL, "database or disk is full", "o disco está cheo"},
        {SQLITE_TOOBIG, "string or blob too big", "texto ou valor demasiado grande"},
        {SQLITE_CONSTRAINT_TRIGGER, "nada que se coñeza",
         "a fila non cumpre unha restrición da táboa"},
        {SQLITE_ERROR, "a text of a later engine",
         "o motor de datos rexeita a sentenza (código 1)"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(dao::MensaxeMotor(caso.Codigo, QString::fromUtf8(caso.Texto)).toStdString(),
                  caso.Galego)
            << caso.Texto;
    }
}

// The limits for a source that is not ours fail as any statement does.
TEST_F(TolvekBase, UnhaFonteDetidaPolosLimitesNomeaASuaLinhaEnGalego) {
    // The limits are set with designated initializers. ATTACH is refused outright, and the endless
    // recursive WITH is stopped after 10000 steps. The text from what() holds the line and the
    // Galician message, without a path.
    const struct {
        const char* Descricion;
        QByteArray Sql;
        LimitesFonte Limites;
        const char* Erro;
    } casos[] = {
        {"anexar outro ficheiro",
         "CREATE TABLE t (x);\nATTACH 'outra.lqd' AS outra;\n",
         {.DenegarAnexar = true},
         "2: operación non permitida"},
        {"fonte longa",
         "CREATE TABLE t (x);\nWITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n)\n"
         "SELECT count(*) FROM n;\n",
         {.MaximoPasos = 10000},
         "2: a fonte supera o límite de pasos"},
    };
    int n = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Descricion);
        const QString nome = QStringLiteral("l%1").arg(++n);
        const QString fonte =
            Ficheiro((nome + QStringLiteral(".sql")).toUtf8().constData(), caso.Sql);
        const QString destino = Ficheiro((nome + QStringLiteral(".lqd")).toUtf8().constData());
        QString erro;
        try {
            // Any ErroFonteSql is caught and its what() text kept; if none is thrown, erro stays
            // empty and the comparison fails.
            ConstruirBase(fonte, destino, QStringLiteral("k"), {}, caso.Limites);
        } catch (const ErroFonteSql& e) {
            erro = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(erro.toStdString(), caso.Erro);
        EXPECT_EQ(QDir(dir_.path()).entryList({nome + QStringLiteral(".lqd*")}), QStringList());
    }
}

TEST(Contrasinal, OEntornoPrimaSobreOConf) {
    CartafolSistemaProba cartafol;
    // The conf uses CR LF endings and a line starting with #, and the password must still be read
    // without a trailing CR.
    cartafol.EscribirFicheiro("tolvek.conf", "# Tolvek\r\ndatos=x\r\ncontrasinal=do conf\r\n");
    const QByteArray anterior = qgetenv("TOLVEK_CONTRASINAL");
    qputenv("TOLVEK_CONTRASINAL", "do entorno");
    EXPECT_EQ(LerContrasinal(cartafol.Ruta()), "do entorno");
    EXPECT_EQ(LerContrasinalConf(cartafol.Ruta()), "do conf");
    // An empty variable counts as unset, so the conf value is used. A folder with no conf gives an
    // empty password.
    qputenv("TOLVEK_CONTRASINAL", "");
    EXPECT_EQ(LerContrasinal(cartafol.Ruta()), "do conf");
    EXPECT_EQ(LerContrasinal(cartafol.Ruta("non hai")), "");
    EXPECT_EQ(LerContrasinalEntorno(), "");
    qputenv("TOLVEK_CONTRASINAL", anterior);
}

}  // namespace
