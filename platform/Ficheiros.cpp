/*
 * Implements the file copy and the write checks over Qt's file classes. FileCopy streams the
 * source in blocks into a QSaveFile, which replaces the target only on commit. PermisoEscritura
 * sorts a path into the three Escritura cases, and PodeSubstituirse narrows them to yes or no.
 */
#include "platform/Ficheiros.h"

#include "platform/ErroExecucion.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// Each read takes at most 65536 bytes, so a large file is never held whole in memory.
constexpr qint64 kBloque = 1 << 16;
}  // namespace

void FileCopy(const QString& orixe, const QString& destino) {
    // isFile() is false for a folder too, so a folder given as the source also raises 53.
    if (!QFileInfo(orixe).isFile()) {
        throw ErroExecucion(ErroFicheiroNonAtopado);
    }
    QFile fonte(orixe);
    QSaveFile copia(destino);
    // The mode is set on the temporary file, so that the copy is never readable
    // by others, not even for a moment.
    if (!fonte.open(QIODevice::ReadOnly) || !copia.open(QIODevice::WriteOnly) ||
        !copia.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        throw ErroExecucion(ErroAccesoRuta);
    }
    while (!fonte.atEnd()) {
        const QByteArray bloque = fonte.read(kBloque);
        // An empty read before atEnd, or a short write, is a failure. cancelWriting then makes
        // sure the target is not replaced.
        if (bloque.isEmpty() || copia.write(bloque) != bloque.size()) {
            copia.cancelWriting();
            throw ErroExecucion(ErroAccesoRuta);
        }
    }
    if (!copia.commit()) {
        throw ErroExecucion(ErroAccesoRuta);
    }
}

Escritura PermisoEscritura(const QString& ruta) {
    const QFileInfo info(ruta);
    constexpr auto escritura =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // When nobody has a write bit, the result is SoLectura without asking whether the current user
    // could write.
    if (!(info.permissions() & escritura)) {
        return Escritura::SoLectura;
    }
    return info.isWritable() ? Escritura::Permitida : Escritura::SenPermiso;
}

bool PodeSubstituirse(const QString& ruta) {
    return !QFileInfo::exists(ruta) || PermisoEscritura(ruta) == Escritura::Permitida;
}
