#pragma once
// The WordPerfect driver's module: its copy of the tokenizer.

#include "checking/Programa.h"

class Form1;

QString ObterSeguintePalabraWp8(Programa& p);
int32_t LocalizarInicioPalabraWp8(Programa& p);
int32_t LocalizarSeparadorWp8(const QString& token);

// The WordPerfect 8 driver. Its suggestion generators come with the
// generators' module; until then it ends the check at once. Its failures are
// skipped.
void CorrixirWp8(Programa& p, Form1& form);
