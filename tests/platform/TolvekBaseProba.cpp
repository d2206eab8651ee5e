// The data tool: tolvek-base SOURCE.sql FILE.lqd, and the code it shares with
// the tests' fixtures.

#include "platform/ErroExecucion.h"
#include "platform/dao/ConstruirBase.h"
#include "platform/dao/Contrasinal.h"
#include "platform/dao/Dao.h"

#include "BaseProba.h"
#include "CartafolProba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Resultado {
    int Saida;
    QString Erros;
};

class TolvekBase : public ::testing::Test {
  protected:
    QString Ficheiro(const char* nome, const QByteArray& contido = {}) const {
        const QString ruta = dir_.filePath(QString::fromUtf8(nome));
        if (!contido.isEmpty()) {
            QFile f(ruta);
            f.open(QIODevice::WriteOnly);
            f.write(contido);
        }
        return ruta;
    }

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
        const QString destino =
            Ficheiro(QStringLiteral("raro%1.lqd").arg(++n).toUtf8().constData());
        const QString fonte =
            Ficheiro(QStringLiteral("raro%1.sql").arg(n).toUtf8().constData(), caso.fonte);
        const Resultado r = Executar(fonte, destino);
        EXPECT_EQ(r.Saida, caso.saida) << caso.descricion << ": " << r.Erros.toStdString();
        if (caso.saida != 0) {
            EXPECT_TRUE(r.Erros.startsWith(fonte + QLatin1String(caso.linha)))
                << caso.descricion << ": " << r.Erros.toStdString();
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
        const auto nome = [n](const char* tipo) {
            return QStringLiteral("e%1.%2").arg(n).arg(tipo);
        };
        const QString fonte = Ficheiro(nome("sql").toUtf8().constData(), caso.Sql);
        const QString filas = Ficheiro(nome("tsv").toUtf8().constData(), caso.Filas);
        const QString destino = Ficheiro(nome("lqd").toUtf8().constData());
        const Resultado r = Executar(fonte, destino, {QStringLiteral("t=") + filas});
        const QString erro = QString::fromUtf8(caso.Erro)
                                 .replace(QLatin1String("FONTE"), fonte)
                                 .replace(QLatin1String("FILAS"), filas);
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
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 1);  // only the source is left
}

TEST_F(TolvekBase, SenArgumentosDiComoSeUsa) {
    QProcess proceso;
    proceso.start(RutaBuild(QStringLiteral("tolvek-base")), {});
    proceso.waitForFinished();
    EXPECT_EQ(proceso.exitCode(), 2);
    EXPECT_TRUE(proceso.readAllStandardError().startsWith("Uso: tolvek-base"));
}

struct CasoConstruir {
    const char* Nome;
    QByteArray Sql;
    const char* Contrasinal;
    int Erro;
    int Linha;
};

class ConstruirBaseErros : public ::testing::TestWithParam<CasoConstruir> {};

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

TEST(Contrasinal, OEntornoPrimaSobreOConf) {
    CartafolSistemaProba cartafol;
    cartafol.EscribirFicheiro("tolvek.conf", "# Tolvek\r\ndatos=x\r\ncontrasinal=do conf\r\n");
    const QByteArray anterior = qgetenv("TOLVEK_CONTRASINAL");
    qputenv("TOLVEK_CONTRASINAL", "do entorno");
    EXPECT_EQ(LerContrasinal(cartafol.Ruta()), "do entorno");
    EXPECT_EQ(LerContrasinalConf(cartafol.Ruta()), "do conf");
    qputenv("TOLVEK_CONTRASINAL", "");
    EXPECT_EQ(LerContrasinal(cartafol.Ruta()), "do conf");
    EXPECT_EQ(LerContrasinal(cartafol.Ruta("non hai")), "");
    EXPECT_EQ(LerContrasinalEntorno(), "");
    qputenv("TOLVEK_CONTRASINAL", anterior);
}

}  // namespace
