/*
 * Maps automation class names and window class names to a word processor that is started on first
 * demand from TOLVEK_DOCUMENTO. Arrancar creates ProcesadorEnExecucion once and keeps it in a
 * shared_ptr, which each ObxProcesador shares. An unknown name, or no document, gives 429 or
 * nullptr.
 */
#include "platform/procesador/Escritorio.h"

#include "platform/ErroExecucion.h"
#include "platform/procesador/ProcesadorEnExecucion.h"

#include <QFileInfo>
#include <QWidget>
#include <array>
#include <utility>

namespace {

constexpr int kErroNonSeCreaObxecto = 429;

struct ClaseAutomatizacion {
    const char* Nome;
    ObxProcesador::Clase Clase;
};

constexpr std::array<ClaseAutomatizacion, 3> kClases = {{
    {"word.application", ObxProcesador::Clase::Word97},
    {"word.basic", ObxProcesador::Clase::WordBasic},
    {"wordperfect.perfectscript", ObxProcesador::Clase::PerfectScript},
}};

constexpr std::array<const char*, 2> kClasesVenta = {"OpusApp", "WordPerfect.8.32"};

}  // namespace

Escritorio::Escritorio(Servizos& servizos) : servizos_(servizos) {}

Escritorio::~Escritorio() = default;

// The environment is read only until a start succeeds. A missing file returns nullptr, and a later
// call tries again.
ProcesadorEnExecucion* Escritorio::Arrancar() {
    if (!procesador_) {
        const QString ruta = qEnvironmentVariable("TOLVEK_DOCUMENTO");
        if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) {
            return nullptr;
        }
        procesador_ = std::make_shared<ProcesadorEnExecucion>(
            ruta, qEnvironmentVariable("TOLVEK_SELECCION"), servizos_);
    }
    return procesador_.get();
}

ObxProcesador Escritorio::CrearObxectoProcesador(const QString& clase) {
    for (const ClaseAutomatizacion& coñecida : kClases) {
        if (clase.compare(QLatin1String(coñecida.Nome), Qt::CaseInsensitive) == 0) {
            // Failing to start goes to the same 429 as an unknown class.
            if (!Arrancar()) {
                break;
            }
            return ObxProcesador(procesador_, coñecida.Clase);
        }
    }
    throw ErroExecucion(kErroNonSeCreaObxecto);
}

QWidget* Escritorio::FindWindowA(const QString& clase) {
    for (const char* coñecida : kClasesVenta) {
        if (clase.compare(QLatin1String(coñecida), Qt::CaseInsensitive) == 0) {
            ProcesadorEnExecucion* procesador = Arrancar();
            return procesador ? &procesador->Venta() : nullptr;
        }
    }
    return nullptr;
}

QWidget* SetParent(QWidget* fillo, QWidget* pai) {
    if (!fillo) {
        return nullptr;
    }
    QWidget* anterior = fillo->parentWidget();
    const bool visible = fillo->isVisible();
    // Qt::Window keeps it a window of its own rather than a child drawn inside the parent.
    fillo->setParent(pai, fillo->windowFlags() | Qt::Window);
    if (visible) {
        fillo->show();  // Qt hides a widget that changes parent; Windows does not
    }
    return anterior;
}
