#pragma once
// The common suggestion list of the current rejected word: the test every
// appender makes, the append, the reset, and the castilianism lookup that resets
// the list. The verb check and the generators append to it alike.

#include "estado/Programa.h"

// True when the candidate, lower-cased, equals an item exactly.
bool ExisteEnSuxestions(const Programa& p, const QString& candidato);

// Appends one item at NumSuxestions (the array shrinks or grows to hold just
// the items appended since the reset).
void EngadirSuxestion(Programa& p, const QString& suxestion);

// Empties the list as a new word does: one empty item, counters reset.
void BaleirarSuxestions(Programa& p);

// At levels 0 and 1 resets the list; at level 1 puts the Galician terms of a
// castilianism into it, marked, and answers whether the word is one.
bool BuscarCastelanismo(Programa& p, const QString& palabra);
