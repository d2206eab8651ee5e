#pragma once
// The running word processor's window: a small read-only window that shows the
// document with the selection highlighted and scrolled into view, following every
// change; its title is the file's name. FindWindowA finds it for the classes
// "OpusApp" and "WordPerfect.8.32" (Escritorio.h).
//
// A window made its child by SetParent belongs to another program: when this
// window goes it is handed back as a top-level window, not deleted with it.

#include "platform/procesador/Documento.h"

#include <QPlainTextEdit>

class VentaDocumento : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit VentaDocumento(const Documento& documento);
    ~VentaDocumento() override;

    // What the window shows, for tests: the text (line breaks as "\n") and the
    // part of it that is highlighted.
    QString TextoMostrado() const { return toPlainText(); }
    Rango SeleccionMarcada() const;

  private:
    void Mostrar();

    const Documento& documento_;
};
