#pragma once
// The accent-twin check of the verb rows over the built database (see
// VerificarXemelgos.cpp); argumentos as after "--xemelgos", the program's name
// first. And what both checks of verificar-verbos share.

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

int VerificarXemelgos(const QStringList& argumentos);

// An exceptions file of both checks: one form a line, "*" standing for any
// text; "#" begins a comment (each listed form's reason).
std::vector<QRegularExpression> LerExcepcions(QFile& ficheiro);
bool EExcepcion(const std::vector<QRegularExpression>& excepcions, const QString& forma);

// Writes the stamp that tells the build the check passed: its two counts.
// 0 when written, 1 (with a message) when not.
int EscribirSelo(const QString& ruta, qsizetype primeiro, qsizetype segundo);
