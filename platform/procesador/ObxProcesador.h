#pragma once
// The late-bound automation object of the attached word processor, as the checker
// holds it for the whole run in `ObxProcesador` and calls it by `TipoProcesador`:
//
//   "1"  p.ObxProcesador.Word97().selection().Type()
//   "2"  p.ObxProcesador.WordBasic().ObtenerPosIniSel()
//   "0"  p.ObxProcesador.PerfectScript().EnvSelectedTextSize()
//
// Reaching a dialect the object does not speak raises 438 (the object does not
// support the property or method), as a late-bound call would; an object never
// attached, or released, is Nothing and raises 91. Like a COM reference it keeps
// the word processor it came from alive; releasing it (assigning {}) neither
// closes the word processor nor tells it anything.

#include <memory>

class FachadaPerfectScript;
class FachadaWord97;
class FachadaWordBasic;
class ProcesadorEnExecucion;

class ObxProcesador {
  public:
    enum class Clase { Nothing, Word97, WordBasic, PerfectScript };

    ObxProcesador() = default;
    ObxProcesador(std::shared_ptr<ProcesadorEnExecucion> procesador, Clase clase);

    Clase Tipo() const { return clase_; }
    FachadaWord97& Word97() const;
    FachadaWordBasic& WordBasic() const;
    FachadaPerfectScript& PerfectScript() const;

  private:
    ProcesadorEnExecucion& Comprobar(Clase clase) const;

    std::shared_ptr<ProcesadorEnExecucion> procesador_;
    Clase clase_ = Clase::Nothing;
};
