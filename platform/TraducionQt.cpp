#include "platform/TraducionQt.h"

#include <QCoreApplication>
#include <cstring>
#include <span>

namespace {

struct Texto {
    const char* Ingles;
    const char* Galego;
};

// The edit menu that Qt builds for a one-line text box (QLineEdit) and for
// multi-line and selectable text (QWidgetTextControl), with the same texts.
const Texto TextosEdicion[] = {
    {"&Undo", "&Desfacer"},
    {"&Redo", "&Refacer"},
    {"Cu&t", "Cor&tar"},
    {"&Copy", "&Copiar"},
    {"&Paste", "&Pegar"},
    {"Delete", "Eliminar"},
    {"Select All", "Seleccionar todo"},
    {"Copy &Link Location", "Copiar o &enderezo da ligazón"},
};

// The scroll bars' menu, upright and lying.
const Texto TextosBarra[] = {
    {"Scroll here", "Desprazar ata aquí"},
    {"Top", "Arriba"},
    {"Bottom", "Abaixo"},
    {"Page up", "Páxina arriba"},
    {"Page down", "Páxina abaixo"},
    {"Scroll up", "Desprazar arriba"},
    {"Scroll down", "Desprazar abaixo"},
    {"Left edge", "Bordo esquerdo"},
    {"Right edge", "Bordo dereito"},
    {"Page left", "Páxina á esquerda"},
    {"Page right", "Páxina á dereita"},
    {"Scroll left", "Desprazar á esquerda"},
    {"Scroll right", "Desprazar á dereita"},
};

const struct {
    const char* Contexto;
    std::span<const Texto> Textos;
} Catalogo[] = {
    {"QLineEdit", TextosEdicion},
    {"QWidgetTextControl", TextosEdicion},
    {"QScrollBar", TextosBarra},
};

}  // namespace

QString TraducionQt::translate(const char* contexto, const char* texto,
                               const char* /*desambiguacion*/, int /*n*/) const {
    if (contexto == nullptr || texto == nullptr) {
        return {};
    }
    for (const auto& c : Catalogo) {
        if (std::strcmp(contexto, c.Contexto) != 0) {
            continue;
        }
        for (const Texto& t : c.Textos) {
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
