#include "checking/drivers/ModWp8.h"

#include "checking/Form1.h"
#include "checking/drivers/ModWord95.h"
#include "checking/drivers/Tokenizador.h"
#include "platform/ErroExecucion.h"
#include "platform/Servizos.h"
#include "platform/procesador/FachadaPerfectScript.h"

QString ObterSeguintePalabraWp8(Programa& p) {
    return ObterSeguintePalabra(p, CopiaTokenizador::Wp8);
}

int32_t LocalizarInicioPalabraWp8(Programa& p) {
    return LocalizarInicioPalabra(p, CopiaTokenizador::Wp8);
}

int32_t LocalizarSeparadorWp8(const QString& token) {
    return LocalizarSeparador(token, CopiaTokenizador::Wp8);
}

void CorrixirWp8(Programa& p, Form1& form) {
    SeguirTrasErro seguir;
    // Words are not walked yet: the check ends as at the end of the text.
    seguir([&] { MostrarFinCorreccion(p); });
    seguir([&] {
        form.AmosarInactivo();
        p.Servizo->PorMousePointer(&form, Punteiro::vbDefault);
    });
    BaleirarTexto(p);
    seguir([&] { p.ObxProcesador.PerfectScript().posdoctop(); });
    seguir([&] { p.ObxProcesador.PerfectScript().quit(); });
}
