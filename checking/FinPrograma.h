#pragma once
// The analysis procedures end the program on a failure of their own: one
// critical message, then the program stops at once, without its unload step.
// The dialog's handlers catch ProgramaRematado and end the program; nothing
// else may swallow it.

#include "checking/Programa.h"

struct ProgramaRematado {};

inline const QString MensaxeErroSistema = QStringLiteral("Produciuse un erro no Sistema");

// Shows "Produciuse un erro no Sistema" with the critical icon and throws
// ProgramaRematado.
[[noreturn]] void RematarPorErroSistema(Programa& p);
