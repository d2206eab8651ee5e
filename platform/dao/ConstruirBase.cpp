#include "platform/dao/ConstruirBase.h"

#include "platform/ErroExecucion.h"
#include "platform/dao/Conexion.h"
#include "platform/dao/ErrosDao.h"
#include "platform/dao/MensaxesMotor.h"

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

// The engine's last failure on the connection, in Galician.
QString MensaxeDe(sqlite3* base) {
    return dao::MensaxeMotor(sqlite3_extended_errcode(base),
                             QString::fromUtf8(sqlite3_errmsg(base)));
}

// The tool's own BEGIN and COMMIT; a failure there is the target's, not a line's.
void ExecutarPropia(sqlite3* base, const char* sql) {
    if (sqlite3_exec(base, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw ErroExecucion(dao::NumeroErroSqlite(sqlite3_extended_errcode(base)), MensaxeDe(base));
    }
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
        if (codigo == SQLITE_OK && sentenza != nullptr) {
            do {
                codigo = sqlite3_step(sentenza);
            } while (codigo == SQLITE_ROW);
        }
        sqlite3_finalize(sentenza);
        if (codigo != SQLITE_OK && codigo != SQLITE_DONE) {
            throw ErroFonteSql(LinhaDe(sql, posicion), MensaxeDe(base));
        }
        // Past a COMMIT or ROLLBACK of its own the source would write outside
        // the one transaction that a failure undoes.
        if (sqlite3_get_autocommit(base) != 0) {
            throw ErroFonteSql(LinhaDe(sql, posicion),
                               QStringLiteral("a fonte non pode pechar a transacción"));
        }
        posicion = resto - inicio;
    }
}

const QByteArray MarcaNulo = QByteArrayLiteral("\\N");

// An editor may begin a UTF-8 file with it; it is no part of the text.
const QByteArray MarcaOrde = QByteArrayLiteral("\xEF\xBB\xBF");

// Why these bytes cannot be read as text, or an empty text when they can. The
// engine would cut a text at a NUL byte.
QString DefectoTexto(QByteArrayView texto) {
    if (!texto.isValidUtf8()) {
        return QStringLiteral("texto que non é UTF-8");
    }
    if (texto.contains('\0')) {
        return QStringLiteral("byte NUL no texto");
    }
    return {};
}

// Refuses the source at its first line that cannot be read as text.
void ComprobarFonte(const QByteArray& sql) {
    if (DefectoTexto(sql).isEmpty()) {
        return;
    }
    int linha = 1;
    for (const QByteArray& l : sql.split('\n')) {
        if (const QString defecto = DefectoTexto(l); !defecto.isEmpty()) {
            throw ErroFonteSql(linha, defecto);
        }
        ++linha;
    }
}

// 53 naming the file, which may be the source or any rows file. A leading
// byte-order mark is passed over.
void Abrir(QFile& ficheiro) {
    if (!ficheiro.open(QIODevice::ReadOnly)) {
        throw ErroExecucion(dao::ErroFicheiroNonAtopado,
                            QStringLiteral("non se pode ler %1").arg(ficheiro.fileName()));
    }
    if (ficheiro.peek(MarcaOrde.size()) == MarcaOrde) {
        ficheiro.skip(MarcaOrde.size());
    }
}

// A statement of the tool's own for a rows file: a failure names its first line.
dao::Sentenza Preparar(dao::Conexion& conexion, const QString& sql, const CargaTaboa& carga) {
    sqlite3_stmt* sentenza = nullptr;
    if (sqlite3_prepare_v2(conexion.Manexador(), sql.toUtf8().constData(), -1, &sentenza,
                           nullptr) != SQLITE_OK) {
        throw ErroFonteSql(1, MensaxeDe(conexion.Manexador()), carga.Ruta);
    }
    return dao::Sentenza(conexion, sentenza);
}

// The number of fields a row of the table takes: its columns as "*" lists
// them. A table that is not there is refused even when no row names it.
int NumCampos(dao::Conexion& conexion, const CargaTaboa& carga) {
    const dao::Sentenza columnas = Preparar(
        conexion, QStringLiteral("SELECT * FROM %1").arg(dao::Identificador(carga.Taboa)), carga);
    return sqlite3_column_count(columnas.Manexador());
}

