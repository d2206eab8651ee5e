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

// Whether a candidate that the main lexicon's last seek found may be
// suggested, read from the rows that seek left: a row written exactly so, or
// else (only a proper noun or an acronym holds it: "ciudad" and "Ciudad") the
// speller taking it, as the verdict asks before it refuses a word the lexicon
// holds with other capitals.
bool SuxeribleDoLexico(Programa& p, const QString& candidata);

// Whether the verdict refuses the word at its castilianism step, which only
// the complex level takes: a castilianism that the speller, asked before, does
// not take. Unlike that step it neither empties nor fills the list.
bool RexeitadaComoCastelanismo(Programa& p, const QString& palabra);

// Empties the list as a new word does: one empty item, counters reset.
void BaleirarSuxestions(Programa& p);

// At levels 0 and 1 resets the list; at level 1 puts the Galician terms of a
// castilianism into it, marked, and answers whether the word is one.
bool BuscarCastelanismo(Programa& p, const QString& palabra);
