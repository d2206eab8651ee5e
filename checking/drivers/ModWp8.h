#pragma once
// The WordPerfect driver's module: its copy of the tokenizer.

#include "estado/Programa.h"

class DialogoCorreccion;

QString ObterSeguintePalabraWp8(Programa& p);
int32_t LocalizarInicioPalabraWp8(Programa& p);
int32_t LocalizarSeparadorWp8(const QString& token);

// The WordPerfect 8 driver: as the Word 95 one, but every failing step is
// skipped and the next one runs.
void CorrixirWp8(Programa& p, DialogoCorreccion& dialogo);

// The text to search for a word, and whether to search it as a whole word: a
// hyphenated word is searched by its part before the first hyphen (or whole,
// when it begins with one), also inside longer words; any other word as it
// is, whole when the reader took it whole (BuscaPalabraCompleta). The driver
// then passes over what is not the word read, and selects the word whole.
int16_t ObterTextoBuscaWp8(const Programa& p, const QString& palabra, QString& textoBusca);
