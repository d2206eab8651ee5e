#pragma once
// The word processor running with the user's document: the document, the three
// automation objects over it ("word.application", "word.basic",
// "wordperfect.perfectscript") and its window. Escritorio starts it when the
// document exists; the checker reaches it only through an ObxProcesador and
// FindWindowA. It shows its window when it starts, as a running word processor
// does before anyone attaches to it.

#include "platform/procesador/Documento.h"
#include "platform/procesador/FachadaPerfectScript.h"
#include "platform/procesador/FachadaWord97.h"
#include "platform/procesador/FachadaWordBasic.h"
#include "platform/procesador/VentaDocumento.h"

#include <QString>

class Servizos;

// The selection at start from TOLVEK_SELECCION's value "start,end" (character
// offsets, blanks allowed around the numbers, 0 <= start <= end <= lonxitude);
// an empty value is the insertion point at 0. Anything else raises 5 with a
// description that says what was wrong: it is refused, not guessed.
Rango SeleccionInicial(const QString& valor, int lonxitude);

class ProcesadorEnExecucion {
  public:
    // Opens the document (75 when it cannot be read) and selects as `seleccion`
    // (SeleccionInicial) says.
    ProcesadorEnExecucion(const QString& ruta, const QString& seleccion, Servizos& servizos);
    ProcesadorEnExecucion(const ProcesadorEnExecucion&) = delete;
    ProcesadorEnExecucion& operator=(const ProcesadorEnExecucion&) = delete;

    Documento& documento() { return documento_; }
    VentaDocumento& Venta() { return venta_; }
    FachadaWord97& Word97() { return word97_; }
    FachadaWordBasic& WordBasic() { return wordBasic_; }
    FachadaPerfectScript& PerfectScript() { return perfectScript_; }

  private:
    Documento documento_;
    FachadaWord97 word97_;
    FachadaWordBasic wordBasic_;
    FachadaPerfectScript perfectScript_;
    VentaDocumento venta_;  // last: it goes before the document it shows
};
