#pragma once
// The WordPerfect driver's module: its copy of the tokenizer.

#include "checking/Programa.h"

QString ObterSeguintePalabraWp8(Programa& p);
int32_t LocalizarInicioPalabraWp8(Programa& p);
int32_t LocalizarSeparadorWp8(const QString& token);
