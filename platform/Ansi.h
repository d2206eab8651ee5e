#pragma once
// Windows-1252, the code page of the original system: character classes are
// decided by a character's code in it, and texts crossing into the speller
// library or into fixed-length file fields are stored in it.

#include <QByteArray>
#include <QChar>
#include <QString>

// The character's Windows-1252 code (0-255), or -1 when the code page cannot
// hold it. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 controls of the same number, as Windows does.
int codigoAnsi(QChar c);

// The character of a Windows-1252 code (0-255).
QChar caracterAnsi(unsigned char codigo);

// Text to Windows-1252 bytes; a character the code page cannot hold becomes "?".
QByteArray aAnsi(const QString& texto);

// Windows-1252 bytes to text.
QString deAnsi(const QByteArray& bytes);

// Whether Windows-1252 holds every character of the text.
bool CabeEnAnsi(const QString& texto);
// The first character of the text that Windows-1252 cannot hold; null when none.
QChar PrimeiroForaDeAnsi(const QString& texto);

// The checker's word classes, by Windows-1252 code; a character the code page
// cannot hold belongs to neither. The tokenizer and the document's whole-word
// rule both decide by these, so a word the checker reads is a whole word where
// the document finds it.
//   word start: 45, 48-57, 64-90, 96-122, 192-207, 209-214, 216-221, 223-246, 248-255
//   separator:  1-44, 46, 47, 58-63, 91-95, 123-179, 181-191, 208, 215, 216, 247
//               (and 64 when arrobaSepara)
bool EInicioPalabraAnsi(QChar c);
bool ESeparadorAnsi(QChar c, bool arrobaSepara = false);
// A character that continues a word on both sides of a whole-word match: a word
// start that is no separator, except the hyphen, which the drivers trim from a
// word's edges. So the at sign counts (as in the Word copy of the tokenizer);
// punctuation, blanks, controls, the ordinal indicators, the superscripts and the
// characters outside the code page do not.
bool ELetraPalabraAnsi(QChar c);
