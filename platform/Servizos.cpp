/*
 * Carries out the Servizos calls with Qt message boxes, cursors, menus, dialogs, the clipboard and
 * process exit. The only state is the pointer number recorded for each form.
 */
#include "platform/Servizos.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>

int ServizosQt::MsgBox(const QString& texto, int estilo, const QString& titulo) {
    QMessageBox caixa;
    caixa.setWindowTitle(titulo);
    caixa.setText(texto);
    // Only the icon bits count; any other icon value shows no icon, and button bits are ignored
    // because only OK is ever shown.
    switch (estilo & 0x70) {
        case EstiloMsgBox::vbCritical:
            caixa.setIcon(QMessageBox::Critical);
            break;
        case EstiloMsgBox::vbInformation:
            caixa.setIcon(QMessageBox::Information);
            break;
        default:
            caixa.setIcon(QMessageBox::NoIcon);
    }
    caixa.setStandardButtons(QMessageBox::Ok);
    caixa.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    caixa.exec();
    // vbOK is returned however the box is closed.
    return vbOK;
}

void ServizosQt::Beep() {
    QApplication::beep();
}

void ServizosQt::PorMousePointer(QWidget* forma, int punteiro) {
    // The number is recorded even for a null form or an unknown value, so MousePointer gives it
    // back; only 11 shows the wait cursor, and any other value restores the inherited cursor.
    punteiros_[forma] = punteiro;
    if (!forma) {
        return;
    }
    if (punteiro == Punteiro::vbHourglass) {
        forma->setCursor(Qt::WaitCursor);
    } else {
        forma->unsetCursor();
    }
}

int ServizosQt::MousePointer(const QWidget* forma) const {
    // A form never set reads as 0.
    return punteiros_.value(forma, Punteiro::vbDefault);
}

QAction* ServizosQt::PopupMenu(QMenu* menu, QWidget* /*forma*/) {
    // exec triggers the chosen action itself.
    return menu->exec(QCursor::pos());
}

int ServizosQt::MostrarModal(QDialog* forma) {
    // The dialog's exec result code is passed on unchanged.
    return forma->exec();
}

void ServizosQt::PorTextoPortapapeis(const QString& texto) {
    QGuiApplication::clipboard()->setText(texto);
}

QString ServizosQt::TextoPortapapeis() const {
    return QGuiApplication::clipboard()->text();
}

void ServizosQt::BaleirarPortapapeis() {
    QGuiApplication::clipboard()->clear();
}

void ServizosQt::End() {
    // As the run time's End: no unload handler runs and the system releases the
    // open files; every change the program makes is already written when made.
    std::exit(0);
}
