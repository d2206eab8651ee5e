#pragma once
// Reads one registry value as text: the checker's and the chooser's way to find
// the install folder in the App Paths key.

#include <QString>
#include <cstdint>

// The value as text (REG_DWORD as signed decimal), or the empty text when it
// cannot be read. A non-text value of size 0 raises 5, as the original did.
QString LerValorRexistro(int32_t hKey, const QString& subClave, const QString& nomeValor);
