#include "checking/drivers/ModWord95.h"

#include "checking/drivers/Tokenizador.h"
#include "platform/Ansi.h"

QString ObterSeguintePalabraWord(Programa& p) {
    return ObterSeguintePalabra(p, CopiaTokenizador::Word95);
}

int32_t LocalizarInicioPalabraWord(Programa& p) {
    return LocalizarInicioPalabra(p, CopiaTokenizador::Word95);
}

int32_t LocalizarSeparadorWord(const QString& token) {
    return LocalizarSeparador(token, CopiaTokenizador::Word95);
}

QString QuitarCaracteresControl(const QString& texto) {
    QString limpo;
    limpo.reserve(texto.size());
    for (QChar c : texto) {
        // A character outside the code page would reach the library as "?".
        const int codigo = codigoAnsi(c);
        if (codigo < 0 || codigo > 31) {
            limpo.append(c);
        }
    }
    return limpo;
}

QStringList UnirSuxestions(const QStringList& a, const QStringList& b) {
    QStringList r;
    qsizetype baleiros = 0;
    for (const QStringList* lista : {&a, &b}) {
        for (const QString& item : *lista) {
            if (item.isEmpty()) {
                ++baleiros;
            } else {
                r.append(item);
            }
        }
    }
    // The merged array keeps one slot per item of both lists; the slots of the
    // empty items stay empty at its end.
    for (qsizetype i = 0; i < baleiros; ++i) {
        r.append(QString());
    }
    EliminarDuplicados(r);
    return r;
}

void EliminarDuplicados(QStringList& lista) {
    lista.removeDuplicates();
}

QStringList DividirSuxestions(const QString& texto) {
    return texto.isEmpty() ? QStringList() : texto.split(QLatin1Char(' '));
}
