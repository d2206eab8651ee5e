// The document behind the word processors: any file is loaded, then a script of
// Word 97 and WordBasic finds, replacements and moves runs over it, one user
// action at a time. After every action the file on disk holds the model's text
// in the model's encoding, and the selection lies inside the text.

#include "FicheirosFuzz.h"
#include "ServizosFuzz.h"
#include "platform/Ansi.h"
#include "platform/ErroExecucion.h"
#include "platform/procesador/Documento.h"
#include "platform/procesador/FachadaWord97.h"
#include "platform/procesador/FachadaWordBasic.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int MaximoAccions = 48;
constexpr size_t MaximoTexto = 12;

QString Texto(FuzzedDataProvider& d) {
    return QString::fromStdString(d.ConsumeRandomLengthString(MaximoTexto));
}

// A search text: as often a piece of the document as an arbitrary one, so finds
// also land.
QString TextoBusca(FuzzedDataProvider& d, const Documento& documento) {
    if (d.ConsumeBool() && documento.Lonxitude() > 0) {
        const int inicio = d.ConsumeIntegralInRange(0, documento.Lonxitude() - 1);
        const int lonxitude = d.ConsumeIntegralInRange(1, 8);
        return documento.Texto().mid(inicio, lonxitude);
    }
    return Texto(d);
}

void UnhaAccion(FuzzedDataProvider& d, Documento& documento, FachadaWord97& word,
                FachadaWordBasic& wordBasic) {
    const int lonxitude = documento.Lonxitude();
    switch (d.ConsumeIntegralInRange(0, 10)) {
        case 0: {
            const int a = d.ConsumeIntegralInRange(0, lonxitude);
            documento.Seleccionar({a, d.ConsumeIntegralInRange(a, lonxitude)});
            break;
        }
        case 1: {
            word.selection().find().Replacement().Text(Texto(d));
            word.selection().find().Forward(d.ConsumeBool());
            word.selection().find().Execute(
                {.findtext = TextoBusca(d, documento),
                 .MatchCase = d.ConsumeBool(),
                 .MatchWholeWord = d.ConsumeBool(),
                 .wrap = d.ConsumeBool() ? wdFindContinue : wdFindStop,
                 .Replace = d.ConsumeBool() ? wdReplaceOne : wdReplaceNone});
            break;
        }
        case 2:
            word.selection().Range().Text(Texto(d));
            break;
        case 3:
            word.selection().HomeKey(wdStory);
            break;
        case 4:
            word.selection().MoveEnd(wdStory);
            break;
        case 5:
            word.selection().Collapse(wdCollapseStart);
            break;
        case 6:
            wordBasic.carácterderecha(d.ConsumeIntegralInRange(0, 4),
                                      d.ConsumeIntegralInRange(0, 1));
            break;
        case 7:
            wordBasic.carácterizquierda(d.ConsumeIntegralInRange(0, 4),
                                        d.ConsumeIntegralInRange(0, 1));
            break;
        case 8:
            wordBasic.palabraizquierda(d.ConsumeIntegralInRange(0, 4),
                                       d.ConsumeIntegralInRange(0, 1));
            break;
        case 9:
            wordBasic.EdiciónBuscar({.Buscar = TextoBusca(d, documento),
                                     .Direcciones = d.ConsumeIntegralInRange(0, 1),
                                     .PalabraCompleta = d.ConsumeIntegralInRange(0, 1)});
            break;
        default:
            wordBasic.insertar(Texto(d));
            break;
    }
}

// The file as the model would write it back: the same bytes, or a load lost
// something that the next change would lose on disk.
QByteArray BytesDoModelo(const Documento& documento) {
    switch (documento.Codificacion()) {
        case CodificacionFicheiro::Utf8:
            return documento.Texto().toUtf8();
        case CodificacionFicheiro::Utf8ConBom:
            return QByteArrayLiteral("\xEF\xBB\xBF") + documento.Texto().toUtf8();
        case CodificacionFicheiro::Windows1252:
            return aAnsi(documento.Texto());
    }
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    static QTemporaryDir cartafol;
    FuzzedDataProvider d(datos, tamano);
    const QString ruta = cartafol.filePath(QStringLiteral("documento.txt"));
    const std::string contido = d.ConsumeRandomLengthString(4096);
    EscribirFicheiro(ruta, QByteArray::fromStdString(contido));
    // A file that holds NUL bytes is no text, and is refused; any other opens.
    const bool texto = contido.find('\0') == std::string::npos;
    std::unique_ptr<Documento> aberto;
    try {
        aberto = std::make_unique<Documento>(ruta);
    } catch (const ErroExecucion&) {
        if (texto) {
            std::abort();
        }
        return 0;
    }
    if (!texto) {
        std::abort();
    }
    Documento& documento = *aberto;
    if (BytesDoModelo(documento) != QByteArray::fromStdString(contido)) {
        std::abort();
    }
    ServizosFuzz servizos;
    FachadaWord97 word(documento, servizos);
    FachadaWordBasic wordBasic(documento, servizos);

    for (int n = 0; n < MaximoAccions && d.remaining_bytes() > 0; ++n) {
        documento.ComezarAccion();
        try {
            UnhaAccion(d, documento, word, wordBasic);
        } catch (const ErroExecucion&) {
            // A change the document refuses (a character its encoding cannot hold).
        }
        try {
            documento.RematarAccion();
        } catch (const ErroExecucion&) {
        }
        const Rango seleccion = documento.Seleccion();
        if (seleccion.Inicio < 0 || seleccion.Inicio > seleccion.Fin ||
            seleccion.Fin > documento.Lonxitude()) {
            std::abort();
        }
        // In the model's own encoding: a Windows-1252 text may happen to read as
        // UTF-8 once a change removes its last non-ASCII byte, which a fresh load
        // would then guess; the bytes are what must not be lost.
        if (LerFicheiro(ruta) != BytesDoModelo(documento)) {
            std::abort();
        }
    }
    return 0;
}
