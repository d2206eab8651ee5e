/*
 * Builds every host path from one folder, recomputed from the environment at each call, so a
 * change of TOLVEK_SISTEMA between calls takes effect at the next call.
 */
#include "platform/Sistema.h"

#include <QDir>
#include <QStandardPaths>

namespace Sistema {

QString Cartafol() {
    // A non-empty variable is used exactly as given; an empty one counts as unset.
    const QString definido = qEnvironmentVariable("TOLVEK_SISTEMA");
    if (!definido.isEmpty()) {
        return definido;
    }
    QString datos = qEnvironmentVariable("XDG_DATA_HOME");
    if (datos.isEmpty()) {
        datos = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return datos + QStringLiteral("/tolvek/sistema");
}

QString RutaRexistro() {
    return UnirRuta(Cartafol(), QStringLiteral("rexistro.reg"));
}
QString CartafolWindows() {
    return UnirRuta(Cartafol(), QStringLiteral("windows"));
}
QString CartafolSystem32() {
    return UnirRuta(CartafolWindows(), QStringLiteral("system32"));
}
QString RutaLibortcli() {
    return UnirRuta(CartafolSystem32(), QStringLiteral("libortcli.so"));
}
QString CartafolWord() {
    return UnirRuta(Cartafol(), QStringLiteral("word"));
}
QString CartafolModelos() {
    return UnirRuta(CartafolWord(), QStringLiteral("modelos"));
}

}  // namespace Sistema

// A slash is added only when the folder lacks one: "/a/" and "/a" with "b" both give "/a/b"; an
// empty folder gives "/b".
QString UnirRuta(const QString& cartafol, const QString& nome) {
    if (cartafol.endsWith(QLatin1Char('/'))) {
        return cartafol + nome;
    }
    return cartafol + QLatin1Char('/') + nome;
}
