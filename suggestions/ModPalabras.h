#pragma once
// The similarity suggester: lexicon entries that resemble the rejected word,
// scored by a letter-count distance and filed into score buckets, the best of
// which go into the common suggestion list.

#include "estado/Programa.h"

// Appends up to eight lexicon entries like the word (in lower case) to the
// suggestion list. A failure shows the system error message and ends the
// program.
void XerarSuxestionsPorSemellanza(Programa& p, const QString& palabra);

// The score of an entry against the word: lower is closer, -1 the closest.
float CalcularDistanciaPalabras(Programa& p, const QString& palabra, const QString& entrada);

// Counts one letter into ContaLetras1 (taboa 1) or ContaLetras2 (any other).
void ContarLetra(Programa& p, const QString& letra, uint8_t taboa);

bool ExisteEnSemellantes(const Programa& p, const QString& palabra);

// Moves the first eight filed entries, best bucket first, into the list.
void PasarSemellantesASuxestions(Programa& p);

// Rows examined for a word of up to MaxLonxitudeLimitada characters.
constexpr int LimiteFilasPalabraCurta = 1000;
constexpr int MaxLonxitudeLimitada = 5;
// Only these rows of each bucket are read and cleared.
constexpr int FilasLidasSemellantes = 21;
constexpr int MaxSuxestionsSemellanza = 8;
