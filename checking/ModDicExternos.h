#pragma once
// The external term dictionaries: their records, the list file
// "diccionarios.ovk" that keeps them between runs, and the lookups.
//
// List file: records of 306 bytes, no header, no terminator; a trailing piece
// shorter than a record is not one and is never overwritten.
//   offset 0    1 byte     Estado
//   offset 1    255 bytes  Ruta, Windows-1252, blank-filled
//   offset 256  50 bytes   Nome, Windows-1252, blank-filled

#include "checking/Programa.h"

class QListWidget;

constexpr int LonxitudeRexistroDic = 306;
constexpr int MaximoDicExternos = 254;

QString RutaListaDicExternos(const Programa& p);

// Reads every whole record of the list file (created empty when missing).
// More than 254 records raise 6 (overflow).
void LerDicExternos(Programa& p);

// Writes records 1 to NumDicExternos at their places; nothing else is touched.
void GardarDicExternos(const Programa& p);

// The index of the record whose trimmed name equals the trimmed nome, 0 for none.
uint8_t BuscarIndiceDicExterno(const Programa& p, const QString& nome);
