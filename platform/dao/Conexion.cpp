#include "platform/dao/Conexion.h"

#include "platform/ErroExecucion.h"
#include "platform/dao/ErrosDao.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QList>
#include <algorithm>
#include <cstring>

namespace dao {

namespace {

int CompararCodigos(const QList<uint>& a, const QList<uint>& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t ca = QChar::toLower(static_cast<char32_t>(a[i]));
        const char32_t cb = QChar::toLower(static_cast<char32_t>(b[i]));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

char MinusculaAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char16_t MinusculaAscii16(char32_t c) {
    return static_cast<char16_t>(c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c);
}

// Collation callback over UTF-8: ASCII bytes are compared in place; from the
// first other byte on, the rest of both texts is compared by code points.
int ColacionGalego(void*, int longoA, const void* a, int longoB, const void* b) {
    const char* textoA = static_cast<const char*>(a);
    const char* textoB = static_cast<const char*>(b);
    const int n = std::min(longoA, longoB);
    int i = 0;
    for (; i < n; ++i) {
        const unsigned char ua = static_cast<unsigned char>(textoA[i]);
        const unsigned char ub = static_cast<unsigned char>(textoB[i]);
        if (ua >= 0x80 || ub >= 0x80) {
            break;
        }
        const char ca = MinusculaAscii(textoA[i]);
        const char cb = MinusculaAscii(textoB[i]);
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    if (i == n) {
        return longoA < longoB ? -1 : (longoA > longoB ? 1 : 0);
    }
    return CompararCodigos(QString::fromUtf8(textoA + i, longoA - i).toUcs4(),
                           QString::fromUtf8(textoB + i, longoB - i).toUcs4());
}

}  // namespace

int CompararGalego(const QString& a, const QString& b) {
    return CompararCodigos(a.toUcs4(), b.toUcs4());
}

std::optional<Colacion> ColacionPorNome(const QString& nome) {
    if (nome.compare(QLatin1String("BINARY"), Qt::CaseInsensitive) == 0) {
        return Colacion::Binaria;
    }
    if (nome.compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) == 0) {
        return Colacion::SenMaiusculasAscii;
    }
    if (nome.compare(QLatin1String("GALEGO"), Qt::CaseInsensitive) == 0) {
        return Colacion::Galego;
    }
    return std::nullopt;
}

namespace {

// FNV-1a over the UTF-16 units of the text as compared, then mixed so that
// the low bits, which index a table, depend on every unit.
class HashFnv {
  public:
    void Engadir(char32_t codigo) {
        if (QChar::requiresSurrogates(codigo)) {
            Unidade(QChar::highSurrogate(codigo));
            Unidade(QChar::lowSurrogate(codigo));
        } else {
            Unidade(static_cast<char16_t>(codigo));
        }
    }
    size_t Valor() const {
        uint64_t h = h_;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return static_cast<size_t>(h);
    }

  private:
    void Unidade(char16_t u) { h_ = (h_ ^ u) * 0x100000001b3ULL; }

    uint64_t h_ = 0xcbf29ce484222325ULL;
};

}  // namespace

// GALEGO calls two texts equal when they have as many code points and each
// pair has one lower-case form (ASCII bytes are folded to the same): the hash
// is that of the text with every code point in lower case.
size_t HashComparable(QStringView texto, Colacion colacion) {
    HashFnv hash;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        char32_t c = texto[i].unicode();
        if (colacion == Colacion::Galego) {
            if (QChar::isHighSurrogate(c) && i + 1 < texto.size() &&
                texto[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(texto[i], texto[i + 1]);
                ++i;
            }
            c = c < 0x80 ? MinusculaAscii16(c) : QChar::toLower(c);
        } else if (colacion == Colacion::SenMaiusculasAscii) {
            c = MinusculaAscii16(c);
        }
        hash.Engadir(c);
    }
    return hash.Valor();
}

qsizetype LonxitudeCaracteres(QStringView texto) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < texto.size(); ++i, ++n) {
        if (texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
            ++i;
        }
    }
    return n;
}

int NumeroErroSqlite(int codigo) {
    switch (codigo & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return ErroEnUso;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return ErroNonBase;
        case SQLITE_CONSTRAINT:
            return (codigo == SQLITE_CONSTRAINT_UNIQUE || codigo == SQLITE_CONSTRAINT_PRIMARYKEY)
                       ? ErroDuplicado
                       : ErroBaseDanada;
        case SQLITE_READONLY:
            return ErroSoLectura;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return ErroSenPermiso;
        case SQLITE_IOERR:
        case SQLITE_FULL:
            return ErroDisco;
        default:
            return ErroBaseDanada;
    }
}

QString Identificador(const QString& nome) {
    QString citado = nome;
    citado.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + citado + QLatin1Char('"');
}

Conexion::Conexion(const QString& ruta, Modo modo, const QString& contrasinal) {
    int bandeiras = SQLITE_OPEN_READONLY;
    if (modo == Modo::LecturaEscritura) {
        bandeiras = SQLITE_OPEN_READWRITE;
    } else if (modo == Modo::Crear) {
        bandeiras = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    }
    // A connection belongs to the thread that opened it: the engine need not
    // lock it on every call.
    bandeiras |= SQLITE_OPEN_NOMUTEX;
    const int codigo = sqlite3_open_v2(ruta.toUtf8().constData(), &base_, bandeiras, nullptr);
    if (codigo != SQLITE_OK) {
        const int numero = NumeroErroSqlite(codigo);
        sqlite3_close_v2(base_);
        base_ = nullptr;
        throw ErroExecucion(numero);
    }
    sqlite3_extended_result_codes(base_, 1);
    if (!contrasinal.isEmpty()) {
        QByteArray clave = contrasinal.toUtf8();
        const int codigoClave =
            sqlite3_key(base_, clave.constData(), static_cast<int>(clave.size()));
        clave.fill('\0');
        if (codigoClave != SQLITE_OK) {
            Fallar(codigoClave);
        }
    }
    const int codigoColacion =
        sqlite3_create_collation_v2(base_, "GALEGO", SQLITE_UTF8, nullptr, ColacionGalego, nullptr);
    if (codigoColacion != SQLITE_OK) {
        Fallar(codigoColacion);
    }
}

