/*
 * Each dialect accessor passes its own class to Comprobar, which checks the class held and only
 * then dereferences the shared word processor, so no accessor reaches a null pointer.
 */
#include "platform/procesador/ObxProcesador.h"

#include "platform/ErroExecucion.h"
#include "platform/procesador/ProcesadorEnExecucion.h"

#include <utility>

namespace {

constexpr int kErroNonAdmiteMetodo = 438;

}  // namespace

ObxProcesador::ObxProcesador(std::shared_ptr<ProcesadorEnExecucion> procesador, Clase clase)
    : procesador_(std::move(procesador)), clase_(procesador_ ? clase : Clase::Nothing) {}

ProcesadorEnExecucion& ObxProcesador::Comprobar(Clase clase) const {
    if (clase_ == Clase::Nothing) {
        throw ErroExecucion(ErroObxectoNonEstablecido);
    }
    if (clase_ != clase) {
        throw ErroExecucion(kErroNonAdmiteMetodo);
    }
    return *procesador_;
}

FachadaWord97& ObxProcesador::Word97() const {
    return Comprobar(Clase::Word97).Word97();
}

FachadaWordBasic& ObxProcesador::WordBasic() const {
    return Comprobar(Clase::WordBasic).WordBasic();
}

FachadaPerfectScript& ObxProcesador::PerfectScript() const {
    return Comprobar(Clase::PerfectScript).PerfectScript();
}
