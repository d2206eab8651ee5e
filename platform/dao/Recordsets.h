#pragma once
// The two kinds of recordset behind dao::Recordset: table-type recordsets and
// the results of stored queries.

#include "platform/dao/Dao.h"

#include <optional>

namespace dao {

// The table's name as stored, found without regard to case.
std::optional<QString> NomeTaboa(Conexion& conexion, const QString& nome);

// 3078 when the table is missing.
std::unique_ptr<Recordset> AbrirTaboa(Database& base, Conexion& conexion, const QString& nome);

std::unique_ptr<Recordset> CrearResultado(Database& base, const std::vector<QString>& columnas,
                                          std::vector<std::vector<Variante>> filas);

// The statements of a table-type recordset on table t with index i on key k,
// each a "SELECT rowid, *" of at most one row. Exposed for the tests of the
// query plans.
struct SqlTaboa {
    QString Buscar;            // the first row of key ?1
    QString Primeira;          // the first row in index order
    QString SeguinteMesma;     // the next row of key ?1 after rowid ?2
    QString SeguinteClave;     // the first row of a key above ?1
    QString SeguinteTrasNull;  // the first row whose key is not Null
    QString Derradeira;        // the last row in index order
};
SqlTaboa SqlIndice(const QString& taboa, const QString& indice, const QString& clave);

}  // namespace dao
