#pragma once
// Files of the fuzz targets: an input is written where the code under test
// reads it, and what that code wrote is read back. A failure here is the
// machine's, not a finding, but stops the run all the same.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdlib>

inline void EscribirFicheiro(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::abort();
    }
}

inline QByteArray LerFicheiro(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
