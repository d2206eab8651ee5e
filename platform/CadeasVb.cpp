/*
 * Reproduces the run time's string functions over QString. Positions count from 1 and are turned
 * into Qt's 0-based index by subtracting one. An invalid length or position throws ErroExecucion 5
 * before any cut is made.
 */
#include "platform/CadeasVb.h"

#include "platform/ErroExecucion.h"

#include <algorithm>

namespace {

// A length of zero is accepted: Left(s, 0) gives an empty string.
void ComprobarLonxitude(qsizetype n) {
    if (n < 0) {
        throw ErroExecucion(ErroChamadaNonValida);
    }
}
}  // namespace

QString Left(const QString& s, qsizetype n) {
    ComprobarLonxitude(n);
    return s.left(n);
}

QString Right(const QString& s, qsizetype n) {
    ComprobarLonxitude(n);
    return s.right(n);
}

QString Mid(const QString& s, qsizetype inicio) {
    if (inicio < 1) {
        throw ErroExecucion(ErroChamadaNonValida);
    }
    // A start past the end gives an empty string rather than an error: Mid("abc", 4) gives "".
    return inicio > s.size() ? QString() : s.mid(inicio - 1);
}

QString Mid(const QString& s, qsizetype inicio, qsizetype n) {
    ComprobarLonxitude(n);
    if (inicio < 1) {
        throw ErroExecucion(ErroChamadaNonValida);
    }
    // Only the n characters asked for are copied, not the rest of s.
    return inicio > s.size() ? QString() : s.mid(inicio - 1, n);
}

void PorMid(QString& s, qsizetype inicio, QStringView texto) {
    if (inicio < 1 || inicio > s.size()) {
        throw ErroExecucion(ErroChamadaNonValida);
    }
    // Only what fits from inicio to the end is written: with s = "abcde", inicio 4 and texto
    // "XYZ", n is 2 and s becomes "abcXY".
    const qsizetype n = std::min(texto.size(), s.size() - inicio + 1);
    s.replace(inicio - 1, n, texto.data(), n);
}

qsizetype InStr(qsizetype inicio, const QString& a, const QString& b) {
    if (inicio < 1) {
        throw ErroExecucion(ErroChamadaNonValida);
    }
    // A start past the end gives 0, even when b is empty.
    if (inicio > a.size()) {
        return 0;
    }
    if (b.isEmpty()) {
        return inicio;
    }
    // indexOf gives -1 when b is absent, so adding 1 yields 0. InStr(2, "abcb", "b") searches from
    // index 1, finds index 1 and returns 2.
    return a.indexOf(b, inicio - 1) + 1;
}

QString LTrim(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' ')) {
        ++i;
    }
    return s.mid(i);
}

QString RTrim(const QString& s) {
    qsizetype fin = s.size();
    while (fin > 0 && s[fin - 1] == QLatin1Char(' ')) {
        --fin;
    }
    return s.left(fin);
}

QString Trim(const QString& s) {
    return RTrim(LTrim(s));
}
