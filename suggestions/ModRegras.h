#pragma once
// The rule-based suggestion generator: a rejected word rewritten with the fixed
// spelling rules of Galician (four letter alternations, twenty-nine letter-group
// pair rules, one-accent variants after every rewrite). Every rewrite is a
// candidate handed to EngadirCandidata: one the main lexicon holds becomes a
// suggestion, any other is remembered in the ring Xeradas, whose first two
// entries after the word are rewritten again in the second and third passes.
//
// Every generator has one shape: the program state and a lower-case word in,
// candidates out through EngadirCandidata. Rule numbers are one numbering: 1
// b/v, 2 n/m, 15 z/c and 31 i/e name the alternations; 3 to 14 and 16 to 32
// the pair rules (31 names both; the procedure that takes it tells which).

#include "estado/Programa.h"

// The whole generator for one lower-case word: appends what it finds to the
// common suggestion list. Any run-time failure inside it shows "Produciuse un
// erro no Sistema" and ends the program at once.
void XerarSuxestionsPorRegras(Programa& p, const QString& palabra);

// The one way in for every candidate.
void EngadirCandidata(Programa& p, const QString& candidata);

// Whether some entry of the ring, 0 to 500, holds the text exactly.
bool ExisteEnXeradas(const Programa& p, const QString& texto);

// Whether the main lexicon holds the text (one indexed Seek).
bool BuscarEnTaboaPrincipal(Programa& p, const QString& texto);

// Twenty blanks in every entry of the ring.
void LimparXeradas(Programa& p);

// Letter alternations.
constexpr int16_t RegraBV = 1;
constexpr int16_t RegraMN = 2;
constexpr int16_t RegraCZ = 15;
constexpr int16_t RegraEI = 31;

// Records where the two letters of alternation `regra` stand in the word, left
// to right, at most 21; true when there is at least one. Other numbers: false.
bool LocalizarLetrasRegra(Programa& p, const QString& palabra, int16_t regra);
// Frees every slot of the four position tables.
void LimparPosicionsRegras(Programa& p);

// Every way of writing the recorded letters (one, two or three of them), each
// followed by its one-accent variants.
void XerarCombinacionsBV(Programa& p, const QString& palabra);
void XerarCombinacionsMN(Programa& p, const QString& palabra);
void XerarCombinacionsEI(Programa& p, const QString& palabra);
void XerarCombinacionsCZ(Programa& p, const QString& palabra);

// The word with one plain vowel accented, or one accented vowel made plain; the
// last character is never changed.
void XerarVariantesConTil(Programa& p, const QString& palabra);
void XerarVariantesSenTil(Programa& p, const QString& palabra);
// What follows every rewritten form: its accent taken away when it has one,
// otherwise one added.
void XerarVariantesAcento(Programa& p, const QString& forma);

// Letter-group pair rules. Directions: none of the groups, the first group
// only, the second group (with or without the first).
constexpr int16_t DireccionNingunha = 0;
constexpr int16_t DireccionPrimeiro = 1;
constexpr int16_t DireccionSegundo = 2;

// Which group of pair rule `regra` the word holds; sets PosPar to the position
// of the group that decided it. Numbers that name no pair rule give 0.
int16_t DetectarPar(Programa& p, const QString& palabra, int16_t regra);

// The word written with the other group of the rule, as one candidate followed
// by its one-accent variants; nothing when the direction does not apply.
void AplicarPar(Programa& p, const QString& palabra, int16_t regra, int16_t direccion);
