#include "platform/procesador/VentaDocumento.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// The shown text keeps every position of the document's: a CR LF pair shows as a
// blank and a line break, a lone CR as a line break.
QString TextoParaMostrar(QString texto) {
    texto.replace(QLatin1String("\r\n"), QLatin1String(" \n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

}  // namespace

VentaDocumento::VentaDocumento(const Documento& documento)
    : documento_(documento), vista_(new QPlainTextEdit(this)) {
    setWindowTitle(QFileInfo(documento.Ruta()).fileName());
    resize(480, 360);
    vista_->setReadOnly(true);
    vista_->setTextInteractionFlags(Qt::NoTextInteraction);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(vista_);
    connect(&documento, &Documento::Cambiou, this, &VentaDocumento::Mostrar);
    Mostrar();
}

VentaDocumento::~VentaDocumento() {
    for (QWidget* fillo : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (fillo != vista_) {
            fillo->setParent(nullptr, fillo->windowFlags());
        }
    }
}

QString VentaDocumento::TextoMostrado() const {
    return vista_->toPlainText();
}

Rango VentaDocumento::SeleccionMarcada() const {
    const QList<QTextEdit::ExtraSelection> marcas = vista_->extraSelections();
    if (marcas.isEmpty()) {
        const int punto = vista_->textCursor().position();
        return {punto, punto};
    }
    const QTextCursor& marca = marcas.first().cursor;
    return {marca.selectionStart(), marca.selectionEnd()};
}

void VentaDocumento::Mostrar() {
    const QString texto = TextoParaMostrar(documento_.Texto());
    if (vista_->toPlainText() != texto) {
        vista_->setPlainText(texto);
    }
    const Rango seleccion = documento_.Seleccion();
    QTextCursor cursor(vista_->document());
    cursor.setPosition(seleccion.Fin);
    vista_->setTextCursor(cursor);
    vista_->ensureCursorVisible();
    cursor.setPosition(seleccion.Inicio);
    vista_->setTextCursor(cursor);
    vista_->ensureCursorVisible();

    QList<QTextEdit::ExtraSelection> marcas;
    if (seleccion.Lonxitude() > 0) {
        QTextEdit::ExtraSelection marca;
        marca.cursor = cursor;
        marca.cursor.setPosition(seleccion.Fin, QTextCursor::KeepAnchor);
        marca.format.setBackground(palette().brush(QPalette::Active, QPalette::Highlight));
        marca.format.setForeground(palette().brush(QPalette::Active, QPalette::HighlightedText));
        marcas.append(marca);
    }
    vista_->setExtraSelections(marcas);
}
