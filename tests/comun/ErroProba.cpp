/*
 * Runs the call and gives the number of its ErroExecucion, 0 when none is raised.
 */
#include "ErroProba.h"

#include "platform/ErroExecucion.h"

int NumeroErro(const std::function<void()>& paso) {
    try {
        paso();
    } catch (const ErroExecucion& erro) {
        return erro.Numero();
    }
    return 0;
}
