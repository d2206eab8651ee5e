#include "platform/procesador/Documento.h"

#include "platform/Ansi.h"
#include "platform/ErroExecucion.h"
#include "platform/Servizos.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <utility>

namespace {

const QByteArray kBomUtf8("\xEF\xBB\xBF");

bool EPalabraEnteira(const QString& texto, Rango rango) {
    const bool antes = rango.Inicio > 0 && EsCaracterPalabra(texto[rango.Inicio - 1]);
    const bool despois = rango.Fin < texto.size() && EsCaracterPalabra(texto[rango.Fin]);
    return !antes && !despois;
}

QByteArray Codificar(const QString& texto, CodificacionFicheiro codificacion) {
    switch (codificacion) {
        case CodificacionFicheiro::Utf8:
            return texto.toUtf8();
        case CodificacionFicheiro::Utf8ConBom:
            return kBomUtf8 + texto.toUtf8();
        case CodificacionFicheiro::Windows1252:
            break;
    }
    for (QChar c : texto) {
        if (codigoAnsi(c) < 0) {
            throw ErroExecucion(
                5, QStringLiteral("O documento está en Windows-1252, que non ten o carácter «%1»")
                       .arg(c));
        }
    }
    return aAnsi(texto);
}

}  // namespace

bool EsCaracterPalabra(QChar c) {
    return c.isLetterOrNumber() || c.isMark();
}

std::optional<Rango> Buscar(const QString& texto, const Busca& busca, int desde,
                            std::optional<Rango> saltar) {
    const int n = static_cast<int>(busca.Texto.size());
    if (n == 0) {
        return std::nullopt;
    }
    const Rango limite = busca.Limite.value_or(Rango{0, static_cast<int>(texto.size())});
    const Qt::CaseSensitivity maiusculas =
        busca.DistinguirMaiusculas ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const auto vale = [&](int p, const std::optional<Rango>& pasar) {
        const Rango atopado{p, p + n};
        return atopado != pasar && (!busca.PalabraCompleta || EPalabraEnteira(texto, atopado));
    };
    const auto adiante = [&](int inicio,
                             const std::optional<Rango>& pasar) -> std::optional<Rango> {
        for (int p = static_cast<int>(
                 texto.indexOf(busca.Texto, std::max(inicio, limite.Inicio), maiusculas));
             p >= 0 && p + n <= limite.Fin;
             p = static_cast<int>(texto.indexOf(busca.Texto, p + 1, maiusculas))) {
            if (vale(p, pasar)) {
                return Rango{p, p + n};
            }
        }
        return std::nullopt;
    };
    const auto atras = [&](int fin, const std::optional<Rango>& pasar) -> std::optional<Rango> {
        int p = std::min(fin, limite.Fin) - n;
        p = p < 0 ? -1 : static_cast<int>(texto.lastIndexOf(busca.Texto, p, maiusculas));
        while (p >= limite.Inicio) {
            if (vale(p, pasar)) {
                return Rango{p, p + n};
            }
            // lastIndexOf reads -1 as "from the end".
            p = p == 0 ? -1 : static_cast<int>(texto.lastIndexOf(busca.Texto, p - 1, maiusculas));
        }
        return std::nullopt;
    };

    std::optional<Rango> atopado = busca.Adiante ? adiante(desde, saltar) : atras(desde, saltar);
    if (!atopado && busca.ContinuarDesdeOComezo) {
        atopado =
            busca.Adiante ? adiante(limite.Inicio, std::nullopt) : atras(limite.Fin, std::nullopt);
    }
    return atopado;
}

Rango SeguirCambio(Rango rango, Rango cambiado, int lonxitudeNova) {
    const int desprazamento = lonxitudeNova - cambiado.Lonxitude();
    const int inicio = rango.Inicio <= cambiado.Inicio ? rango.Inicio
                       : rango.Inicio >= cambiado.Fin  ? rango.Inicio + desprazamento
                                                       : cambiado.Inicio;
    const int fin = rango.Fin >= cambiado.Fin      ? rango.Fin + desprazamento
                    : rango.Fin <= cambiado.Inicio ? rango.Fin
                                                   : cambiado.Inicio + lonxitudeNova;
    return {inicio, fin};
}

Documento::Documento(QString ruta) : ruta_(std::move(ruta)) {
    QFile ficheiro(ruta_);
    if (!ficheiro.open(QIODevice::ReadOnly)) {
        throw ErroExecucion(75);
    }
    const QByteArray bytes = ficheiro.readAll();
    const bool conBom = bytes.startsWith(kBomUtf8);
    // A further mark after the first is text, not a mark to drop. Stateless: the
    // whole file is one input, so an unfinished character at its end is an
    // error rather than something kept for more input (and its letter lost).
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                    QStringConverter::Flag::Stateless);
    QString texto = utf8.decode(conBom ? bytes.mid(kBomUtf8.size()) : bytes);
    if (utf8.hasError()) {
        codificacion_ = CodificacionFicheiro::Windows1252;
        texto_ = deAnsi(bytes);
    } else {
        codificacion_ = conBom ? CodificacionFicheiro::Utf8ConBom : CodificacionFicheiro::Utf8;
        texto_ = std::move(texto);
    }
}

QString Documento::TextoDe(Rango rango) const {
    return texto_.mid(rango.Inicio, rango.Lonxitude());
}

std::optional<Rango> Documento::BuscarDesdeSeleccion(const Busca& busca) const {
    return Buscar(texto_, busca, busca.Adiante ? seleccion_.Inicio : seleccion_.Fin, seleccion_);
}

void Documento::ComprobarActivo() const {
    if (!QFileInfo::exists(ruta_)) {
        throw ErroExecucion(5003);
    }
}

void Documento::Seleccionar(Rango rango) {
    Q_ASSERT(0 <= rango.Inicio && rango.Inicio <= rango.Fin && rango.Fin <= texto_.size());
    if (rango != seleccion_) {
        seleccion_ = rango;
        emit Cambiou();
    }
}

void Documento::Substituir(Rango rango, const QString& novo,
                           std::optional<Rango> seleccionDespois) {
    Q_ASSERT(0 <= rango.Inicio && rango.Inicio <= rango.Fin && rango.Fin <= texto_.size());
    QString texto = texto_;
    texto.replace(rango.Inicio, rango.Lonxitude(), novo);
    if (texto != texto_) {
        Escribir(texto);
    }
    texto_ = std::move(texto);
    seleccion_ =
        seleccionDespois.value_or(SeguirCambio(seleccion_, rango, static_cast<int>(novo.size())));
    emit Cambiou();
}

void Documento::Teclear(const QString& novo) {
    const int despois = seleccion_.Inicio + static_cast<int>(novo.size());
    Substituir(seleccion_, novo, Rango{despois, despois});
}

void Documento::Copiar(Rango rango, Servizos& servizos) const {
    QString texto = TextoDe(rango);
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    texto.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    servizos.PorTextoPortapapeis(texto);
}

void Documento::Escribir(const QString& texto) const {
    const QByteArray bytes = Codificar(texto, codificacion_);
    // Root may write any file: one without a write bit is read-only all the same.
    const QFileInfo info(ruta_);
    constexpr auto escritura =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!info.isWritable() || !(info.permissions() & escritura)) {
        throw ErroExecucion(75);
    }
    QSaveFile ficheiro(ruta_);
    if (!ficheiro.open(QIODevice::WriteOnly) || ficheiro.write(bytes) != bytes.size() ||
        !ficheiro.commit()) {
        throw ErroExecucion(75);
    }
}
