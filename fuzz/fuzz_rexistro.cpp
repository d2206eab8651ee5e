// The registry file reader and writer: any rexistro.reg is read without a
// crash, and what is written back reads back to the same file (a second save
// gives the same bytes), so a save never loses what a read kept.

#include "FicheirosFuzz.h"
#include "platform/RexistroWindows.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    static QTemporaryDir cartafol;
    const QString entrada = cartafol.filePath(QStringLiteral("rexistro.reg"));
    const QString primeira = cartafol.filePath(QStringLiteral("primeira.reg"));
    const QString segunda = cartafol.filePath(QStringLiteral("segunda.reg"));
    EscribirFicheiro(
        entrada, QByteArray(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano)));

    const FicheiroRexistro lido = FicheiroRexistro::Ler(entrada);
    if (!lido.Gardar(primeira) || !FicheiroRexistro::Ler(primeira).Gardar(segunda) ||
        LerFicheiro(primeira) != LerFicheiro(segunda)) {
        std::abort();
    }

    // The reader the checker uses, over the same file: a value too long for the
    // buffer is asked again with the size the first answer gave.
    Rexistro rexistro(entrada);
    int32_t chave = 0;
    if (rexistro.RegOpenKeyExA(RexistroWindows::HKEY_LOCAL_MACHINE,
                               QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App "
                                              "Paths\\Tolvek.exe"),
                               0, RexistroWindows::KEY_READ,
                               &chave) == RexistroWindows::ERROR_SUCCESS) {
        QByteArray valor(16, '\0');
        uint32_t tipo = 0;
        uint32_t lonxitude = static_cast<uint32_t>(valor.size());
        if (rexistro.RegQueryValueExA(chave, QString(), &tipo, valor.data(), &lonxitude) ==
            RexistroWindows::ERROR_MORE_DATA) {
            valor.resize(lonxitude);
            if (rexistro.RegQueryValueExA(chave, QString(), &tipo, valor.data(), &lonxitude) !=
                RexistroWindows::ERROR_SUCCESS) {
                std::abort();
            }
        }
        rexistro.RegCloseKey(chave);
    }
    return 0;
}
