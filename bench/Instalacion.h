#pragma once
// What the benchmarks of the checker share: its state over a host folder and an
// install folder of their own, as the setup leaves them, and the words of a
// text as the Word drivers hand them to the verdict.
//
// The program state has the built speller library in windows/system32/, the
// built volga.lqd in the data folder (opened with the build's password setting),
// data/vornelt.lex, no external dictionary, and TipoProcesador "0", so that no
// document is ever changed.

#include "bench/Comun.h"
#include "estado/Programa.h"

#include <QString>
#include <QTemporaryDir>

class Instalacion {
  public:
    // `servizos`, when given, serves the program from the start; it must
    // outlive the installation.
    explicit Instalacion(Servizos* servizos = nullptr);
    const QString& Vornelt() const { return vornelt_; }
    Programa& P() { return p_; }

  private:
    QTemporaryDir dir_;
    QString vornelt_;
    Programa p_;  // after the folder: it closes its files before the folder goes
};

// Hands `texto` to the Word copy of the tokenizer as the Word drivers read the
// copy of a document, with CR LF line ends.
void PorTextoWord(Programa& p, QString texto);

// The next word of the text, its hyphens at the ends trimmed, as the Word
// drivers hand it to the verdict; false at the end of the text.
bool SeguintePalabraWord(Programa& p, QString& palabra);
