/*
 * Helpers on the program state: fixed-length field text, the database connect string, and clearing
 * the text under check.
 */
#include "estado/Programa.h"

QString TextoFixo(const QString& texto, int lonxitude) {
    // Cuts first, then pads with blanks: at length 4, "abcdef" gives "abcd" and "ab" gives "ab  ".
    return texto.left(lonxitude).leftJustified(lonxitude, QLatin1Char(' '));
}

QString CadeaConexion(const Programa& p) {
    return QStringLiteral(";pwd=") + p.Contrasinal;
}

void BaleirarTexto(Programa& p) {
    p.TextoRestante.clear();
    p.AnacoTexto.clear();
    p.LonxitudeRestante = 0;
}
