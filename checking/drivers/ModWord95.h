#pragma once
// The Word drivers' module: the Word copy of the tokenizer, the merge of the
// speller's suggestions and the per-word verdict.

#include "checking/Programa.h"

QString ObterSeguintePalabraWord(Programa& p);
int32_t LocalizarInicioPalabraWord(Programa& p);
int32_t LocalizarSeparadorWord(const QString& token);
