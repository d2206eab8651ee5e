#pragma once
// Opening and closing the lexical database "volga.lqd" with its eight table
// recordsets and six stored queries, which stay open for the whole run.

#include "estado/Programa.h"

QString RutaBaseLexica(const Programa& p);

// Opens the database exclusively and its fourteen objects in the start-up's
// order; the first that fails raises its error, and the ones before it stay
// open until CerrarBasesDatos.
void AbrirBaseLexica(Programa& p);

// Closes every recordset and then every database, the external dictionaries
// included; a failing close is skipped.
void CerrarBasesDatos(Programa& p);
