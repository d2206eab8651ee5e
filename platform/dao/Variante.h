#pragma once
// A database field's value as the program reads it: Null, a number or a text.
//
// Conversions, as the original run time made them:
// | call      | Null | number                         | text                                   |
// |-----------|------|--------------------------------|----------------------------------------|
// | Texto()   | 94   | "3", "1.5" (C locale, up to 15 | the text                               |
// |           |      | significant digits)            |                                        |
// | Numero()  | 94   | the number                     | the trimmed text read as a number in   |
// |           |      |                                | the C locale; 13 when it is none       |
// | Enteiro() | 94   | rounded half to even; 6 when   | read as Numero(), then as for a number |
// |           |      | outside -32768..32767          |                                        |
//
// Comparisons keep the original's rules:
// - against a number (any arithmetic type) the value compares as a number: a
//   text is read with Numero() (13 when it is not a number);
// - against a text (QString, a literal) it compares as text, character code by
//   character code, case counting: a number is turned into text with Texto();
// - a Variante against a Variante compares numbers with numbers and texts with
//   texts; a number is less than any text;
// - any comparison with a Null is neither true nor false: every operator,
//   != included, answers false (the original's If took the Null as False).
// Put the Variante on the left of an operator so that these rules apply.

#include <QString>
#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <variant>

class Variante {
  public:
    enum class Tipo { Null, Numero, Texto };

    Variante() = default;
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) Variante(T numero)
        : valor_(static_cast<double>(numero)) {}
    Variante(bool) = delete;
    Variante(const QString& texto) : valor_(texto) {}
    Variante(const char* texto) : valor_(QString::fromUtf8(texto)) {}

    static Variante Null() { return {}; }

    Tipo TipoValor() const { return static_cast<Tipo>(valor_.index()); }
    bool EsNull() const { return TipoValor() == Tipo::Null; }

    QString Texto() const;
    // The text itself, without a copy; null when the value is no text.
    const QString* SeTexto() const { return std::get_if<QString>(&valor_); }
    double Numero() const;
    int16_t Enteiro() const;

  private:
    std::variant<std::monostate, double, QString> valor_;
};

// -1, 0 or 1 by the rules above; no value when either side is Null.
std::optional<int> CompararVariante(const Variante& a, double b);
std::optional<int> CompararVariante(const Variante& a, const QString& b);
std::optional<int> CompararVariante(const Variante& a, const Variante& b);

namespace variante_detalle {

template <class T>
concept Operando = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) ||
                   std::is_convertible_v<T, QString> || std::is_same_v<T, Variante>;

template <class T>
std::optional<int> Comparar(const Variante& a, const T& b) {
    if constexpr (std::is_arithmetic_v<T>) {
        return CompararVariante(a, static_cast<double>(b));
    } else if constexpr (std::is_same_v<T, Variante>) {
        return CompararVariante(a, b);
    } else {
        return CompararVariante(a, QString(b));
    }
}

}  // namespace variante_detalle

template <variante_detalle::Operando T>
bool operator==(const Variante& a, const T& b) {
    const auto c = variante_detalle::Comparar(a, b);
    return c && *c == 0;
}
template <variante_detalle::Operando T>
bool operator!=(const Variante& a, const T& b) {
    const auto c = variante_detalle::Comparar(a, b);
    return c && *c != 0;
}
template <variante_detalle::Operando T>
bool operator<(const Variante& a, const T& b) {
    const auto c = variante_detalle::Comparar(a, b);
    return c && *c < 0;
}
template <variante_detalle::Operando T>
bool operator<=(const Variante& a, const T& b) {
    const auto c = variante_detalle::Comparar(a, b);
    return c && *c <= 0;
}
template <variante_detalle::Operando T>
bool operator>(const Variante& a, const T& b) {
    const auto c = variante_detalle::Comparar(a, b);
    return c && *c > 0;
}
template <variante_detalle::Operando T>
bool operator>=(const Variante& a, const T& b) {
    const auto c = variante_detalle::Comparar(a, b);
    return c && *c >= 0;
}
