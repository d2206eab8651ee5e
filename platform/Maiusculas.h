#pragma once
// A word's capitals, as the suggestion list shows them in the rejected word's
// way and as a replace without match case carries them over from the text it
// finds. A capital is a character of Windows-1252 code 65-90 or 192-223 ("Ñ"
// and the accented capitals; the range also takes in 215 and 223).

#include <QString>
#include <QStringList>

// letras[i] and minusculas[i] (i from 1 to the word's length) become the i-th
// character and its lower case; both lists must already hold that many items
// (9, subscript out of range, otherwise).
void SepararLetras(const QString& palabra, QStringList& letras, QStringList& minusculas);

bool EMaiuscula(const QString& letra);
bool TenTodasMaiusculas(const QStringList& letras, int n);
bool TenPrimeiraMaiuscula(const QStringList& letras);
void CapitalizarPrimeira(QString& s);

enum class PatronMaiusculas { ComoEsta, PrimeiraMaiuscula, TodasMaiusculas };

// All capitals; else a first capital; else neither ("cASA", "casa", "2CASAS").
PatronMaiusculas PatronMaiusculasDe(const QString& palabra);

// The text upper-cased whole, with its first character upper-cased, or as it is.
QString ConMaiusculas(const QString& texto, PatronMaiusculas patron);
