#pragma once
// Services for the fuzz targets: nothing is shown, the clipboard is a string.

#include "platform/Servizos.h"

class ServizosFuzz : public Servizos {
  public:
    int MsgBox(const QString&, int, const QString&) override { return vbOK; }
    void Beep() override {}
    void PorMousePointer(QWidget*, int) override {}
    int MousePointer(const QWidget*) const override { return Punteiro::vbDefault; }
    QAction* PopupMenu(QMenu*, QWidget*) override { return nullptr; }
    int MostrarModal(QDialog*) override { return 0; }
    void PorTextoPortapapeis(const QString& texto) override { portapapeis_ = texto; }
    QString TextoPortapapeis() const override { return portapapeis_; }
    void BaleirarPortapapeis() override { portapapeis_.clear(); }
    void End() override {}

  private:
    QString portapapeis_;
};
