#pragma once
// Windows functions the programs call that are not about one subsystem.
//
// | Windows call         | here                                                    |
// |----------------------|---------------------------------------------------------|
// | GetWindowsDirectoryA | the host folder's windows/ into the buffer (cut to      |
// |                      | tamano - 1 characters), its length; 0 when it is missing |

#include <QString>
#include <cstdint>

uint32_t GetWindowsDirectoryA(QString& buffer, uint32_t tamano);
