#include "suggestions/ModHeuristicas.h"

bool ExisteEnSuxestions(const Programa& p, const QString& candidato) {
    return p.Suxestions.contains(candidato.toLower());
}

void EngadirSuxestion(Programa& p, const QString& suxestion) {
    p.Suxestions.resize(p.NumSuxestions + 1);
    p.Suxestions[p.NumSuxestions] = suxestion;
    ++p.NumSuxestions;
}

void BaleirarSuxestions(Programa& p) {
    p.UltimoCastelanismo.clear();
    p.Suxestions = QStringList{QString()};
    p.NumSuxestions = 0;
    p.UltimaSuxestionMarcada = -1;
}

void QuitarGuionsExtremos(QString& palabra) {
    const QChar guion = QLatin1Char('-');
    const qsizetype primeiro = palabra.indexOf(guion);
    if (primeiro < 0) {
        return;
    }
    if (primeiro == 0) {
        palabra.remove(0, 1);
        if (palabra.size() > 1 && palabra.indexOf(guion) == palabra.size() - 1) {
            palabra.chop(1);
        }
    } else if (primeiro == palabra.size() - 1) {
        palabra.chop(1);
    }
}
