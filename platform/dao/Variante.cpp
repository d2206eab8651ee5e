/*
 * Converts a Variante between its Null, number and text forms, and compares it with a number, a
 * text or another Variante. Reading Null as a value raises ErroUsoNull. The comparisons give -1, 0
 * or 1, or nothing when either side is Null.
 */
#include "platform/dao/Variante.h"

#include "platform/ErroExecucion.h"
#include "platform/dao/ErrosDao.h"

#include <cmath>
#include <limits>

namespace {

int Signo(auto diferenza) {
    return diferenza < 0 ? -1 : (diferenza > 0 ? 1 : 0);
}

}  // namespace

QString Variante::Texto() const {
    switch (TipoValor()) {
        case Tipo::Null:
            throw ErroExecucion(dao::ErroUsoNull);
        case Tipo::Texto:
            return std::get<QString>(valor_);
        case Tipo::Numero:
            break;
    }
    const double numero = std::get<double>(valor_);
    // A whole number below 1e15 in size prints without a decimal point, so 3.0 gives "3". Anything
    // else gets 15 significant digits, so 1e15 prints as "1e+15".
    if (numero == std::trunc(numero) && std::abs(numero) < 1e15) {
        return QString::number(static_cast<qint64>(numero));
    }
    return QString::number(numero, 'g', 15);
}

double Variante::Numero() const {
    switch (TipoValor()) {
        case Tipo::Null:
            throw ErroExecucion(dao::ErroUsoNull);
        case Tipo::Numero:
            return std::get<double>(valor_);
        case Tipo::Texto:
            break;
    }
    bool correcto = false;
    // Surrounding spaces are ignored, so " 42 " reads as 42. Text that is not a number raises
    // ErroTipos.
    const double numero = std::get<QString>(valor_).trimmed().toDouble(&correcto);
    if (!correcto) {
        throw ErroExecucion(dao::ErroTipos);
    }
    return numero;
}

int16_t Variante::Enteiro() const {
    // Rounds under the current rounding mode, which by default sends halves to even: 2.5 gives 2
    // and 3.5 gives 4. 32767.6 rounds to 32768, which overflows.
    const double redondeado = std::nearbyint(Numero());
    if (redondeado < std::numeric_limits<int16_t>::min() ||
        redondeado > std::numeric_limits<int16_t>::max()) {
        throw ErroExecucion(dao::ErroDesbordamento);
    }
    return static_cast<int16_t>(redondeado);
}

std::optional<int> CompararVariante(const Variante& a, double b) {
    if (a.EsNull()) {
        return std::nullopt;
    }
    return Signo(a.Numero() - b);
}

std::optional<int> CompararVariante(const Variante& a, const QString& b) {
    if (a.EsNull()) {
        return std::nullopt;
    }
    // A number on the left is compared through its text, by UTF-16 code units with case counted.
    return Signo(a.Texto().compare(b));
}

std::optional<int> CompararVariante(const Variante& a, const Variante& b) {
    if (a.EsNull() || b.EsNull()) {
        return std::nullopt;
    }
    if (a.TipoValor() != b.TipoValor()) {
        // Across kinds, a number always sorts before a text.
        return a.TipoValor() == Variante::Tipo::Numero ? -1 : 1;
    }
    if (a.TipoValor() == Variante::Tipo::Numero) {
        return CompararVariante(a, b.Numero());
    }
    return CompararVariante(a, b.Texto());
}
