/*
 * Shows a Documento read-only and follows it: the constructor connects the document's change
 * signal to Mostrar and calls it once. Mostrar resets the text only when it differs, moves the
 * cursor and paints the selection as an extra selection, and SeleccionMarcada reads that paint
 * back.
 */
#include "platform/procesador/VentaDocumento.h"

#include <QFileInfo>
#include <QTextCursor>

namespace {

// The shown text keeps every position of the document's: a CR LF pair shows as a
// blank and a line break, a lone CR as a line break.
QString TextoParaMostrar(QString texto) {
    // Two characters become two characters, so document offsets map one to one: in "a\r\nb" the b
    // stays at offset 3.
    texto.replace(QLatin1String("\r\n"), QLatin1String(" \n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

}  // namespace

VentaDocumento::VentaDocumento(const Documento& documento) : documento_(documento) {
    setWindowTitle(QFileInfo(documento.Ruta()).fileName());
    resize(480, 360);
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    connect(&documento, &Documento::Cambiou, this, &VentaDocumento::Mostrar);
    Mostrar();
}

VentaDocumento::~VentaDocumento() {
    for (QWidget* fillo : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (fillo->isWindow()) {
            fillo->setParent(nullptr, fillo->windowFlags());
        }
    }
}

Rango VentaDocumento::SeleccionMarcada() const {
    const QList<QTextEdit::ExtraSelection> marcas = extraSelections();
    if (marcas.isEmpty()) {
        // With no highlight the selection is empty, so the caret position gives both ends.
        const int punto = textCursor().position();
        return {punto, punto};
    }
    const QTextCursor& marca = marcas.first().cursor;
    return {marca.selectionStart(), marca.selectionEnd()};
}

void VentaDocumento::Mostrar() {
    const QString texto = TextoParaMostrar(documento_.Texto());
    if (toPlainText() != texto) {
        setPlainText(texto);
    }
    const Rango seleccion = documento_.Seleccion();
    QTextCursor cursor(document());
    // Scrolling to the end first and then to the start leaves the start in view and shows as much
    // of the range as fits.
    cursor.setPosition(seleccion.Fin);
    setTextCursor(cursor);
    ensureCursorVisible();
    cursor.setPosition(seleccion.Inicio);
    setTextCursor(cursor);
    ensureCursorVisible();

    QList<QTextEdit::ExtraSelection> marcas;
    if (seleccion.Lonxitude() > 0) {
        QTextEdit::ExtraSelection marca;
        marca.cursor = cursor;
        marca.cursor.setPosition(seleccion.Fin, QTextCursor::KeepAnchor);
        marca.format.setBackground(palette().brush(QPalette::Active, QPalette::Highlight));
        marca.format.setForeground(palette().brush(QPalette::Active, QPalette::HighlightedText));
        marcas.append(marca);
    }
    setExtraSelections(marcas);
}
