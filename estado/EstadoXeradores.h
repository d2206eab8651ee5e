#pragma once
// Module state of the similarity suggester and of the heuristic generator,
// held by the program state (Programa) so that nothing is a global.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// One lexicon entry filed by its similarity score.
struct Semellante {
    QString Palabra;  // empty: a free row
    float Puntos = 0;
};

struct EstadoModPalabras {
    static constexpr int NumColumnas = 7;
    static constexpr int NumFilas = 101;
    static constexpr int NumClasesLetras = 24;

    // Column c is the bucket of one score range; rows fill from 0.
    std::array<std::array<Semellante, NumFilas>, NumColumnas> Semellantes{};
    // Letter-class counts of the word and of the entry being scored: zero
    // between scorings.
    std::array<int16_t, NumClasesLetras> ContaLetras1{};
    std::array<int16_t, NumClasesLetras> ContaLetras2{};
};

// A consonant of the insertion step: the letters that may follow it and those
// that may precede it, from index 1, each list ended by "0".
struct Consonante {
    static constexpr int Lonxitude = 17;
    QString Letra;
    std::array<QString, Lonxitude> Seguintes{};
    std::array<QString, Lonxitude> Anteriores{};
};

struct EstadoModHeuristicas {
    static constexpr int NumFilasSubstitucion = 27;
    static constexpr int NumColumnasSubstitucion = 19;
    static constexpr int NumVogais = 10;
    static constexpr int NumAlfabeto = 30;
    static constexpr int NumConsonantes = 15;

    // Rows 1 to 27, columns 1 to 19: two-character texts, a letter and its
    // filling blank or "ll", each row ended by "-1".
    std::array<std::array<QString, NumColumnasSubstitucion + 1>, NumFilasSubstitucion + 1>
        TaboaSubstitucions{};
    std::array<QString, NumVogais + 1> Vogais{};
    std::array<QString, NumAlfabeto + 1> Alfabeto{};
    std::array<Consonante, NumConsonantes + 1> Consonantes{};

    // The candidates of the current word, in the order they were made.
    QStringList Candidatas;
    int16_t NumCandidatas = 0;
};
