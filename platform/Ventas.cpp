#include "platform/Ventas.h"

#include "platform/Sistema.h"

#include <QFileInfo>
#include <QWidget>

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

int SetWindowPos(QWidget* venta, intptr_t hWndInsertAfter, int x, int y, int cx, int cy,
                 uint32_t wFlags) {
    if (!venta) {
        return 0;
    }
    if (hWndInsertAfter == HWND_TOPMOST || hWndInsertAfter == HWND_NOTOPMOST) {
        const bool visible = venta->isVisible();
        venta->setWindowFlag(Qt::WindowStaysOnTopHint, hWndInsertAfter == HWND_TOPMOST);
        if (visible) {
            venta->show();  // Qt hides a window whose flags change; Windows does not
        }
    }
    if (!(wFlags & SWP_NOMOVE)) {
        venta->move(x, y);
    }
    if (!(wFlags & SWP_NOSIZE)) {
        venta->resize(cx, cy);
    }
    return 1;
}
