// The external-dictionary list "diccionarios.ovk": any file is read without a
// crash, every dictionary path it gives stays inside the data folder, and
// writing the records back leaves the file byte-identical.

#include "FicheirosFuzz.h"
#include "checking/ModDicExternos.h"
#include "platform/ErroExecucion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    static QTemporaryDir cartafol;
    Programa p;
    p.RutaPrograma = cartafol.path();
    p.Rutas[1] = cartafol.path();
    const QByteArray entrada(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano));
    EscribirFicheiro(RutaListaDicExternos(p), entrada);

    try {
        LerDicExternos(p);
    } catch (const ErroExecucion& erro) {
        if (erro.Numero() != 6) {  // more records than the list may hold
            std::abort();
        }
        return 0;
    }

    const QString datosCanonicos = QFileInfo(p.Rutas[1]).canonicalFilePath();
    for (int k = 1; k <= p.NumDicExternos; ++k) {
        try {
            const QString ruta = RutaDicExterno(p, k);
            if (QFileInfo(QFileInfo(ruta).absolutePath()).canonicalFilePath() != datosCanonicos) {
                std::abort();
            }
        } catch (const ErroExecucion& erro) {
            if (erro.Numero() != 52) {  // a name that is not a plain file name
                std::abort();
            }
        }
    }

    GardarDicExternos(p);
    if (LerFicheiro(RutaListaDicExternos(p)) != entrada) {
        std::abort();
    }
    return 0;
}
