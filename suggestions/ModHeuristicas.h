#pragma once
// The hyphen trim the drivers apply to every word, the display of the common
// suggestion list, and the heuristic generator.

#include "estado/Programa.h"
// SepararLetras and the capital tests, which the heuristic generator uses too.
#include "platform/Maiusculas.h"

class QListWidget;

// Removes one leading hyphen, and a trailing one when it is the word's only
// other hyphen.
void QuitarGuionsExtremos(QString& palabra);

// The mark before the suggestions that the list marks.
inline const QString MarcaSuxestion = QStringLiteral("+");

// Shows the suggestion list in the dialog's list box with the rejected word's
// capitalisation, without the words never suggested, with the mark before the
// marked items; "(Non hai suxestións)" in a disabled list when it is empty.
void EncherListaSuxestions(Programa& p, QListWidget* lista, const QString& palabra);

// The heuristic generator: the spellings one typing or spelling slip would
// explain, validated against the lexicons and the verb-form check.

// Fills the substitution, vowel, alphabet and consonant tables; called once by
// the dialog's load step.
void IniciarTaboasHeuristicas(Programa& p);

// Appends the accepted candidates of the word (in lower case) to the list.
void XerarSuxestionsHeuristicas(Programa& p, const QString& palabra);

// Each generator below adds its candidates to Candidatas in its own order;
// letras holds the characters at indexes 1 to n.
void XerarCandidatasDierese(Programa& p, QString palabra);
void XerarCandidatasSubstitucion(Programa& p, const QStringList& letras, int n);
// w is a working text and is left changed.
void XerarCandidatasTerminacions(Programa& p, QString& w, const QStringList& letras, int n);
// True when an accented vowel was found: minusculas then holds the plain vowel
// at its first position. The priority of the accents, not their place, decides.
bool QuitarPrimeiroAcento(const QString& palabra, QStringList& minusculas);
void XerarCandidatasBorrado(Programa& p, const QStringList& letras, int n);
void XerarCandidatasInsercion(Programa& p, const QStringList& letras, int n);
void XerarCandidatasTrasposicion(Programa& p, const QStringList& letras, int n);
// The Consonantes record of the letter (1 to 15), 0 when none.
int BuscarConsonante(const Programa& p, const QString& letra);
// Appends to the list every candidate that a lexicon holds or the verb-form
// check accepts, once, in candidate order.
void ValidarCandidatas(Programa& p);

// The text that ends a substitution row and a consonant list.
inline const QString FinFilaSubstitucion = QStringLiteral("-1");
inline const QString FinListaConsonantes = QStringLiteral("0");
