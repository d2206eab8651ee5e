/*
 * Points TOLVEK_SISTEMA at a temporary folder for the object's life and puts the earlier state
 * back on destruction; paths inside come from Ruta, and the free functions read files or join
 * paths to the source and build trees given at compile time.
 */
#include "CartafolProba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Both the old value and whether it was set at all are kept, since an empty value and an unset
// variable differ.
CartafolSistemaProba::CartafolSistemaProba()
    : anterior_(qgetenv("TOLVEK_SISTEMA")), habia_(qEnvironmentVariableIsSet("TOLVEK_SISTEMA")) {
    qputenv("TOLVEK_SISTEMA", dir_.path().toUtf8());
}

CartafolSistemaProba::~CartafolSistemaProba() {
    if (habia_) {
        qputenv("TOLVEK_SISTEMA", anterior_);
    } else {
        qunsetenv("TOLVEK_SISTEMA");
    }
}

QString CartafolSistemaProba::Ruta(const QString& relativa) const {
    return relativa.isEmpty() ? dir_.path() : dir_.filePath(relativa);
}

QString CartafolSistemaProba::CrearCartafol(const QString& relativa) const {
    QDir().mkpath(Ruta(relativa));
    return Ruta(relativa);
}

QString CartafolSistemaProba::EscribirFicheiro(const QString& relativa,
                                               const QByteArray& contido) const {
    const QString ruta = Ruta(relativa);
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(contido);
    }
    return ruta;
}

QByteArray LerFicheiro(const QString& ruta) {
    QFile f(ruta);
    // A file that cannot be opened gives empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString RutaFonte(const QString& relativa) {
    return QStringLiteral(TOLVEK_FONTE "/") + relativa;
}

QString RutaBuild(const QString& relativa) {
    return QStringLiteral(TOLVEK_BUILD "/") + relativa;
}
