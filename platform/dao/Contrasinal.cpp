/*
 * Reads the database password. The environment variable is tried first, and the first
 * "contrasinal=" line of tolvek.conf in the install folder is the fallback.
 */
#include "platform/dao/Contrasinal.h"

#include "platform/Sistema.h"

#include <QFile>
#include <QTextStream>

QString LerContrasinal(const QString& cartafolInstalacion) {
    const QString doEntorno = LerContrasinalEntorno();
    // A variable that is set but empty counts as unset, so the file is read.
    return doEntorno.isEmpty() ? LerContrasinalConf(cartafolInstalacion) : doEntorno;
}

QString LerContrasinalEntorno() {
    return qEnvironmentVariable("TOLVEK_CONTRASINAL");
}

QString LerContrasinalConf(const QString& cartafolInstalacion) {
    static constexpr QStringView clave = u"contrasinal=";
    QFile ficheiro(UnirRuta(cartafolInstalacion, QStringLiteral("tolvek.conf")));
    if (!ficheiro.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QTextStream texto(&ficheiro);
    QString linha;
    while (texto.readLineInto(&linha)) {
        if (linha.startsWith(clave)) {
            // The first matching line wins, and its value is not trimmed: "contrasinal= x" gives "
            // x".
            return linha.mid(clave.size());
        }
    }
    return {};
}
