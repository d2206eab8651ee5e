/*
 * Implements two recordsets: one over an SQLite table, read one row at a time through prepared
 * statements, and one over rows already held in memory. AbrirTaboa finds the table's stored name,
 * reads its columns and builds RecordsetTaboa. That recordset walks rows in rowid order until
 * Index swaps in the statements from SqlIndice, which order by key and then rowid. Seek asks
 * ClavesIndice first, then the answers remembered in MemoriaConexion, and only then the engine.
 * Every read goes through LerFila, which records rowid_ and clave_ as the place the next step
 * continues from.
 */
#include "platform/dao/Recordsets.h"

#include "platform/ErroExecucion.h"
#include "platform/dao/ErrosDao.h"
#include "platform/dao/MemoriaConexion.h"

#include <QStringList>
#include <optional>
#include <string_view>

namespace dao {

namespace {

const QString ComparacionIgual = QStringLiteral("=");

// How SQLite gives a column its affinity from its declared type: text when
// the type names characters, unless it names an integer.
bool AfinidadeTexto(const QString& tipo) {
    // Follows SQLite's rule order, where INT wins first: "BIGINT" and even "POINT" are not text,
    // while "VARCHAR(20)" and "CLOB" are. A type naming none of these, such as "BLOB", is not text
    // either.
    const QString t = tipo.toUpper();
    return !t.contains(QLatin1String("INT")) &&
           (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) ||
            t.contains(QLatin1String("TEXT")));
}

// The two vectors run in parallel: DeTexto[c] belongs to Nomes[c], in the table's column order.
struct ColumnasTaboa {
    std::vector<QString> Nomes;
    std::vector<bool> DeTexto;  // of text affinity
};

ColumnasTaboa ColumnasDaTaboa(Conexion& conexion, const QString& taboa) {
    // In table_info, column 1 is the name and column 2 the declared type, with one row per column
    // in declaration order.
    Sentenza info =
        conexion.Preparar(QStringLiteral("PRAGMA table_info(%1)").arg(Identificador(taboa)));
    ColumnasTaboa columnas;
    while (info.Paso()) {
        columnas.Nomes.push_back(info.Columna(1).Texto());
        columnas.DeTexto.push_back(AfinidadeTexto(info.Columna(2).Texto()));
    }
    return columnas;
}

struct IndiceTaboa {
    QString Nome;  // as stored
    QString Clave;
    QString Colacion;
};

// The index and its key column, when the table has it.
std::optional<IndiceTaboa> IndiceDaTaboa(Conexion& conexion, const QString& taboa,
                                         const QString& indice) {
    Sentenza lista =
        conexion.Preparar(QStringLiteral("PRAGMA index_list(%1)").arg(Identificador(taboa)));
    QString nome;
    while (lista.Paso()) {
        const QString candidato = lista.Columna(1).Texto();
        if (candidato.compare(indice, Qt::CaseInsensitive) == 0) {
            nome = candidato;
        }
    }
    if (nome.isEmpty()) {
        return std::nullopt;
    }
    Sentenza info =
        conexion.Preparar(QStringLiteral("PRAGMA index_xinfo(%1)").arg(Identificador(nome)));
    // Only the first row of index_xinfo is read, which is the index's first key column. Its column
    // 2 is Null when that key is an expression or the rowid, and the index then counts as absent.
    // Column 4 is the key's collation name.
    if (!info.Paso() || info.Columna(2).EsNull()) {
        return std::nullopt;
    }
    return IndiceTaboa{nome, info.Columna(2).Texto(), info.Columna(4).Texto()};
}

class RecordsetTaboa final : public Recordset {
  public:
    // The base is built from columnas.Nomes before the members below move that vector away,
    // because a base class is initialized ahead of members.
    RecordsetTaboa(Database& base, Conexion& conexion, QString taboa, ColumnasTaboa columnas)
        : Recordset(base, columnas.Nomes),
          taboa_(std::move(taboa)),
          columnas_(std::move(columnas.Nomes)),
          deTexto_(std::move(columnas.DeTexto)) {
        const QString t = Identificador(taboa_);
        primeira_ = conexion.Preparar(
            QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid LIMIT 1").arg(t));
        seguinte_ = conexion.Preparar(
            QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid > ?1 ORDER BY rowid LIMIT 1")
                .arg(t));
        derradeira_ = conexion.Preparar(
            QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid DESC LIMIT 1").arg(t));
        conta_ = conexion.Preparar(QStringLiteral("SELECT count(*) FROM %1").arg(t));
        QStringList nomes;
        QStringList marcas;
        // For example, columns a and b give INSERT INTO t (a,b) VALUES (?1,?2). Update binds the
        // new row's values by these positions, so those values must follow the table's column
        // order.
        for (size_t c = 0; c < columnas_.size(); ++c) {
            nomes << Identificador(columnas_[c]);
            marcas << QStringLiteral("?%1").arg(c + 1);
        }
        inserir_ = conexion.Preparar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                         .arg(t, nomes.join(u','), marcas.join(u',')));
        borrar_ = conexion.Preparar(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(t));
        // An empty table has no first row, so the recordset starts at its end.
        if (!LerPrimeira()) {
            PorPosicion(Posicion::Fin);
        }
    }

    ~RecordsetTaboa() override { Close(); }

    void Index(const QString& nome) override {
        Conexion& conexion = ConexionAberta();
        const auto indice = IndiceDaTaboa(conexion, taboa_, nome);
        if (!indice) {
            throw ErroExecucion(ErroSenIndice);
        }
        // From here on, reads follow the index, and seguinte_ now takes both key and rowid.
        // conta_, inserir_ and borrar_ stay as the constructor prepared them.
        const SqlTaboa sql = SqlIndice(taboa_, indice->Nome, indice->Clave);
        buscar_ = conexion.Preparar(sql.Buscar);
        primeira_ = conexion.Preparar(sql.Primeira);
        seguinte_ = conexion.Preparar(sql.SeguinteMesma);
        seguinteClave_ = conexion.Preparar(sql.SeguinteClave);
        seguinteTrasNull_ = conexion.Preparar(sql.SeguinteTrasNull);
        derradeira_ = conexion.Preparar(sql.Derradeira);
        // Set before LerPrimeira below so that the row it reads records clave_. PosicionCampo
        // throws when the key column is not among the table's columns.
        columnaClave_ = PosicionCampo(indice->Clave);
        // Remembered answers belong to the previous key column, so they are dropped.
        memoria_.Esquecer();
        claves_.Indice(taboa_, indice->Clave, deTexto_[columnaClave_],
                       ColacionPorNome(indice->Colacion));
        if (!LerPrimeira()) {
            PorPosicion(Posicion::Fin);
        }
    }

    void Seek(const QString& comparacion, const Variante& clave) override {
        ComprobarAberto();
        if (columnaClave_ < 0) {
            throw ErroExecucion(ErroSenIndiceActual);
        }
        if (comparacion != ComparacionIgual) {
            throw ErroExecucion(ErroArgumento);
        }
        // A text key (every seek the checker makes) is looked up in place.
        Conexion& conexion = ConexionAberta();
        // Only a text key takes the shortcuts below. Any other kind skips both of them and always
        // queries the engine.
        const QString* texto = clave.SeTexto();
        if (texto != nullptr && claves_.Ausente(conexion, *texto)) {
            PorResultadoBusca(std::nullopt);
            return;
        }
        // The view reads the QString's UTF-16 storage in place and lives only as long as clave.
        // Gardar copies it into a key of its own.
        const std::u16string_view chave =
            texto != nullptr
                ? std::u16string_view(reinterpret_cast<const char16_t*>(texto->utf16()),
                                      static_cast<size_t>(texto->size()))
                : std::u16string_view();
        // Valida refuses on a connection that does not hold its file exclusively. It also clears
        // every remembered answer if the connection has changed a row since the last time it
        // asked.
        const bool lembrar = texto != nullptr && memoria_.Valida(conexion);
        if (lembrar) {
            // A remembered miss is a stored nullopt, so it also answers without a query.
            if (const auto* gardada = memoria_.Buscar(chave)) {
                PorResultadoBusca(*gardada);
                return;
            }
        }
        buscar_.Ligar({clave});
        std::optional<FilaBuscada> fila;
        if (LerFila(buscar_)) {
            // LerFila has just set rowid_ and clave_ for the found row, so the snapshot holds
            // where a later LerSeguinte should continue.
            fila = FilaBuscada{rowid_, clave_, FilaActual()};
        }
        PorResultadoBusca(fila);
        if (lembrar) {
            // The row is moved into the memory only after PorResultadoBusca has used it. A miss is
            // stored as well.
            memoria_.Gardar(chave, std::move(fila));
        }
    }

    std::optional<qsizetype> LonxitudeMaximaClave() override {
        ComprobarAberto();
        if (columnaClave_ < 0) {
            throw ErroExecucion(ErroSenIndiceActual);
        }
        return claves_.LonxitudeMaxima(ConexionAberta());
    }

    std::optional<qsizetype> LonxitudeMaximaClaveAta(qsizetype ata) override {
        const std::optional<qsizetype> maxima = LonxitudeMaximaClave();
        // The held maximum is enough when there is none or when it fits within ata. Only a longer
        // key forces a fresh measure: with a longest key of 40 and ata 32, the keys of at most 32
        // characters are measured.
        if (!maxima || *maxima <= ata) {
            return maxima;
        }
        return claves_.LonxitudeMaximaAta(ConexionAberta(), ata);
    }

    long RecordCount() override {
        ComprobarAberto();
        // The statement is reset before stepping so the count runs afresh, and again after reading
        // so it is not left partway through its result.
        conta_.Reiniciar();
        conta_.Paso();
        const long total = static_cast<long>(conta_.Columna(0).Numero());
        conta_.Reiniciar();
        return total;
    }

    void AddNew() override {
        ComprobarAberto();
        PorEngadindo(true);
    }

    void Update() override {
        ComprobarAberto();
        if (!Engadindo()) {
            throw ErroExecucion(ErroSenAddNew);
        }
        // Reset first so that the statement can run again after its previous insert.
        inserir_.Reiniciar();
        for (size_t c = 0; c < NovaFila().size(); ++c) {
            inserir_.LigarEn(static_cast<int>(c) + 1, NovaFila()[c]);
        }
        // A refused row is dropped too: the next AddNew starts afresh.
        PorEngadindo(false);
        inserir_.Paso();
    }

    void Delete() override {
        ComprobarAberto();
        if (PosicionActual() != Posicion::Fila) {
            throw ErroExecucion(ErroSenFilaActual);
        }
        // rowid_ and clave_ are left as they were, so a following LerSeguinte reads on from where
        // the deleted row stood.
        borrar_.Ligar({rowid_});
        borrar_.Paso();
        PorPosicion(Posicion::Borrada);
    }

  protected:
    bool LerPrimeira() override {
        primeira_.Reiniciar();
        return LerFila(primeira_);
    }

    bool LerSeguinte() override {
        if (columnaClave_ < 0) {
            // Without an index the order is by rowid alone, so the next row is the first one with
            // a larger rowid.
            seguinte_.Ligar({rowid_});
            return LerFila(seguinte_);
        }
        // Example with (key, rowid) pairs (a,1), (a,5) and (b,2): at (a,5) no later row has key a,
        // so the first key above a gives (b,2). SeguinteMesma compares with IS, so a Null key also
        // finds the next Null row. Because > Null matches nothing, a Null key instead moves on to
        // the first non-Null key, since Nulls come first in ascending order.
        seguinte_.Ligar({clave_, rowid_});
        if (LerFila(seguinte_)) {
            return true;
        }
        if (clave_.EsNull()) {
            seguinteTrasNull_.Reiniciar();
            return LerFila(seguinteTrasNull_);
        }
        seguinteClave_.Ligar({clave_});
        return LerFila(seguinteClave_);
    }

    bool LerDerradeira() override {
        derradeira_.Reiniciar();
        return LerFila(derradeira_);
    }

    void LiberarSentenzas() override {
        for (Sentenza* s : {&buscar_, &primeira_, &seguinte_, &seguinteClave_, &seguinteTrasNull_,
                            &derradeira_, &conta_, &inserir_, &borrar_}) {
            s->Finalizar();
        }
    }

  private:
    int PosicionCampo(const QString& nome) const {
        for (size_t c = 0; c < columnas_.size(); ++c) {
            if (columnas_[c].compare(nome, Qt::CaseInsensitive) == 0) {
                return static_cast<int>(c);
            }
        }
        throw ErroExecucion(ErroSenIndice);
    }

    // Takes the statement's row, if any, as the current row; the statement is
    // reset so that it holds no read lock.
    bool LerFila(Sentenza& sentenza) {
        // Column 0 is the rowid from SELECT rowid, *, and the rest are the table's columns in
        // order, so valores[columnaClave_] is the key. The values are copied before the reset,
        // because the reset discards the current row.
        if (!sentenza.Paso()) {
            return false;
        }
        rowid_ = sentenza.Columna(0);
        std::vector<Variante> valores;
        for (int c = 1; c < sentenza.NumColumnas(); ++c) {
            valores.push_back(sentenza.Columna(c));
        }
        sentenza.Reiniciar();
        if (columnaClave_ >= 0) {
            clave_ = valores[columnaClave_];
        }
        PorFila(std::move(valores));
        return true;
    }

    // What a Seek found: the row and where it stands, or nothing.
    struct FilaBuscada {
        Variante Rowid;
        Variante Clave;
        std::vector<Variante> Valores;
    };

    void PorResultadoBusca(const std::optional<FilaBuscada>& fila) {
        // NoMatch is set on every seek and is true only for a miss, which leaves the recordset
        // with no current row.
        PorNoMatch(!fila);
        if (!fila) {
            PorPosicion(Posicion::SenFila);
            return;
        }
        rowid_ = fila->Rowid;
        clave_ = fila->Clave;
        PorFila(fila->Valores);
    }

    QString taboa_;
    std::vector<QString> columnas_;
    std::vector<bool> deTexto_;
    MemoriaConexion<std::optional<FilaBuscada>> memoria_;
    ClavesIndice claves_;
    int columnaClave_ = -1;
    Variante rowid_;
    Variante clave_;
    Sentenza buscar_, primeira_, seguinte_, seguinteClave_, seguinteTrasNull_, derradeira_;
    Sentenza conta_, inserir_, borrar_;
};

class RecordsetResultado final : public Recordset {
  public:
    RecordsetResultado(Database& base, const std::vector<QString>& columnas,
                       std::vector<std::vector<Variante>> filas)
        : Recordset(base, columnas), filas_(std::move(filas)) {
        if (!LerPrimeira()) {
            PorPosicion(Posicion::Fin);
        }
    }

