#include "checking/FinPrograma.h"

#include "platform/Servizos.h"

void RematarPorErroSistema(Programa& p) {
    p.Servizo->MsgBox(MensaxeErroSistema, EstiloMsgBox::vbCritical,
                      QStringLiteral("Corvane Tolvek"));
    throw ProgramaRematado{};
}
