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
        // The engine reads a statement only up to a NUL byte; past it nothing
        // would ever be consumed again.
        if (codigo == SQLITE_OK && sentenza == nullptr && resto == inicio + posicion) {
            throw ErroFonteSql(LinhaDe(sql, posicion), QStringLiteral("byte NUL no texto SQL"));
        }
        if (codigo == SQLITE_OK && sentenza != nullptr) {
            do {
                codigo = sqlite3_step(sentenza);
            } while (codigo == SQLITE_ROW);
        }
        sqlite3_finalize(sentenza);
        if (codigo != SQLITE_OK && codigo != SQLITE_DONE) {
            throw ErroFonteSql(LinhaDe(sql, posicion), QString::fromUtf8(sqlite3_errmsg(base)));
        }
        posicion = resto - inicio;
    }
}

const QByteArray MarcaNulo = QByteArrayLiteral("\\N");

const QString NonEUtf8 = QStringLiteral("texto que non é UTF-8");

// The line of the first byte that is not UTF-8, or 0 when there is none.
int LinhaNonUtf8(const QByteArray& texto) {
    if (QByteArrayView(texto).isValidUtf8()) {
        return 0;
    }
    int linha = 1;
    for (const QByteArray& l : texto.split('\n')) {
        if (!QByteArrayView(l).isValidUtf8()) {
            return linha;
        }
        ++linha;
    }
    return 0;
}

// 53 naming the file, which may be the source or any rows file.
void Abrir(QFile& ficheiro) {
    if (!ficheiro.open(QIODevice::ReadOnly)) {
        throw ErroExecucion(dao::ErroFicheiroNonAtopado,
                            QStringLiteral("non se pode ler %1").arg(ficheiro.fileName()));
    }
}

void CargarFilas(dao::Conexion& conexion, const CargaTaboa& carga) {
    QFile ficheiro(carga.Ruta);
    Abrir(ficheiro);
    sqlite3* base = conexion.Manexador();
    sqlite3_stmt* sentenza = nullptr;
    int numCampos = 0;
    const auto fallo = [&](int linha, const QString& mensaxe) {
        sqlite3_finalize(sentenza);
        return ErroFonteSql(linha, mensaxe, carga.Ruta);
    };
    for (int linha = 1; !ficheiro.atEnd(); ++linha) {
        QByteArray fila = ficheiro.readLine();
        if (fila.endsWith('\n')) {
            fila.chop(1);
        }
        if (fila.endsWith('\r')) {
            fila.chop(1);
        }
        if (!QByteArrayView(fila).isValidUtf8()) {
            throw fallo(linha, NonEUtf8);
        }
        const QList<QByteArray> campos = fila.split('\t');
        if (sentenza == nullptr) {
            numCampos = static_cast<int>(campos.size());
            QString marcas = QStringLiteral("?");
            marcas += QStringLiteral(",?").repeated(numCampos - 1);
            QString nome = carga.Taboa;
            nome.replace(QLatin1Char('"'), QLatin1String("\"\""));
            const QByteArray sql =
                QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(nome, marcas).toUtf8();
            if (sqlite3_prepare_v2(base, sql.constData(), -1, &sentenza, nullptr) != SQLITE_OK) {
                throw fallo(linha, QString::fromUtf8(sqlite3_errmsg(base)));
            }
        }
        if (campos.size() != numCampos) {
            throw fallo(
                linha,
                QStringLiteral("%1 campos, agardábanse %2").arg(campos.size()).arg(numCampos));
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
            throw fallo(linha, QString::fromUtf8(sqlite3_errmsg(base)));
        }
    }
    sqlite3_finalize(sentenza);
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
    if (const int linha = LinhaNonUtf8(sql)) {
        throw ErroFonteSql(linha, NonEUtf8);
    }

    QTemporaryFile parcial(rutaDestino + QStringLiteral(".XXXXXX"));
    if (!parcial.open()) {
        throw ErroExecucion(dao::ErroAccesoRuta);
    }
    {
        int avisos = 0;  // outlives the connection whose handler counts it down
        dao::Conexion conexion(parcial.fileName(), dao::Conexion::Modo::Crear, contrasinal);
        AplicarLimites(conexion.Manexador(), limites, avisos);
        conexion.Executar(QStringLiteral("BEGIN"));
        ExecutarFonte(conexion, sql);
        for (const CargaTaboa& carga : cargas) {
            CargarFilas(conexion, carga);
        }
        conexion.Executar(QStringLiteral("COMMIT"));
    }
    if (!parcial.rename(rutaDestino)) {
        throw ErroExecucion(dao::ErroFicheiroXaExiste);
    }
    parcial.setAutoRemove(false);
}