    ~RecordsetResultado() override { Close(); }

    long RecordCount() override {
        ComprobarAberto();
        return static_cast<long>(filas_.size());
    }

  protected:
    bool LerPrimeira() override { return Ir(0); }
    bool LerSeguinte() override { return Ir(actual_ + 1); }
    // With no rows, size() - 1 wraps to the largest size_t, which Ir rejects as past the end.
    bool LerDerradeira() override { return Ir(filas_.size() - 1); }
    void LiberarSentenzas() override {}

  private:
    bool Ir(size_t fila) {
        if (fila >= filas_.size()) {
            return false;
        }
        actual_ = fila;
        PorFila(filas_[fila]);
        return true;
    }

    std::vector<std::vector<Variante>> filas_;
    size_t actual_ = 0;
};

}  // namespace

// Only tables are considered, not views or indexes. The first case-insensitive match wins, and the
// statement is reset before the early return.
std::optional<QString> NomeTaboa(Conexion& conexion, const QString& nome) {
    Sentenza taboas =
        conexion.Preparar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    while (taboas.Paso()) {
        const QString candidato = taboas.Columna(0).Texto();
        if (candidato.compare(nome, Qt::CaseInsensitive) == 0) {
            taboas.Reiniciar();
            return candidato;
        }
    }
    return std::nullopt;
}

std::unique_ptr<Recordset> AbrirTaboa(Database& base, Conexion& conexion, const QString& nome) {
    const auto taboa = NomeTaboa(conexion, nome);
    if (!taboa) {
        throw ErroExecucion(ErroSenTaboa);
    }
    return std::make_unique<RecordsetTaboa>(base, conexion, *taboa,
                                            ColumnasDaTaboa(conexion, *taboa));
}

std::unique_ptr<Recordset> CrearResultado(Database& base, const std::vector<QString>& columnas,
                                          std::vector<std::vector<Variante>> filas) {
    return std::make_unique<RecordsetResultado>(base, columnas, std::move(filas));
}

SqlTaboa SqlIndice(const QString& taboa, const QString& indice, const QString& clave) {
    // INDEXED BY makes SQLite use this index or fail to prepare the statement, so the plan cannot
    // quietly fall back to a scan.
    const QString desde = QStringLiteral("SELECT rowid, * FROM %1 INDEXED BY %2 ")
                              .arg(Identificador(taboa), Identificador(indice));
    const QString k = Identificador(clave);
    // rowid breaks ties between equal keys, so (key, rowid) gives a total order, and stepping from
    // one pair to the next visits each row once. The entries follow SqlTaboa's field order.
    return {
        desde + QStringLiteral("WHERE %1 = ?1 ORDER BY rowid LIMIT 1").arg(k),
        desde + QStringLiteral("ORDER BY %1, rowid LIMIT 1").arg(k),
        desde + QStringLiteral("WHERE %1 IS ?1 AND rowid > ?2 ORDER BY rowid LIMIT 1").arg(k),
        desde + QStringLiteral("WHERE %1 > ?1 ORDER BY %1, rowid LIMIT 1").arg(k),
        desde + QStringLiteral("WHERE %1 IS NOT NULL ORDER BY %1, rowid LIMIT 1").arg(k),
        desde + QStringLiteral("ORDER BY %1 DESC, rowid DESC LIMIT 1").arg(k),
    };
}

}  // namespace dao
