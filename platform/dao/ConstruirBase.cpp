#include "platform/dao/ConstruirBase.h"

#include "platform/ErroExecucion.h"
#include "platform/dao/Conexion.h"
#include "platform/dao/ErrosDao.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// Moves past blanks and comments to the first character of the next statement.
qsizetype ComezoSentenza(const QByteArray& sql, qsizetype desde) {
    qsizetype i = desde;
    while (i < sql.size()) {
        if (QChar::isSpace(static_cast<unsigned char>(sql[i]))) {
            ++i;
        } else if (sql.mid(i, 2) == "--") {
            const qsizetype fin = sql.indexOf('\n', i);
            i = fin < 0 ? sql.size() : fin + 1;
        } else if (sql.mid(i, 2) == "/*") {
            const qsizetype fin = sql.indexOf("*/", i + 2);
            i = fin < 0 ? sql.size() : fin + 2;
        } else {
            break;
        }
    }
    return i;
}

int LinhaDe(const QByteArray& sql, qsizetype posicion) {
    return static_cast<int>(sql.left(posicion).count('\n')) + 1;
}

void ExecutarFonte(dao::Conexion& conexion, const QByteArray& sql) {
    sqlite3* base = conexion.Manexador();
    const char* inicio = sql.constData();
    qsizetype posicion = 0;
    while (true) {
        posicion = ComezoSentenza(sql, posicion);
        if (posicion >= sql.size()) {
            return;
        }
        sqlite3_stmt* sentenza = nullptr;
        const char* resto = nullptr;
        int codigo = sqlite3_prepare_v2(base, inicio + posicion,
                                        static_cast<int>(sql.size() - posicion), &sentenza, &resto);
        while (codigo == SQLITE_OK && sentenza != nullptr &&
               (codigo = sqlite3_step(sentenza)) == SQLITE_ROW) {
        }
        sqlite3_finalize(sentenza);
        if (codigo != SQLITE_OK && codigo != SQLITE_DONE) {
            throw ErroFonteSql(LinhaDe(sql, posicion), QString::fromUtf8(sqlite3_errmsg(base)));
        }
        posicion = resto - inicio;
    }
}

}  // namespace

ErroFonteSql::ErroFonteSql(int linha, QString mensaxe)
    : linha_(linha),
      mensaxe_(std::move(mensaxe)),
      texto_(QStringLiteral("%1: %2").arg(linha_).arg(mensaxe_).toStdString()) {}

void ConstruirBase(const QString& rutaFonte, const QString& rutaDestino,
                   const QString& contrasinal) {
    if (QFileInfo::exists(rutaDestino)) {
        throw ErroExecucion(dao::ErroFicheiroXaExiste);
    }
    if (contrasinal.isEmpty() || contrasinal.contains(QLatin1Char(';'))) {
        throw ErroExecucion(dao::ErroContrasinal);
    }
    QFile fonte(rutaFonte);
    if (!fonte.open(QIODevice::ReadOnly)) {
        throw ErroExecucion(dao::ErroFicheiroNonAtopado);
    }
    const QByteArray sql = fonte.readAll();

    QTemporaryFile parcial(rutaDestino + QStringLiteral(".XXXXXX"));
    if (!parcial.open()) {
        throw ErroExecucion(dao::ErroAccesoRuta);
    }
    {
        dao::Conexion conexion(parcial.fileName(), dao::Conexion::Modo::Crear, contrasinal);
        conexion.Executar(QStringLiteral("BEGIN"));
        ExecutarFonte(conexion, sql);
        conexion.Executar(QStringLiteral("COMMIT"));
    }
    if (!parcial.rename(rutaDestino)) {
        throw ErroExecucion(dao::ErroFicheiroXaExiste);
    }
    parcial.setAutoRemove(false);
}
