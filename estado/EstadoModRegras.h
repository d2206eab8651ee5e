#pragma once
// The state of the rule-based suggestion generator, held by the program state
// (Programa::ModRegras) so that each program state, and so each test, has its own.

#include <QString>
#include <array>
#include <cstdint>

// One entry of the ring of candidates that the lexicon does not hold.
struct PalabraXerada {
    QString Palabra;
};

// Where one letter of an alternation stands in the word (Pos from 1; 0 a free slot).
struct PosicionLetra {
    int16_t Pos = 0;
    QString Letra = QStringLiteral(" ");
};

using TaboaPosicions = std::array<PosicionLetra, 21>;

struct EstadoModRegras {
    static constexpr int16_t NumEntradas = 501;  // indexes 0 to 500
    static constexpr int16_t TamanoAnel = 500;   // the ring is entries 0 to 499

    // Entry 0 holds the word being corrected, the others the unlisted candidates
    // in the order they were produced. An entry with no candidate holds twenty
    // blanks (empty before the first run): no candidate has either form, since
    // every rule writes at least one letter and words hold no blanks.
    std::array<PalabraXerada, NumEntradas> Xeradas;
    int16_t NumXeradas = 0;    // where the next unlisted candidate goes
    int16_t XeradaActual = 0;  // the entry the current pass rewrites

    // The letters of each alternation found in the word of the current pass.
    TaboaPosicions PosBV;
    TaboaPosicions PosMN;
    TaboaPosicions PosCZ;
    TaboaPosicions PosEI;

    // The pair rules: the position of the group that decided the last detection
    // that found something, and the working copy results are written in.
    int16_t PosPar = 0;
    QString PalabraTraballo;
};
