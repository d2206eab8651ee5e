#pragma once
// The library's calls with texts as the checker holds them: Windows-1252 bytes
// in a buffer the library may write to.

#include "speller/libortcli.h"

#include "platform/Ansi.h"

#include <QByteArray>
#include <QString>

inline int32_t Iniciar(const QString& ruta) {
    QByteArray bytes = aAnsi(ruta);
    return SpellInit(bytes.data());
}

inline int16_t Comprobar(const QString& palabra) {
    QByteArray bytes = aAnsi(palabra);
    return SpellCheck(bytes.data());
}
