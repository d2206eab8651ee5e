#include "platform/Ventas.h"

#include "platform/Sistema.h"

#include <QFileInfo>

uint32_t GetWindowsDirectoryA(QString& buffer, uint32_t tamano) {
    const QString cartafol = Sistema::CartafolWindows();
    if (!QFileInfo(cartafol).isDir()) {
        return 0;
    }
    // Windows answers with the size needed when the buffer is too small.
    if (static_cast<uint32_t>(cartafol.size()) >= tamano) {
        return static_cast<uint32_t>(cartafol.size()) + 1;
    }
    buffer = cartafol;
    return static_cast<uint32_t>(cartafol.size());
}
