#include "ServizosProba.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QMenu>

int ServizosProba::MsgBox(const QString& texto, int estilo, const QString& titulo) {
    Mensaxes.append({texto, estilo, titulo});
    if (AoAmosar) {
        AoAmosar(Mensaxes.last());
    }
    // A message box runs an event loop of its own while it waits, and in it
    // the objects unloaded with deleteLater go: here too, so that a handler
    // that touches its own unloaded form after a message fails in the tests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return vbOK;
}

void ServizosProba::PorMousePointer(QWidget* forma, int punteiro) {
    punteiros_[forma] = punteiro;
    HistoriaPunteiro.append(punteiro);
}

int ServizosProba::MousePointer(const QWidget* forma) const {
    return punteiros_.value(forma, Punteiro::vbDefault);
}

QAction* ServizosProba::PopupMenu(QMenu* menu, QWidget* /*forma*/) {
    MenusMostrados.append(menu->objectName());
    const QString eleccion = std::exchange(EleccionMenu, QString());
    for (QAction* accion : menu->actions()) {
        if (!eleccion.isEmpty() && accion->objectName() == eleccion && accion->isEnabled()) {
            accion->trigger();
            return accion;
        }
    }
    return nullptr;
}

int ServizosProba::MostrarModal(QDialog* forma) {
    FormasModais.append(forma->objectName());
    if (AccionModal) {
        AccionModal(forma);
    }
    return QDialog::Accepted;
}

void ServizosProba::BaleirarPortapapeis() {
    Portapapeis.clear();
    ++Baleirados;
}
