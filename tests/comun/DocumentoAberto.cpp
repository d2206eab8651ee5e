/*
 * Writes the given bytes to a file with a non-ASCII name in a temporary folder, points
 * TOLVEK_DOCUMENTO at it and sets or unsets TOLVEK_SELECCION, keeping each variable's earlier
 * state to put back on destruction.
 */
#include "DocumentoAberto.h"

#include "CartafolProba.h"

#include <QFile>

namespace {

// nullopt stands for unset, which an empty value could not tell apart.
std::optional<QByteArray> LerVariable(const char* nome) {
    if (!qEnvironmentVariableIsSet(nome)) {
        return std::nullopt;
    }
    return qgetenv(nome);
}

void PorVariable(const char* nome, const std::optional<QByteArray>& valor) {
    if (valor) {
        qputenv(nome, *valor);
    } else {
        qunsetenv(nome);
    }
}

}  // namespace

DocumentoAberto::DocumentoAberto(const QByteArray& contido, const QByteArray& seleccion)
    : ruta_(dir_.filePath(QStringLiteral("carta á avoa.txt"))),
      documentoAnterior_(LerVariable("TOLVEK_DOCUMENTO")),
      seleccionAnterior_(LerVariable("TOLVEK_SELECCION")) {
    QFile ficheiro(ruta_);
    if (ficheiro.open(QIODevice::WriteOnly)) {
        ficheiro.write(contido);
    }
    qputenv("TOLVEK_DOCUMENTO", ruta_.toUtf8());
    // An empty selection unsets the variable rather than setting it empty.
    PorVariable("TOLVEK_SELECCION",
                seleccion.isEmpty() ? std::nullopt : std::optional<QByteArray>(seleccion));
}

DocumentoAberto::~DocumentoAberto() {
    PorVariable("TOLVEK_DOCUMENTO", documentoAnterior_);
    PorVariable("TOLVEK_SELECCION", seleccionAnterior_);
}

QByteArray DocumentoAberto::Bytes() const {
    return LerFicheiro(ruta_);
}
