// The normal template as the Word stand-in reads it: any file is read as a
// template or refused as not one (5), and a template read is written back so
// that reading that again gives the same template.

#include "FicheirosFuzz.h"
#include "platform/ErroExecucion.h"
#include "platform/procesador/AplicacionWord.h"

#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    static QTemporaryDir cartafol;
    const QString ruta = cartafol.filePath(QStringLiteral("Normal.dot"));
    EscribirFicheiro(
        ruta, QByteArray(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano)));
    ModeloWord modelo;
    try {
        modelo = ModeloWord::Ler(ruta);
    } catch (const ErroExecucion& erro) {
        if (erro.Numero() != 5) {  // not a template
            std::abort();
        }
        return 0;
    }
    const QByteArray json = modelo.Json();
    if (!modelo.Gardar(ruta)) {
        std::abort();
    }
    if (ModeloWord::Ler(ruta).Json() != json) {
        std::abort();
    }
    return 0;
}
