/*
 * Writes the SQL into fonte.sql in the object's temporary folder and builds the named database
 * file beside it with the tests' password, which Conexion repeats for opening it.
 */
#include "BaseProba.h"

#include "platform/dao/ConstruirBase.h"

#include <QFile>

BaseProba::BaseProba(const QByteArray& sql, const QString& nome) : ruta_(dir_.filePath(nome)) {
    const QString fonte = dir_.filePath(QStringLiteral("fonte.sql"));
    QFile ficheiro(fonte);
    if (ficheiro.open(QIODevice::WriteOnly)) {
        ficheiro.write(sql);
    }
    ficheiro.close();
    ConstruirBase(fonte, ruta_, QString::fromUtf8(ContrasinalProba));
}

QString BaseProba::Conexion() {
    return QStringLiteral(";pwd=") + QString::fromUtf8(ContrasinalProba);
}
