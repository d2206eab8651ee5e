/*
 * Logs each automation call before checking that the document is still active, and formats
 * arguments for that log: texts as quoted literals with inner quotes doubled, Booleans as True or
 * False, numbers as digits.
 */
#include "platform/procesador/FachadaProcesador.h"

#include "platform/procesador/Documento.h"

FachadaProcesador::FachadaProcesador(Documento& documento, Servizos& servizos)
    : documento_(documento), servizos_(servizos) {}

void FachadaProcesador::Chamada(const QString& chamada) {
    // Appending before the check keeps a call refused with 5003 in the log.
    chamadas_.append(chamada);
    documento_.ComprobarActivo();
}

QString Literal(const QString& texto) {
    QString dobrado = texto;
    // Doubling inner quotes turns a "b" into "a ""b""" once wrapped.
    dobrado.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + dobrado + QLatin1Char('"');
}

QString Literal(bool valor) {
    return valor ? QStringLiteral("True") : QStringLiteral("False");
}

QString Literal(int valor) {
    return QString::number(valor);
}

QString ChamadaConArgumentos(const QString& nome,
                             std::initializer_list<std::optional<int>> argumentos) {
    QStringList textos;
    for (const std::optional<int>& argumento : argumentos) {
        textos.append(argumento ? Literal(*argumento) : QString());
    }
    // Only trailing omitted arguments are dropped: carácterderecha with {1, none} logs
    // "carácterderecha 1".
    while (!textos.isEmpty() && textos.last().isEmpty()) {
        textos.removeLast();
    }
    return textos.isEmpty() ? nome : nome + QLatin1Char(' ') + textos.join(QStringLiteral(", "));
}
