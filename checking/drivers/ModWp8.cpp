#include "checking/drivers/ModWp8.h"

#include "checking/drivers/Tokenizador.h"

QString ObterSeguintePalabraWp8(Programa& p) {
    return ObterSeguintePalabra(p, CopiaTokenizador::Wp8);
}

int32_t LocalizarInicioPalabraWp8(Programa& p) {
    return LocalizarInicioPalabra(p, CopiaTokenizador::Wp8);
}

int32_t LocalizarSeparadorWp8(const QString& token) {
    return LocalizarSeparador(token, CopiaTokenizador::Wp8);
}
