#include "platform/Ficheiros.h"

#include "platform/ErroExecucion.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
constexpr int kFicheiroNonAtopado = 53;
constexpr int kErroAcceso = 75;
constexpr qint64 kBloque = 1 << 16;
}  // namespace

void FileCopy(const QString& orixe, const QString& destino) {
    if (!QFileInfo(orixe).isFile()) {
        throw ErroExecucion(kFicheiroNonAtopado);
    }
    QFile fonte(orixe);
    QSaveFile copia(destino);
    if (!fonte.open(QIODevice::ReadOnly) || !copia.open(QIODevice::WriteOnly)) {
        throw ErroExecucion(kErroAcceso);
    }
    while (!fonte.atEnd()) {
        const QByteArray bloque = fonte.read(kBloque);
        if (bloque.isEmpty() || copia.write(bloque) != bloque.size()) {
            copia.cancelWriting();
            throw ErroExecucion(kErroAcceso);
        }
    }
    if (!copia.commit()) {
        throw ErroExecucion(kErroAcceso);
    }
}
