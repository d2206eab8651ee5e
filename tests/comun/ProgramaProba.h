#pragma once
// A program state over a host folder of its own, with an install folder, a data
// folder holding a copy of the built volga.lqd, and the recording services.

#include "CartafolProba.h"
#include "ServizosProba.h"
#include "checking/Programa.h"

class ProgramaProba {
  public:
    // abrir: open the lexical database as the start-up does.
    explicit ProgramaProba(bool abrir = true);

    // Copies a built database (build/data/NAME) into the data folder.
    QString CopiarBase(const QString& nome) const;

    CartafolSistemaProba Sistema;
    ServizosProba Servizos;
    Programa P;
};
