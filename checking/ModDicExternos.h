#pragma once
// The external term dictionaries: their records, the list file
// "diccionarios.ovk" that keeps them between runs, and the lookups.
//
// List file: records of 306 bytes, no header, no terminator; a trailing piece
// shorter than a record is not one and is never overwritten.
//   offset 0    1 byte     Estado
//   offset 1    255 bytes  Ruta, Windows-1252, blank-filled
//   offset 256  50 bytes   Nome, Windows-1252, blank-filled

#include "estado/Programa.h"

class QListWidget;

inline const QString TaboaTermos = QStringLiteral("tabla de termos");
inline const QString IndiceTermos = QStringLiteral("termo");

constexpr int LonxitudeRexistroDic = 306;
constexpr int MaximoDicExternos = 254;

QString RutaListaDicExternos(const Programa& p);

// Reads every whole record of the list file (created empty when missing).
// More than 254 records raise 6 (overflow).
void LerDicExternos(Programa& p);

// Opens every usable dictionary once as a test, keeps the active ones open and
// frees the records whose dictionary cannot be opened, telling the user.
void AbrirDicExternos(Programa& p);

// The path of record k's dictionary in the data folder. The name comes from a
// file on disk, so one that is not a plain file name (a separator, "." or
// "..") raises 52 rather than reach outside the data folder.
QString RutaDicExterno(const Programa& p, int k);

// Opens record k's dictionary into BasesDicExternos[k] and TaboasDicExternos[k];
// on a failure nothing stays open and the failure goes to the caller.
void AbrirDicExterno(Programa& p, int k);
// Closes record k's dictionary (its recordset with it).
void PecharDicExterno(Programa& p, int k);

// Lists the usable dictionaries in record order, ticking the active ones. The
// ticks are set without raising the list's change signals, so no dictionary is
// opened or closed by filling it.
void EncherListaDicExternos(Programa& p, QListWidget* lista);

// True when an active dictionary holds the (lower-cased) word.
bool BuscarEnDicExternos(Programa& p, const QString& palabra);

// Writes records 1 to NumDicExternos at their places; nothing else is touched.
void GardarDicExternos(const Programa& p);

// Windows refuses to replace or delete a file that another program holds open;
// here the exclusive opening of a database is what holds it (the lexical
// database itself, for one): 70 (permission denied) when it is so held.
void ComprobarQueNonEstaEnUso(const QString& ruta, const QString& conexion);

// The index of the record whose trimmed name equals the trimmed nome, 0 for none.
uint8_t BuscarIndiceDicExterno(const Programa& p, const QString& nome);
