#pragma once
// The DAO objects that the program uses, over SQLCipher files.
//
//   auto db = dao::OpenDatabase(ruta, true, false, ";pwd=" + contrasinal);
//   auto t = db->OpenRecordset("diccionario principal", dao::dbOpenTable);
//   t->Index("entrada");
//   t->Seek("=", palabra);
//   if (!t->NoMatch()) { QString e = t->Fields("entrada").Value().Texto(); }
//   dao::QueryDef* q = db->QueryDefs("consulta primeira aproximacion");
//   q->Parameters("patron").SetValue(patron);
//   auto r = q->OpenRecordset();
//   while (!r->EOF_()) { ...; r->MoveNext(); }
//
// Storage:
// - A table keeps its name, spaces included. An index is an SQLite index of the
//   same name whose first column is the key; text keys use the collation GALEGO
//   (see Conexion.h). Index order is key order, then insertion order (rowid).
//   Tables must have a rowid.
// - Stored queries are the rows of consultas_gardadas(nome, sql). A parameter
//   "raiz dubida" is written :raiz_dubida in the SQL. Values are always bound.
// - Names of tables, indexes, fields, queries and parameters compare without
//   regard to case.
//
// Opening (OpenDatabase):
// - the connect string ";pwd=VALUE" gives the SQLCipher key (the value ends at
//   the next ";"); without it the file is opened with no key;
// - exclusive holds an exclusive lock from the opening to Close, so any other
//   opener, in this process or another, gets 3045; without it the file is shared;
//   an exclusive connection keeps up to 16 MB of the pages it has read;
// - read-only opens the file for reading (with exclusive, others may still read);
// - 3024 the file is missing; 3343 it is empty, is an unprotected SQLite file,
//   or its size is no whole number of pages; 3031 it does not open with the key
//   (a protected file cannot tell a wrong key from damage); 3051 it cannot be
//   written although read-write was asked.
//
// Objects and their owners:
// - OpenDatabase gives the Database to its caller. Closing it (or destroying it)
//   closes every recordset and query object it gave; using one afterwards
//   raises 3420. Close of a closed object does nothing.
// - OpenRecordset (on a Database or on a QueryDef) gives the Recordset to its
//   caller; it is closed when the caller closes or destroys it.
// - QueryDefs returns an object that the Database owns: the same object for the
//   same name, valid as long as the Database object lives, keeping the
//   parameter values last set.
// - Fields and Parameters return objects owned by their recordset or query.
//
// Table-type recordsets (OpenRecordset with dbOpenTable):
// - prepare their statements once, when opened and when Index is set; Seek is
//   one lookup through the index, never a scan;
// - start on their first row (EOF when empty); Index moves to the first row in
//   the index's order; without an index rows go in insertion order;
// - Seek "=" finds the first row of the key in index order, equal keys in
//   insertion order, and MoveNext goes on in index order; a failed Seek sets
//   NoMatch and leaves no current row; only "=" is offered (5 otherwise);
//   Seek without an index raises 3019;
// - AddNew starts a new row with every field Null; Fields(...).SetValue fills
//   it; Update inserts it and the current row stays where it was (3020 without
//   AddNew; 3022 for a duplicate in a unique index, and the refused row is
//   dropped, so the next AddNew starts afresh);
// - Delete removes the current row; MoveNext then goes to the row after it.
// - On an exclusive connection a Seek may be answered without the file: from
//   the remembered answers of earlier seeks, or, for a key no row holds, from
//   the table's keys held as bits (MemoriaConexion.h); both are dropped when
//   the connection changes a row.
// Query recordsets (QueryDef::OpenRecordset) read the whole result when opened:
// RecordCount is its number of rows from the start, and the rows do not change
// afterwards. They cannot be sought, indexed or changed (3251).
// Both: Fields(name).Value() of no current row, MoveNext at EOF, and MoveFirst
// or MoveLast of an empty recordset raise 3021; an unknown field raises 3265.

