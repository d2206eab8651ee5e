/*
 * Parses the starting selection and builds the running word processor, whose members all work over
 * one Documento. The selection is applied only after every member exists, and then the window is
 * shown.
 */
#include "platform/procesador/ProcesadorEnExecucion.h"

#include "platform/ErroExecucion.h"

#include <QRegularExpression>

Rango SeleccionInicial(const QString& valor, int lonxitude) {
    if (valor.isEmpty()) {
        return {0, 0};
    }
    static const QRegularExpression formato(QStringLiteral(R"(^\s*(\d{1,9})\s*,\s*(\d{1,9})\s*$)"));
    const QRegularExpressionMatch partes = formato.match(valor);
    if (!partes.hasMatch()) {
        throw ErroExecucion(
            5, QStringLiteral("TOLVEK_SELECCION=\"%1\": debe ser inicio,fin (dous números)")
                   .arg(valor));
    }
    // At most nine digits each keeps toInt within int, and the pattern admits no sign, so both
    // numbers are non-negative.
    const Rango seleccion{partes.captured(1).toInt(), partes.captured(2).toInt()};
    if (seleccion.Inicio > seleccion.Fin || seleccion.Fin > lonxitude) {
        throw ErroExecucion(
            5, QStringLiteral("TOLVEK_SELECCION=\"%1\": debe cumprir 0 <= inicio <= fin <= %2, "
                              "a lonxitude do documento")
                   .arg(valor)
                   .arg(lonxitude));
    }
    return seleccion;
}

ProcesadorEnExecucion::ProcesadorEnExecucion(const QString& ruta, const QString& seleccion,
                                             Servizos& servizos)
    : documento_(ruta),
      word97_(documento_, servizos),
      wordBasic_(documento_, servizos),
      perfectScript_(documento_, servizos),
      venta_(documento_) {
    // Checked against the opened document's length, so a range past its end raises 5 before the
    // window is shown.
    documento_.Seleccionar(SeleccionInicial(seleccion, documento_.Lonxitude()));
    venta_.show();
}
