#include "platform/TraducionQt.h"

#include <QCoreApplication>
#include <cstring>

namespace {

// The edit menu that Qt builds for a one-line text box (QLineEdit) and for
// multi-line and selectable text (QWidgetTextControl), with the same texts.
const char* const ContextosMenu[] = {"QLineEdit", "QWidgetTextControl"};

const struct {
    const char* Ingles;
    const char* Galego;
} TextosMenu[] = {
    {"&Undo", "&Desfacer"},
    {"&Redo", "&Refacer"},
    {"Cu&t", "Cor&tar"},
    {"&Copy", "&Copiar"},
    {"&Paste", "&Pegar"},
    {"Delete", "Eliminar"},
    {"Select All", "Seleccionar todo"},
    {"Copy &Link Location", "Copiar o &enderezo da ligazón"},
};

}  // namespace

QString TraducionQt::translate(const char* contexto, const char* texto,
                               const char* /*desambiguacion*/, int /*n*/) const {
    if (contexto == nullptr || texto == nullptr) {
        return {};
    }
    for (const char* c : ContextosMenu) {
        if (std::strcmp(contexto, c) != 0) {
            continue;
        }
        for (const auto& t : TextosMenu) {
            if (std::strcmp(texto, t.Ingles) == 0) {
                return QString::fromUtf8(t.Galego);
            }
        }
    }
    return {};
}

TraducionQt* InstalarTraducionQt(QCoreApplication& aplicacion) {
    auto* traducion = new TraducionQt(&aplicacion);
    QCoreApplication::installTranslator(traducion);
    return traducion;
}