#include "platform/dao/Conexion.h"
#include "platform/dao/MemoriaConexion.h"
#include "platform/dao/Variante.h"

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dao {

constexpr int dbOpenTable = 1;

class Database;
class Recordset;
class QueryDef;

std::unique_ptr<Database> OpenDatabase(const QString& ruta, bool exclusive, bool readOnly,
                                       const QString& connect);

class Field {
  public:
    Field(Recordset& recordset, int columna, QString nome);
    const QString& Name() const { return nome_; }
    Variante Value() const;
    void SetValue(const Variante& valor);

  private:
    Recordset* recordset_;
    int columna_;
    QString nome_;
};

class Recordset {
  public:
    virtual ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    virtual void Index(const QString& nome);
    virtual void Seek(const QString& comparacion, const Variante& clave);
    bool NoMatch() const;
    // Not of DAO: the current index's longest key in characters (0 for an
    // empty table), so that a caller that would seek many keys leaves out
    // those no row can hold; none when the index's comparison can call texts
    // of two lengths equal. Tables only, like Seek.
    virtual std::optional<qsizetype> LonxitudeMaximaClave();
    // The same among the keys of at most `ata` characters: longer ones, which
    // the caller has no use for, do not widen it.
    virtual std::optional<qsizetype> LonxitudeMaximaClaveAta(qsizetype ata);

    Field& Fields(const QString& nome);
    void MoveFirst();
    void MoveNext();
    void MoveLast();
    bool EOF_() const;
    virtual long RecordCount();

    virtual void AddNew();
    virtual void Update();
    virtual void Delete();
    void Close();

  protected:
    enum class Posicion { Fila, SenFila, Borrada, Fin };

    Recordset(Database& base, const std::vector<QString>& columnas);

    // The row that a move finds, or false when there is none.
    virtual bool LerPrimeira() = 0;
    virtual bool LerSeguinte() = 0;
    virtual bool LerDerradeira() = 0;
    virtual void LiberarSentenzas() = 0;

    Conexion& ConexionAberta();
    void ComprobarAberto() const;
    [[noreturn]] static void NonSoportado();
    void PorFila(std::vector<Variante> valores);
    void PorPosicion(Posicion posicion) { posicion_ = posicion; }
    Posicion PosicionActual() const { return posicion_; }
    void PorNoMatch(bool valor) { noMatch_ = valor; }
    const std::vector<Variante>& FilaActual() const { return fila_; }
    std::vector<Variante>& NovaFila() { return novaFila_; }
    bool Engadindo() const { return engadindo_; }
    void PorEngadindo(bool valor);

  private:
    friend class Field;
    friend class Database;

    Variante ValorCampo(int columna) const;
    void PorValorCampo(int columna, const Variante& valor);
    void PecharDesdeBase();

    Database* base_;
    std::vector<Field> campos_;
    std::vector<Variante> fila_;
    std::vector<Variante> novaFila_;
    Posicion posicion_ = Posicion::SenFila;
    bool noMatch_ = false;
    bool engadindo_ = false;
};

class Parameter {
  public:
    explicit Parameter(QString nome) : nome_(std::move(nome)) {}
    const QString& Name() const { return nome_; }
    const Variante& Value() const { return valor_; }
    void SetValue(const Variante& valor) { valor_ = valor; }

  private:
    QString nome_;
    Variante valor_;
};

class QueryDef {
  public:
    QueryDef(Database& base, QString nome, const QString& sql);
    ~QueryDef();
    QueryDef(const QueryDef&) = delete;
    QueryDef& operator=(const QueryDef&) = delete;

    const QString& Name() const { return nome_; }
    Parameter& Parameters(const QString& nome);
    std::unique_ptr<Recordset> OpenRecordset();
    void Close();

  private:
    // The rows of one run of the query.
    struct Resultado {
        std::vector<QString> Columnas;
        std::vector<std::vector<Variante>> Filas;
    };

    Resultado Executar();
    std::u16string ChaveMemoria() const;

    Database* base_;
    QString nome_;
    Sentenza sentenza_;
    std::vector<Parameter> parametros_;
    // Results by parameter values.
    MemoriaConexion<Resultado> memoria_;
};

class Database {
  public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& Name() const { return nome_; }
    std::unique_ptr<Recordset> OpenRecordset(const QString& nome, int tipo = dbOpenTable);
    QueryDef* QueryDefs(const QString& nome);
    void Close();

  private:
    friend std::unique_ptr<Database> OpenDatabase(const QString&, bool, bool, const QString&);
    friend class Recordset;
    friend class QueryDef;

    Database(QString nome, std::unique_ptr<Conexion> conexion);
    Conexion& ConexionAberta();
    void Rexistrar(Recordset* recordset);
    void Esquecer(Recordset* recordset);

    QString nome_;
    std::unique_ptr<Conexion> conexion_;
    std::vector<Recordset*> recordsets_;
    std::vector<std::unique_ptr<QueryDef>> consultas_;
};

}  // namespace dao
