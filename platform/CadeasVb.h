#pragma once
// Text cuts with the original run time's rules: positions count from 1, and a
// negative length or a position below 1 raises 5 (invalid procedure call).

#include <QString>

QString Left(const QString& s, qsizetype n);
QString Right(const QString& s, qsizetype n);
QString Mid(const QString& s, qsizetype inicio);
QString Mid(const QString& s, qsizetype inicio, qsizetype n);
// The Mid statement: texto written over s from inicio (from 1), never past the
// end of s, so s keeps its length; inicio outside s raises 5.
void PorMid(QString& s, qsizetype inicio, QStringView texto);
// Position (from 1) of the first b in a at or after inicio; 0 when absent.
qsizetype InStr(qsizetype inicio, const QString& a, const QString& b);
inline qsizetype InStr(const QString& a, const QString& b) {
    return InStr(1, a, b);
}
// Remove leading, trailing or both blanks (spaces only, as the run time did).
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString Trim(const QString& s);
