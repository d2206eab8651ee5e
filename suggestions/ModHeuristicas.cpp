#include "suggestions/ModHeuristicas.h"

#include "platform/Ansi.h"
#include "platform/ErroExecucion.h"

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

void SepararLetras(const QString& palabra, QStringList& letras, QStringList& minusculas) {
    constexpr int kSubindiceFora = 9;
    if (letras.size() <= palabra.size() || minusculas.size() <= palabra.size()) {
        throw ErroExecucion(kSubindiceFora);
    }
    for (qsizetype i = 1; i <= palabra.size(); ++i) {
        letras[i] = palabra[i - 1];
        minusculas[i] = letras[i].toLower();
    }
}

bool EMaiuscula(const QString& letra) {
    if (letra.isEmpty()) {
        return false;
    }
    const int codigo = codigoAnsi(letra[0]);
    return (codigo >= 65 && codigo <= 90) || (codigo >= 192 && codigo <= 223);
}

bool TenTodasMaiusculas(const QStringList& letras, int n) {
    if (n < 1) {
        return false;
    }
    for (int i = 1; i <= n; ++i) {
        if (!EMaiuscula(letras.value(i))) {
            return false;
        }
    }
    return true;
}

bool TenPrimeiraMaiuscula(const QStringList& letras) {
    return EMaiuscula(letras.value(1));
}

void CapitalizarPrimeira(QString& s) {
    s = s.left(1).toUpper() + s.mid(1);
}
