#pragma once
// What the benchmarks share: the checker's state over a host folder and an
// install folder of their own, as the setup leaves them, and small file helpers.
//
// The program state has the built speller library in windows/system32/, the
// built volga.lqd in the data folder (opened with the build's password setting),
// data/vornelt.lex, no external dictionary, and TipoProcesador "0", so that no
// document is ever changed.

#include "checking/Programa.h"

#include <QString>
#include <QTemporaryDir>

[[noreturn]] void Fallar(const QString& mensaxe);
QString LerTexto(const QString& ruta);
void Copiar(const QString& orixe, const QString& destino);

class Instalacion {
  public:
    Instalacion();
    const QString& Vornelt() const { return vornelt_; }
    Programa& P() { return p_; }

  private:
    QTemporaryDir dir_;
    QString vornelt_;
    Programa p_;  // after the folder: it closes its files before the folder goes
};
