/*
 * Puts the DAO objects over SQLCipher connections. OpenDatabase checks the file on disk, opens a
 * Conexion with the key from the connect string, and proves the key with a first read before it
 * hands out a Database. The Database keeps raw pointers to the recordsets it gave: each registers
 * itself in its constructor and unregisters when it is closed or destroyed. The Database also owns
 * the QueryDef objects, and its Close makes every recordset and query release its statements
 * before the connection goes. A QueryDef binds its parameter values and either runs again or
 * serves a remembered result for the same values.
 */
#include "platform/dao/Dao.h"

#include "platform/ErroExecucion.h"
#include "platform/dao/ErrosDao.h"
#include "platform/dao/Recordsets.h"

// Defined before the header is included, so the header's codec declarations are visible.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace dao {

namespace {

// SQLCipher writes whole pages of this size; any protected file is a multiple of it.
constexpr qint64 TamanoPaxina = 1024;
// The 16 bytes, NUL included, that begin an SQLite file with no key. A file starting with them is
// refused as 3343.
constexpr QByteArrayView CabeceiraSqliteSenClave("SQLite format 3\0", 16);

const QString TaboaConsultas = QStringLiteral("consultas_gardadas");

bool MesmoNome(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The value of "pwd=" in a connect string such as ";pwd=VALUE".
QString ContrasinalDaConexion(const QString& connect) {
    // The split on ";" means the value can hold no ";". The name is trimmed and compared without
    // case, but the value is not trimmed. For example, ";PWD=abc;x=1" gives "abc". A part such as
    // "=x" is skipped because "=" sits at 0. With no pwd the result is empty.
    for (const QString& parte : connect.split(QLatin1Char(';'))) {
        const qsizetype igual = parte.indexOf(QLatin1Char('='));
        if (igual > 0 && MesmoNome(parte.left(igual).trimmed(), QStringLiteral("pwd"))) {
            return parte.mid(igual + 1);
        }
    }
    return {};
}

// A file that cannot be a protected database, whatever the key.
void ComprobarFicheiro(const QString& ruta) {
    // The checks run in order: missing or a folder gives 3024, unreadable gives 3051, then size
    // and header give 3343. A 2048-byte file passes the size test; a 1500-byte one fails, since
    // 1500 % 1024 is 476.
    const QFileInfo info(ruta);
    if (!info.exists() || info.isDir()) {
        throw ErroExecucion(ErroBaseNonAtopada);
    }
    QFile ficheiro(ruta);
    if (!ficheiro.open(QIODevice::ReadOnly)) {
        throw ErroExecucion(ErroSenPermiso);
    }
    // A file shorter than 16 bytes reads a shorter array, which cannot equal the header.
    const QByteArray cabeceira = ficheiro.read(CabeceiraSqliteSenClave.size());
    if (info.size() == 0 || info.size() % TamanoPaxina != 0 ||
        cabeceira == CabeceiraSqliteSenClave) {
        throw ErroExecucion(ErroNonBase);
    }
}

}  // namespace

std::unique_ptr<Database> OpenDatabase(const QString& ruta, bool exclusive, bool readOnly,
                                       const QString& connect) {
    ComprobarFicheiro(ruta);
    auto conexion = std::make_unique<Conexion>(
        ruta, readOnly ? Conexion::Modo::Lectura : Conexion::Modo::LecturaEscritura,
        ContrasinalDaConexion(connect));
    if (exclusive) {
        // Set before the first read, so the lock that read takes is held until the connection
        // closes.
        conexion->Executar(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    }
    try {
        // The file already passed ComprobarFicheiro, so a 3343 from this first read means the key
        // does not open it and is reported as 3031. Any other error passes through unchanged.
        conexion->Executar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const ErroExecucion& erro) {
        if (erro.Numero() == ErroNonBase) {
            throw ErroExecucion(ErroContrasinal);
        }
        throw;
    }
    if (exclusive) {
        // Set once the key is known good: the setting reads the file. No one
        // else can change the file, so pages read once stay good for the run:
        // 16 MB hold every page a long text touches in the lexical database
        // (11 MB), instead of reading and decrypting them again.
        conexion->Executar(QStringLiteral("PRAGMA cache_size=-16384"));
    }
    // This is checked after the key is proven, so a wrong key reports 3031 rather than 3051.
    if (!readOnly && conexion->SoLectura()) {
        throw ErroExecucion(ErroSenPermiso);
    }
    if (exclusive && !readOnly) {
        // An empty write transaction takes the exclusive lock at the opening rather than at the
        // first write. PorExclusiva is called only once that lock is held.
        conexion->Executar(QStringLiteral("BEGIN EXCLUSIVE; COMMIT;"));
        conexion->PorExclusiva();
    }
    // The constructor is private, so a direct new is used: make_unique could not reach it.
    return std::unique_ptr<Database>(
        new Database(QFileInfo(ruta).absoluteFilePath(), std::move(conexion)));
}

// --- Database

Database::Database(QString nome, std::unique_ptr<Conexion> conexion)
    : nome_(std::move(nome)), conexion_(std::move(conexion)) {}

Database::~Database() {
    Close();
}

// Every use of the connection passes here; after Close, conexion_ is null and the caller gets
// 3420.
Conexion& Database::ConexionAberta() {
    if (!conexion_) {
        throw ErroExecucion(ErroObxectoPechado);
    }
    return *conexion_;
}

void Database::Rexistrar(Recordset* recordset) {
    recordsets_.push_back(recordset);
}

void Database::Esquecer(Recordset* recordset) {
    std::erase(recordsets_, recordset);
}

// Recordsets release their statements before the connection is reset. Their base_ becomes null, so
// a recordset destroyed later does not touch this Database. The query objects stay in consultas_,
// but closed.
void Database::Close() {
    for (Recordset* recordset : recordsets_) {
        recordset->PecharDesdeBase();
    }
    recordsets_.clear();
    for (auto& consulta : consultas_) {
        consulta->Close();
    }
    conexion_.reset();
}

// The open check comes before the type check, so a closed Database gives 3420 even for a wrong
// type.
std::unique_ptr<Recordset> Database::OpenRecordset(const QString& nome, int tipo) {
    Conexion& conexion = ConexionAberta();
    if (tipo != dbOpenTable) {
        throw ErroExecucion(ErroArgumento);
    }
    return AbrirTaboa(*this, conexion, nome);
}

// An object already made is returned first, matched by name without case, so the same name gives
// the same pointer. Otherwise the stored row is read, and the object keeps the name as stored.
QueryDef* Database::QueryDefs(const QString& nome) {
    Conexion& conexion = ConexionAberta();
    const auto xaAberta = std::find_if(consultas_.begin(), consultas_.end(),
                                       [&](const auto& q) { return MesmoNome(q->Name(), nome); });
    if (xaAberta != consultas_.end()) {
        return xaAberta->get();
    }
    if (!NomeTaboa(conexion, TaboaConsultas)) {
        throw ErroExecucion(ErroSenElemento);
    }
    Sentenza busca = conexion.Preparar(
        QStringLiteral("SELECT nome, sql FROM consultas_gardadas WHERE nome = ?1 COLLATE GALEGO"));
    busca.Ligar({nome});
    if (!busca.Paso()) {
        throw ErroExecucion(ErroSenElemento);
    }
    const QString nomeGardado = busca.Columna(0).Texto();
    const QString sql = busca.Columna(1).Texto();
    busca.Reiniciar();
    consultas_.push_back(std::make_unique<QueryDef>(*this, nomeGardado, sql));
    return consultas_.back().get();
}

// --- QueryDef

QueryDef::QueryDef(Database& base, QString nome, const QString& sql)
    : base_(&base), nome_(std::move(nome)), sentenza_(base.ConexionAberta().Preparar(sql)) {
    // Positions run from 1 to NumParametros. The first character (":") is dropped and "_" becomes
    // a space, so parametros_[i] binds position i + 1 in Executar.
    for (int posicion = 1; posicion <= sentenza_.NumParametros(); ++posicion) {
        // ":raiz_dubida" is the parameter "raiz dubida".
        parametros_.emplace_back(
            sentenza_.NomeParametro(posicion).mid(1).replace(QLatin1Char('_'), QLatin1Char(' ')));
    }
}

QueryDef::~QueryDef() = default;

Parameter& QueryDef::Parameters(const QString& nome) {
    if (base_ == nullptr) {
        throw ErroExecucion(ErroObxectoPechado);
    }
    // Either spelling finds the parameter: "raiz_dubida" and "Raiz Dubida" both match
    // ":raiz_dubida".
    const QString buscado = QString(nome).replace(QLatin1Char('_'), QLatin1Char(' '));
    for (Parameter& parametro : parametros_) {
        if (MesmoNome(parametro.Name(), buscado)) {
            return parametro;
        }
    }
    throw ErroExecucion(ErroSenElemento);
}

QueryDef::Resultado QueryDef::Executar() {
    // The reset comes first, so a statement left partway through an earlier run can be bound
    // again. Every parameter is bound with the value last set, or its initial value.
    sentenza_.Reiniciar();
    for (size_t i = 0; i < parametros_.size(); ++i) {
        sentenza_.LigarEn(static_cast<int>(i) + 1, parametros_[i].Value());
    }
    Resultado resultado;
    for (int c = 0; c < sentenza_.NumColumnas(); ++c) {
        resultado.Columnas.push_back(sentenza_.NomeColumna(c));
    }
    while (sentenza_.Paso()) {
        std::vector<Variante>& fila = resultado.Filas.emplace_back();
        for (int c = 0; c < static_cast<int>(resultado.Columnas.size()); ++c) {
            fila.push_back(sentenza_.Columna(c));
        }
    }
    return resultado;
}

// The parameter values as one key: each value's type and text, the texts with
// their lengths.
std::u16string QueryDef::ChaveMemoria() const {
    QString chave;
    for (const Parameter& parametro : parametros_) {
        const Variante& valor = parametro.Value();
        switch (valor.TipoValor()) {
            case Variante::Tipo::Null:
                chave += u'0';
                break;
            case Variante::Tipo::Numero:
                // Null, 2.5 and "ab" give "012.5;22:ab". The length prefix keeps "ab","c"
                // ("22:ab21:c") apart from "a","bc" ("21:a22:bc"), and 17 digits keep distinct
                // numbers apart.
                chave += u'1' + QString::number(valor.Numero(), 'g', 17) + u';';
                break;
            case Variante::Tipo::Texto:
                chave += u'2' + QString::number(valor.Texto().size()) + u':' + valor.Texto();
                break;
        }
    }
    return chave.toStdU16String();
}

// A statement that writes, or held results that memoria_.Valida rejects, run again with the rows
// moved into the recordset. Otherwise a miss runs once and is kept under the key, and a hit reuses
// the kept result.
std::unique_ptr<Recordset> QueryDef::OpenRecordset() {
    if (base_ == nullptr) {
        throw ErroExecucion(ErroObxectoPechado);
    }
    // Only a query that reads gives the same rows for the same values.
    if (!sqlite3_stmt_readonly(sentenza_.Manexador()) ||
        !memoria_.Valida(base_->ConexionAberta())) {
        Resultado resultado = Executar();
        return CrearResultado(*base_, resultado.Columnas, std::move(resultado.Filas));
    }
    const std::u16string chave = ChaveMemoria();
    const Resultado* gardado = memoria_.Buscar(chave);
    if (gardado == nullptr) {
        gardado = &memoria_.Gardar(chave, Executar());
    }
    return CrearResultado(*base_, gardado->Columnas, gardado->Filas);
}

// After this, Parameters and OpenRecordset raise 3420, though QueryDefs still holds the object.
void QueryDef::Close() {
    sentenza_.Finalizar();
    base_ = nullptr;
}

// --- Field

Field::Field(Recordset& recordset, int columna, QString nome)
    : recordset_(&recordset), columna_(columna), nome_(std::move(nome)) {}

// A Field holds a column index and asks its recordset, so it always reads the row of the moment.
Variante Field::Value() const {
    return recordset_->ValorCampo(columna_);
}

void Field::SetValue(const Variante& valor) {
    recordset_->PorValorCampo(columna_, valor);
}

// --- Recordset

Recordset::Recordset(Database& base, const std::vector<QString>& columnas) : base_(&base) {
    // Column c becomes Field c, which indexes fila_ and novaFila_. Registration comes last so that
    // Database::Close can reach the recordset.
    campos_.reserve(columnas.size());
    for (size_t c = 0; c < columnas.size(); ++c) {
        campos_.emplace_back(*this, static_cast<int>(c), columnas[c]);
    }
    base.Rexistrar(this);
}

// After Close, or after the Database closed it, base_ is null, so a Database that is gone is never
// reached.
Recordset::~Recordset() {
    if (base_ != nullptr) {
        base_->Esquecer(this);
    }
}

Conexion& Recordset::ConexionAberta() {
    ComprobarAberto();
    return base_->ConexionAberta();
}

void Recordset::ComprobarAberto() const {
    if (base_ == nullptr) {
        throw ErroExecucion(ErroObxectoPechado);
    }
}

void Recordset::NonSoportado() {
    throw ErroExecucion(ErroNonSoportado);
}

// A second Close finds base_ null and does nothing.
void Recordset::Close() {
    if (base_ != nullptr) {
        LiberarSentenzas();
        base_->Esquecer(this);
        base_ = nullptr;
    }
}

// Database::Close is iterating recordsets_ and clears the list itself, so this does not call
// Esquecer.
void Recordset::PecharDesdeBase() {
    LiberarSentenzas();
    base_ = nullptr;
}

// The base versions raise 3251. NonSoportado never returns, so the functions with values need no
// return.
void Recordset::Index(const QString&) {
    NonSoportado();
}

void Recordset::Seek(const QString&, const Variante&) {
    NonSoportado();
}

std::optional<qsizetype> Recordset::LonxitudeMaximaClave() {
    NonSoportado();
}

std::optional<qsizetype> Recordset::LonxitudeMaximaClaveAta(qsizetype) {
    NonSoportado();
}

void Recordset::AddNew() {
    NonSoportado();
}

void Recordset::Update() {
    NonSoportado();
}

void Recordset::Delete() {
    NonSoportado();
}

long Recordset::RecordCount() {
    NonSoportado();
}

bool Recordset::NoMatch() const {
    ComprobarAberto();
    return noMatch_;
}

bool Recordset::EOF_() const {
    ComprobarAberto();
    return posicion_ == Posicion::Fin;
}

Field& Recordset::Fields(const QString& nome) {
    ComprobarAberto();
    for (Field& campo : campos_) {
        if (MesmoNome(campo.Name(), nome)) {
            return campo;
        }
    }
    throw ErroExecucion(ErroSenElemento);
}

void Recordset::PorFila(std::vector<Variante> valores) {
    fila_ = std::move(valores);
    posicion_ = Posicion::Fila;
}

// Starting an add gives one default Variante per field; ending it empties the buffer.
void Recordset::PorEngadindo(bool valor) {
    engadindo_ = valor;
    novaFila_.assign(valor ? campos_.size() : 0, Variante());
}

// An empty recordset ends at EOF with 3021.
void Recordset::MoveFirst() {
    ComprobarAberto();
    if (!LerPrimeira()) {
        posicion_ = Posicion::Fin;
        throw ErroExecucion(ErroSenFilaActual);
    }
}

void Recordset::MoveLast() {
    ComprobarAberto();
    if (!LerDerradeira()) {
        posicion_ = Posicion::Fin;
        throw ErroExecucion(ErroSenFilaActual);
    }
}

// Borrada is allowed, so after Delete a MoveNext reads the following row. Running out sets Fin and
// clears the row.
void Recordset::MoveNext() {
    ComprobarAberto();
    if (posicion_ == Posicion::Fin || posicion_ == Posicion::SenFila) {
        throw ErroExecucion(ErroSenFilaActual);
    }
    if (!LerSeguinte()) {
        posicion_ = Posicion::Fin;
        fila_.clear();
    }
}

// While adding, reads come from the new row whatever the position.
Variante Recordset::ValorCampo(int columna) const {
    ComprobarAberto();
    if (engadindo_) {
        return novaFila_[columna];
    }
    if (posicion_ != Posicion::Fila) {
        throw ErroExecucion(ErroSenFilaActual);
    }
    return fila_[columna];
}

// SetValue works only between AddNew and its end; otherwise it raises 3020.
void Recordset::PorValorCampo(int columna, const Variante& valor) {
    ComprobarAberto();
    if (!engadindo_) {
        throw ErroExecucion(ErroSenAddNew);
    }
    novaFila_[columna] = valor;
}

}  // namespace dao
