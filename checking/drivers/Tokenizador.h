#pragma once
// The text chunker and tokenizer shared by the two copies the drivers use
// (ModWp8 for WordPerfect, ModWord95 for both Word drivers). The copies differ
// only where Copia says: the at sign, BuscaPalabraCompleta, whether failures
// inside the word reader are skipped, and where the chunker keeps its cuts.
//
// Positions are 32-bit and "no position" is SenPosicion, a value no position
// reaches, so a paragraph longer than 9,998 characters is still read whole.
// Reading is linear in the text's length whatever its paragraphs: a chunk and
// the remaining text are consumed from their front in place (Qt drops a string's
// front without moving the rest), never copied for each word.

#include "estado/Programa.h"

#include <QChar>
#include <QString>
#include <cstdint>
#include <functional>
#include <limits>

class Documento;
struct Rango;

constexpr int32_t SenPosicion = std::numeric_limits<int32_t>::max();
// First position at which a line break may end a chunk.
constexpr int32_t PrimeiroCorteAnaco = 1000;

enum class CopiaTokenizador { Wp8, Word95 };

bool EInicioPalabra(QChar c);
bool ESeparador(QChar c, CopiaTokenizador copia);

// The character at a position (0 <= posicion < the text's length) of a text
// read where it stands, without copying it.
using CaracterEn = std::function<QChar(qsizetype posicion)>;

// Whether the characters from inicio to fin (not included) of a text of
// `lonxitude` characters are a word just as the reader of `copia` gives it
// there, with the edge hyphens the drivers trim (QuitarGuionsExtremos) left
// out: the same start and the same end. A part of a longer word is not one:
// "cantá" of "cantá-la", "sistem" of "sistema", "cassa" of "xŁcassa" (a
// character outside Windows-1252 separates nothing). Every find of the
// drivers, and the dialog before a change, ask it of what they select.
bool EPalabraEnteira(const CaracterEn& caracter, qsizetype lonxitude, qsizetype inicio,
                     qsizetype fin, CopiaTokenizador copia);
bool EPalabraEnteira(const Documento& documento, Rango rango, CopiaTokenizador copia);

// Sets the text to check: the copied text, then a blank and MarcaFinTexto. The
// copy's own characters 0, 5 and 7 become blanks: 5 and 7 would read as the
// markers (ending a chunk, or the whole text, half way) and 0 would end the word
// where the speller library reads it. A blank keeps every position, so the word
// read is the one the document's find sees, and it separates words there as those
// control characters do.
void PorTextoRestante(Programa& p, const QString& copia);

// Moves the next chunk of TextoRestante into AnacoTexto.
void EncherAnaco(Programa& p, std::array<int32_t, 2>& posicionsCorte);
int32_t LocalizarInicioPalabra(Programa& p, CopiaTokenizador copia);
int32_t LocalizarSeparador(const QString& token, CopiaTokenizador copia);
QString ObterSeguintePalabra(Programa& p, CopiaTokenizador copia);
