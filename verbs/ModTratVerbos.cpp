#include "verbs/ModTratVerbos.h"

#include <QStringView>
#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<char16_t, char16_t>, 5> VogaisAcentuadas{
    {{u'á', u'a'}, {u'é', u'e'}, {u'í', u'i'}, {u'ó', u'o'}, {u'ú', u'u'}}};

bool EVogalAcentuada(QChar c) {
    for (const auto& [acentuada, simple] : VogaisAcentuadas) {
        if (c == QChar(acentuada)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void QuitarAcentos(QString& s) {
    for (const auto& [acentuada, simple] : VogaisAcentuadas) {
        s.replace(QChar(acentuada), QChar(simple));
    }
}

// The original scanned with a one-byte counter; longer texts are simply scanned
// whole, which no caller notices since they pass single words.
bool TenVogalAcentuada(const QString& s) {
    return std::any_of(s.cbegin(), s.cend(), EVogalAcentuada);
}

bool TenVogalAcentuadaDesdeFinal(const QString& palabra) {
    return std::any_of(palabra.crbegin(), palabra.crend(), EVogalAcentuada);
}

bool TenLetraComun(const QString& a, const QString& b) {
    return std::any_of(a.cbegin(), a.cend(), [&b](QChar c) { return b.contains(c); });
}

QString QuitarPronomeAton(const QString& palabra) {
    QString resto = palabra;
    for (const auto* pronome : {u"me", u"te", u"se", u"nos", u"vos"}) {
        const QStringView p(pronome);
        if (resto.endsWith(p)) {
            resto = resto.chopped(p.size()).trimmed();
        }
    }
    return resto;
}

QString EngadirGuionPronome(const QString& palabra) {
    for (const auto* pronome : {u"lo", u"la", u"los", u"las"}) {
        const QStringView p(pronome);
        if (palabra.endsWith(p)) {
            return (palabra.chopped(p.size()).trimmed() + u'-' + p.toString()).trimmed();
        }
    }
    return palabra.trimmed();
}
