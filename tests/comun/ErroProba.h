#pragma once
// The number of the ErroExecucion a call raises, 0 when it raises none.

#include "platform/ErroExecucion.h"

#include <functional>

inline int NumeroDoErro(const std::function<void()>& chamada) {
    try {
        chamada();
    } catch (const ErroExecucion& erro) {
        return erro.Numero();
    }
    return 0;
}