void CargarFilas(dao::Conexion& conexion, const CargaTaboa& carga) {
    QFile ficheiro(carga.Ruta);
    Abrir(ficheiro);
    const int numCampos = NumCampos(conexion, carga);
    const QString marcas = QStringLiteral("?") + QStringLiteral(",?").repeated(numCampos - 1);
    dao::Sentenza insercion = Preparar(
        conexion,
        QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(dao::Identificador(carga.Taboa), marcas),
        carga);
    sqlite3_stmt* sentenza = insercion.Manexador();
    for (int linha = 1; !ficheiro.atEnd(); ++linha) {
        QByteArray fila = ficheiro.readLine();
        if (fila.endsWith('\n')) {
            fila.chop(1);
        }
        if (fila.endsWith('\r')) {
            fila.chop(1);
        }
        if (const QString defecto = DefectoTexto(fila); !defecto.isEmpty()) {
            throw ErroFonteSql(linha, defecto, carga.Ruta);
        }
        const QList<QByteArray> campos = fila.split('\t');
        if (campos.size() != numCampos) {
            throw ErroFonteSql(
                linha,
                QStringLiteral("%1 campos, agardábanse %2").arg(campos.size()).arg(numCampos),
                carga.Ruta);
        }
        sqlite3_reset(sentenza);
        for (int i = 0; i < numCampos; ++i) {
            const QByteArray& campo = campos[i];
            if (campo == MarcaNulo) {
                sqlite3_bind_null(sentenza, i + 1);
            } else {
                sqlite3_bind_text(sentenza, i + 1, campo.constData(),
                                  static_cast<int>(campo.size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(sentenza) != SQLITE_DONE) {
            throw ErroFonteSql(linha, MensaxeDe(conexion.Manexador()), carga.Ruta);
        }
    }
}

// The engine's progress handler counts in units of this many steps.
constexpr int PasosPorAviso = 1000;

void AplicarLimites(sqlite3* base, const LimitesFonte& limites, int& avisos) {
    if (limites.DenegarAnexar) {
        sqlite3_set_authorizer(
            base,
            [](void*, int accion, const char*, const char*, const char*, const char*) {
                return accion == SQLITE_ATTACH ? SQLITE_DENY : SQLITE_OK;
            },
            nullptr);
    }
    if (limites.MaximoPasos > 0) {
        avisos = limites.MaximoPasos / PasosPorAviso + 1;
        sqlite3_progress_handler(
            base, PasosPorAviso,
            [](void* restantes) { return --*static_cast<int*>(restantes) < 0 ? 1 : 0; }, &avisos);
    }
}

}  // namespace

ErroFonteSql::ErroFonteSql(int linha, QString mensaxe, QString ficheiro)
    : linha_(linha),
      ficheiro_(std::move(ficheiro)),
      mensaxe_(std::move(mensaxe)),
      texto_(QStringLiteral("%1: %2").arg(linha_).arg(mensaxe_).toStdString()) {}

void ConstruirBase(const QString& rutaFonte, const QString& rutaDestino, const QString& contrasinal,
                   const std::vector<CargaTaboa>& cargas, const LimitesFonte& limites) {
    if (QFileInfo::exists(rutaDestino)) {
        throw ErroExecucion(dao::ErroFicheiroXaExiste);
    }
    if (contrasinal.isEmpty() || contrasinal.contains(QLatin1Char(';'))) {
        throw ErroExecucion(dao::ErroContrasinal);
    }
    QFile fonte(rutaFonte);
    Abrir(fonte);
    const QByteArray sql = fonte.readAll();
    ComprobarFonte(sql);

    QTemporaryFile parcial(rutaDestino + QStringLiteral(".XXXXXX"));
    if (!parcial.open()) {
        throw ErroExecucion(dao::ErroAccesoRuta);
    }
    {
        int avisos = 0;  // outlives the connection whose handler counts it down
        dao::Conexion conexion(parcial.fileName(), dao::Conexion::Modo::Crear, contrasinal);
        AplicarLimites(conexion.Manexador(), limites, avisos);
        ExecutarPropia(conexion.Manexador(), "BEGIN");
        ExecutarFonte(conexion, sql);
        for (const CargaTaboa& carga : cargas) {
            CargarFilas(conexion, carga);
        }
        ExecutarPropia(conexion.Manexador(), "COMMIT");
    }
    if (!parcial.rename(rutaDestino)) {
        throw ErroExecucion(dao::ErroFicheiroXaExiste);
    }
    parcial.setAutoRemove(false);
}