int64_t Conexion::Cambios() const {
    return sqlite3_total_changes(base_);
}

Conexion::~Conexion() {
    sqlite3_close_v2(base_);
}

void Conexion::Fallar(int codigo) const {
    const int numero = NumeroErroSqlite(codigo);
    if (numero == ErroBaseDanada && base_ != nullptr) {
        throw ErroExecucion(numero, DescricionErro(numero) + QStringLiteral(": ") +
                                        QString::fromUtf8(sqlite3_errmsg(base_)));
    }
    throw ErroExecucion(numero);
}

void Conexion::Executar(const QString& sql) {
    const int codigo = sqlite3_exec(base_, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (codigo != SQLITE_OK) {
        Fallar(sqlite3_extended_errcode(base_));
    }
}

Sentenza Conexion::Preparar(const QString& sql) {
    const QByteArray texto = sql.toUtf8();
    sqlite3_stmt* sentenza = nullptr;
    const int codigo = sqlite3_prepare_v2(base_, texto.constData(), static_cast<int>(texto.size()),
                                          &sentenza, nullptr);
    if (codigo != SQLITE_OK) {
        Fallar(codigo);
    }
    return Sentenza(*this, sentenza);
}

bool Conexion::SoLectura() const {
    return sqlite3_db_readonly(base_, "main") == 1;
}

Sentenza::Sentenza(Conexion& conexion, sqlite3_stmt* sentenza)
    : conexion_(&conexion), sentenza_(sentenza) {}

Sentenza::~Sentenza() {
    Finalizar();
}

Sentenza::Sentenza(Sentenza&& outra) noexcept
    : conexion_(std::exchange(outra.conexion_, nullptr)),
      sentenza_(std::exchange(outra.sentenza_, nullptr)) {}

Sentenza& Sentenza::operator=(Sentenza&& outra) noexcept {
    if (this != &outra) {
        Finalizar();
        conexion_ = std::exchange(outra.conexion_, nullptr);
        sentenza_ = std::exchange(outra.sentenza_, nullptr);
    }
    return *this;
}

void Sentenza::Finalizar() {
    sqlite3_finalize(sentenza_);
    sentenza_ = nullptr;
}

void Sentenza::Reiniciar() {
    sqlite3_reset(sentenza_);
    sqlite3_clear_bindings(sentenza_);
}

void Sentenza::Ligar(std::initializer_list<Variante> valores) {
    Reiniciar();
    int posicion = 1;
    for (const Variante& valor : valores) {
        LigarEn(posicion++, valor);
    }
}

void Sentenza::LigarEn(int posicion, const Variante& valor) {
    int codigo = SQLITE_OK;
    switch (valor.TipoValor()) {
        case Variante::Tipo::Null:
            codigo = sqlite3_bind_null(sentenza_, posicion);
            break;
        case Variante::Tipo::Numero: {
            const double numero = valor.Numero();
            const auto enteiro = static_cast<sqlite3_int64>(numero);
            codigo = static_cast<double>(enteiro) == numero
                         ? sqlite3_bind_int64(sentenza_, posicion, enteiro)
                         : sqlite3_bind_double(sentenza_, posicion, numero);
            break;
        }
        case Variante::Tipo::Texto: {
            const QByteArray texto = valor.Texto().toUtf8();
            codigo = sqlite3_bind_text(sentenza_, posicion, texto.constData(),
                                       static_cast<int>(texto.size()), SQLITE_TRANSIENT);
            break;
        }
    }
    if (codigo != SQLITE_OK) {
        conexion_->Fallar(codigo);
    }
}

bool Sentenza::Paso() {
    const int codigo = sqlite3_step(sentenza_);
    if (codigo == SQLITE_ROW) {
        return true;
    }
    if (codigo == SQLITE_DONE) {
        sqlite3_reset(sentenza_);
        return false;
    }
    const int extendido = sqlite3_extended_errcode(conexion_->Manexador());
    sqlite3_reset(sentenza_);
    conexion_->Fallar(extendido);
}

int Sentenza::NumColumnas() const {
    return sqlite3_column_count(sentenza_);
}

QString Sentenza::NomeColumna(int columna) const {
    return QString::fromUtf8(sqlite3_column_name(sentenza_, columna));
}

Variante Sentenza::Columna(int columna) const {
    switch (sqlite3_column_type(sentenza_, columna)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return sqlite3_column_int64(sentenza_, columna);
        case SQLITE_FLOAT:
            return sqlite3_column_double(sentenza_, columna);
        default: {
            const auto* texto =
                reinterpret_cast<const char*>(sqlite3_column_text(sentenza_, columna));
            return QString::fromUtf8(texto, sqlite3_column_bytes(sentenza_, columna));
        }
    }
}

int Sentenza::NumParametros() const {
    return sqlite3_bind_parameter_count(sentenza_);
}

QString Sentenza::NomeParametro(int posicion) const {
    return QString::fromUtf8(sqlite3_bind_parameter_name(sentenza_, posicion));
}

}  // namespace dao
