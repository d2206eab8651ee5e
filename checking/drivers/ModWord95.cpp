#include "checking/drivers/ModWord95.h"

#include "checking/drivers/Tokenizador.h"

QString ObterSeguintePalabraWord(Programa& p) {
    return ObterSeguintePalabra(p, CopiaTokenizador::Word95);
}

int32_t LocalizarInicioPalabraWord(Programa& p) {
    return LocalizarInicioPalabra(p, CopiaTokenizador::Word95);
}

int32_t LocalizarSeparadorWord(const QString& token) {
    return LocalizarSeparador(token, CopiaTokenizador::Word95);
}
