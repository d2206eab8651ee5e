#pragma once
// The verb module: text helpers shared by the segmentation, the agreement table,
// the verb-form check and the suggestion generators.

#include <QString>

// Every acute-accented lower-case vowel in s becomes its plain vowel, in place.
void QuitarAcentos(QString& s);

// True when s holds "á", "é", "í", "ó" or "ú". Capitals and other marks do not count.
bool TenVogalAcentuada(const QString& s);

// The same answer, scanning from the last character.
bool TenVogalAcentuadaDesdeFinal(const QString& palabra);

// True when some character of a occurs in b: whether two code sets intersect.
bool TenLetraComun(const QString& a, const QString& b);

// The ending without its final atonic pronouns ("me", "te", "se", "nos", "vos",
// tested once each in this order).
QString QuitarPronomeAton(const QString& palabra);

// The word with a final "lo", "la", "los" or "las" written after a hyphen.
QString EngadirGuionPronome(const QString& palabra);
