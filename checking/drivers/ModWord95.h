#pragma once
// The Word drivers' module: the Word copy of the tokenizer, the merge of the
// speller's suggestions and the per-word verdict.

#include "estado/Programa.h"
#include "platform/Maiusculas.h"

#include <functional>

class DialogoCorreccion;

QString ObterSeguintePalabraWord(Programa& p);
int32_t LocalizarInicioPalabraWord(Programa& p);
int32_t LocalizarSeparadorWord(const QString& token);

// The text without the characters whose Windows-1252 code is 31 or less.
QString QuitarCaracteresControl(const QString& texto);

// The non-empty items of a, then those of b, duplicates removed (one empty
// item at the end when either held one).
QStringList UnirSuxestions(const QStringList& a, const QStringList& b);

// Keeps the first of equal items (exact comparison), in order.
void EliminarDuplicados(QStringList& lista);

// The speller's suggestion text as a list: split at single blanks; an empty
// text has no items.
QStringList DividirSuxestions(const QString& texto);

// True when the word reads as a number: digits, with an optional sign and an
// optional exponent ("2e5"), as the run time's numeric test reads the words the
// tokenizer gives.
bool EsNumerico(const QString& palabra);

// The change text that an occurrence of a change-list word takes, in the
// capitals of that occurrence: one written as the word "Cambiar sempre" was
// given on (`parada`) takes the text as the user gave it; any other takes it in
// its own way (all lower, a first capital, all capitals), without the capitals
// the text took from the word stopped on ("Tranquila" given on "Tranqulia" is
// "tranquila" on "tranqulia" and "TRANQUILA" on "TRANQULIA").
QString TextoDoCambio(const QString& cambio, PatronMaiusculas parada, const QString& ocorrencia);

// The per-word verdict: true accepts the word. The word can come back changed
// (a number as MarcaNumero, or as the speller library's buffer left it).
bool ComprobarPalabra(Programa& p, QString& palabra);

// The Word 97 and later driver: walks the text to the next rejected word and
// shows it in the dialog with the speller's suggestions, or ends the check.
void CorrixirWord97(Programa& p, DialogoCorreccion& dialogo);

// How a driver runs one generator: the WordPerfect driver skips a failing one,
// and the generator after it still runs.
using PasoXerador = std::function<void(const std::function<void()>& xerar)>;

// The program's own suggestion generators for a rejected word, by the
// suggestion level and the length n of the word as found: the rule-based
// generator, the heuristic one and the similarity one, in this order, each run
// through paso (or as it is). Both the Word 95 and the WordPerfect driver use
// it. palabra is in lower case.
void XerarSuxestionsPorNivel(Programa& p, const QString& palabra, qsizetype n,
                             const PasoXerador& paso);
void XerarSuxestionsPorNivel(Programa& p, const QString& palabra, qsizetype n);

// The Word 95 driver: walks the text to the next rejected word and shows it
// in the dialog with the program's own suggestions, or ends the check.
void CorrixirWord95(Programa& p, DialogoCorreccion& dialogo);

// Ends a check: the dialog idle, the end message by what the check covered.
void MostrarFinCorreccion(Programa& p);
