#pragma once
// Windows functions the programs call that are not about one subsystem.
//
// | Windows call         | here                                                    |
// |----------------------|---------------------------------------------------------|
// | GetWindowsDirectoryA | the host folder's windows/ into the buffer (cut to      |
// |                      | tamano - 1 characters), its length; 0 when it is missing |
// | SetWindowPos         | HWND_TOPMOST (-1) keeps the window above the others,     |
// |                      | HWND_NOTOPMOST (-2) ends that; the place and size change |
// |                      | unless SWP_NOMOVE (1) / SWP_NOSIZE (2); nonzero when done |

#include <QString>
#include <cstdint>

class QWidget;

uint32_t GetWindowsDirectoryA(QString& buffer, uint32_t tamano);

constexpr intptr_t HWND_TOPMOST = -1;
constexpr intptr_t HWND_NOTOPMOST = -2;
constexpr uint32_t SWP_NOSIZE = 0x1;
constexpr uint32_t SWP_NOMOVE = 0x2;

// Positions in pixels; 0 for a null window.
int SetWindowPos(QWidget* venta, intptr_t hWndInsertAfter, int x, int y, int cx, int cy,
                 uint32_t wFlags);
