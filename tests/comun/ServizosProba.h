#pragma once
// Test double of Servizos: records every message, beep, pointer change, menu
// and modal form, and answers from a script instead of waiting for a person.

#include "ImprimirQt.h"
#include "platform/Servizos.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct MensaxeMostrada {
    QString Texto;
    int Estilo = 0;
    QString Titulo;
    bool operator==(const MensaxeMostrada&) const = default;
};

class ServizosProba : public Servizos {
  public:
    int MsgBox(const QString& texto, int estilo, const QString& titulo) override;
    void Beep() override { ++Pitidos; }
    void PorMousePointer(QWidget* forma, int punteiro) override;
    int MousePointer(const QWidget* forma) const override;
    QAction* PopupMenu(QMenu* menu, QWidget* forma) override;
    int MostrarModal(QDialog* forma) override;
    void PorTextoPortapapeis(const QString& texto) override { Portapapeis = texto; }
    QString TextoPortapapeis() const override { return Portapapeis; }
    void BaleirarPortapapeis() override;
    // Records the end and returns, so that the test goes on to look.
    void End() override { ++Finais; }

    QList<MensaxeMostrada> Mensaxes;
    // Runs while each message shows, before the user answers it.
    std::function<void(const MensaxeMostrada&)> AoAmosar;
    int Pitidos = 0;
    QList<int> HistoriaPunteiro;  // every value set, on any form
    QStringList MenusMostrados;   // objectName of each menu shown
    // objectName of the item to choose at the next menu; empty: dismissed.
    QString EleccionMenu;
    QStringList FormasModais;  // objectName of each form shown modally
    // Runs while a modal form is shown (the test acts on it), then it closes.
    std::function<void(QDialog*)> AccionModal;
    QString Portapapeis;
    int Baleirados = 0;
    int Finais = 0;  // times the program would have ended

  private:
    QHash<const QWidget*, int> punteiros_;
};
