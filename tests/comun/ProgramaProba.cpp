#include "ProgramaProba.h"

#include "checking/BaseLexica.h"
#include "platform/dao/Contrasinal.h"

#include <QFile>

ProgramaProba::ProgramaProba(bool abrir) {
    P.Servizo = &Servizos;
    P.RutaPrograma = Sistema.CrearCartafol(QStringLiteral("instalacion"));
    P.Rutas[1] = Sistema.CrearCartafol(QStringLiteral("datos"));
    // The built databases use the build's own password setting.
    P.Contrasinal = LerContrasinalConf(RutaBuild(QString()));
    CopiarBase(QStringLiteral("volga.lqd"));
    if (abrir) {
        AbrirBaseLexica(P);
    }
}

QString ProgramaProba::CopiarBase(const QString& nome) const {
    const QString destino = P.Rutas[1] + QLatin1Char('/') + nome;
    QFile::copy(RutaBuild(QStringLiteral("data/") + nome), destino);
    QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return destino;
}
