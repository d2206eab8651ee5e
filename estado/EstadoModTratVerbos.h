#pragma once
// The verb module's own state, held by the program state (Programa::ModTratVerbos):
// the cells that describe the ending and the verb under judgement, the analyses of
// the last word, and what the verb-form check leaves for the next one. The cells
// live for the whole run, start empty and keep their last value.

#include "platform/dao/Variante.h"

#include <QString>
#include <cstdint>
#include <vector>

// One reading of a word as a verb root followed by a verb ending.
struct AnaliseVerbal {
    QString Raiz;
    QString Desinencia;
    bool Dubida = false;  // taken from the doubt tables: a correction of the word
};

struct EstadoModTratVerbos {
    // The ending being judged (fields of "xdesinencias do mundo mundial"). Variant
    // cells start as empty text, as an unset Variant reads.
    Variante DesinenciaConxugacion = QString();
    Variante DesinenciaPronome = QString();
    Variante DesinenciaPersoa = QString();
    Variante DesinenciaComposicion = QString();
    int16_t DesinenciaTempo = 0;
    Variante DesinenciaTipoVerbo = QString();
    QString DesinenciaClase;

    // The verb being judged (fields of "VERBOS C1C2C3C4C5").
    Variante VerboCategoria = QString();
    Variante VerboModelo = QString();
    Variante VerboConxugacion = QString();
    QString VerboClase;

    // The analyses of the last word: NumAnalises readings, then one closing
    // element with an empty root and ending.
    std::vector<AnaliseVerbal> Analises;
    int16_t NumAnalises = 0;

    // The verb-form check.
    int16_t EncliticoConGuion = 0;  // 0, or -1 when the word ends in "-lo", "-la", ...
    int16_t CasoExcepcion = 0;      // row counts of the two exception queries, 0..3
    int16_t AnaliseActual = 0;
    QString RaizActual;
    QString DesinenciaActual;
    QString RaizConsulta;
};
