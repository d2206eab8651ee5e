/*
 * Finds the install folder from the App Paths default value for Tolvek.exe under
 * HKEY_LOCAL_MACHINE. Cutting off the ten-character file name leaves the folder with its trailing
 * separator.
 */
#include "installers/ModApi.h"

#include "estado/Rexistro.h"
#include "platform/ErroExecucion.h"
#include "platform/RexistroWindows.h"

namespace {
const QString kAppPaths =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Tolvek.exe");
constexpr qsizetype kLonxitudeNomePrograma = 10;  // "Tolvek.exe"
}  // namespace

bool ObterRutaPrograma(ModApi& api, const QString& /*rutaWindows*/) {
    QString valor;
    try {
        valor = LerValorRexistro(RexistroWindows::HKEY_LOCAL_MACHINE, kAppPaths, QString());
    } catch (const ErroExecucion&) {
        // A value that cannot be read as text names no folder.
    }
    // "C:\Tolvek\Tolvek.exe" has 20 characters, and left(10) gives "C:\Tolvek\".
    api.RutasInstalador[1] = valor.size() > kLonxitudeNomePrograma
                                 ? valor.left(valor.size() - kLonxitudeNomePrograma)
                                 : QString();
    return !api.RutasInstalador[1].isEmpty();
}
