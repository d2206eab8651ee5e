#pragma once
// One SQLCipher connection and its prepared statements, for the DAO objects and
// the data tool. Every connection is keyed with the password before its first
// read and has the collation GALEGO registered:
//
// GALEGO compares texts without regard to case over every letter, accented
// capitals included ("Á" equals "á", "Ñ" equals "ñ"), while accents still
// count ("a" is not "á"). Texts are ordered by the code points of their
// lower-case forms, so equal keys are adjacent in an index and a prefix range
// [p, p || char(0x10FFFF)) holds exactly the texts that begin with p.
//
// SQLite failures become ErroExecucion with the database engine's numbers:
// | SQLite                                 | number |
// |----------------------------------------|--------|
// | BUSY, LOCKED                           | 3045   |
// | NOTADB, CORRUPT                        | 3343   |
// | CONSTRAINT (unique, primary key)       | 3022   |
// | READONLY                               | 3027   |
// | CANTOPEN, PERM, AUTH                   | 3051   |
// | IOERR, FULL                            | 3043   |
// | anything else (SQL text errors, ...)   | 3049   |

#include "platform/dao/Variante.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace dao {

// Compares two texts as the collation GALEGO does: <0, 0 or >0.
int CompararGalego(const QString& a, const QString& b);

// The collations whose equality HashComparable mirrors.
enum class Colacion { Binaria, SenMaiusculasAscii, Galego };

// BINARY, NOCASE and GALEGO by their SQL names (any case); none for any other.
std::optional<Colacion> ColacionPorNome(const QString& nome);

// A hash of the text as the collation compares it: texts that the collation
// calls equal have one hash.
size_t HashComparable(QStringView texto, Colacion colacion);

// The text's length in characters (code points) as the engine's length()
// counts them: texts that any of these collations calls equal have one length.
qsizetype LonxitudeCaracteres(QStringView texto);

class Conexion;

// A prepared statement, finalized when the object goes.
class Sentenza {
  public:
    Sentenza() = default;
    Sentenza(Conexion& conexion, sqlite3_stmt* sentenza);
    ~Sentenza();
    Sentenza(Sentenza&& outra) noexcept;
    Sentenza& operator=(Sentenza&& outra) noexcept;
    Sentenza(const Sentenza&) = delete;
    Sentenza& operator=(const Sentenza&) = delete;

    // Resets the statement and binds the values to ?1, ?2, ... in order.
    void Ligar(std::initializer_list<Variante> valores);
    void LigarEn(int posicion, const Variante& valor);
    void Reiniciar();
    // One step: true while it gives a row, false when it is done.
    bool Paso();
    int NumColumnas() const;
    QString NomeColumna(int columna) const;
    Variante Columna(int columna) const;
    int NumParametros() const;
    QString NomeParametro(int posicion) const;
    void Finalizar();
    bool Preparada() const { return sentenza_ != nullptr; }
    sqlite3_stmt* Manexador() const { return sentenza_; }

  private:
    Conexion* conexion_ = nullptr;
    sqlite3_stmt* sentenza_ = nullptr;
};

// Used by the thread that opened it only.
class Conexion {
  public:
    enum class Modo { Lectura, LecturaEscritura, Crear };

    // Opens the file keyed with the password (no key when it is empty).
    Conexion(const QString& ruta, Modo modo, const QString& contrasinal);
    ~Conexion();
    Conexion(const Conexion&) = delete;
    Conexion& operator=(const Conexion&) = delete;

    void Executar(const QString& sql);
    Sentenza Preparar(const QString& sql);
    bool SoLectura() const;
    sqlite3* Manexador() const { return base_; }

    // Held with an exclusive write lock from its opening: no other connection
    // can change the file, so every change is one this connection counts.
    void PorExclusiva() { exclusiva_ = true; }
    bool Exclusiva() const { return exclusiva_; }
    // Rows changed by this connection since it opened.
    int64_t Cambios() const;

    // Throws the ErroExecucion for a SQLite result code of this connection.
    [[noreturn]] void Fallar(int codigo) const;

  private:
    sqlite3* base_ = nullptr;
    bool exclusiva_ = false;
};

// The number that a SQLite result code gives (table above).
int NumeroErroSqlite(int codigo);

// A name between double quotes, for tables, indexes and columns.
QString Identificador(const QString& nome);

}  // namespace dao
