/*
 * Holds an open text file in memory as two strings around a gap (cabeza_ before it, cola_ after
 * it), together with a selection, and writes each change back to the file in the encoding it was
 * read in. The constructor decodes the bytes as UTF-8 and falls back to Windows-1252 on any error.
 * Substituir edits at the gap and then writes at once. While an action is open (ComezarAccion and
 * RematarAccion, nested by a counter), it only marks the text as pending. EscribirPendente writes
 * that text and emits Cambiou; if the write fails, it restores the text and selection captured by
 * ComezarAccion or EscribirAccion. AccionDocumento pairs the start and end of an action over a
 * scope.
 */
#include "platform/procesador/Documento.h"

#include "platform/Ansi.h"
#include "platform/ErroExecucion.h"
#include "platform/Ficheiros.h"
#include "platform/Servizos.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStringDecoder>
#include <utility>

namespace {

const QByteArray kBomUtf8("\xEF\xBB\xBF");

// Windows1252 leaves the switch and goes to aAnsi. Escribir runs ComprobarCodificable first, so
// the text reaching here has no character that PrimeiroForaDeAnsi reports.
QByteArray Codificar(const QString& texto, CodificacionFicheiro codificacion) {
    switch (codificacion) {
        case CodificacionFicheiro::Utf8:
            return texto.toUtf8();
        case CodificacionFicheiro::Utf8ConBom:
            return kBomUtf8 + texto.toUtf8();
        case CodificacionFicheiro::Windows1252:
            break;
    }
    return aAnsi(texto);
}

// Only Windows-1252 documents can fail here. It raises 5, naming the first character that does not
// fit, before anything changes, so a refused change leaves the document as it was.
void ComprobarCodificable(const QString& texto, CodificacionFicheiro codificacion) {
    if (codificacion != CodificacionFicheiro::Windows1252) {
        return;
    }
    if (const QChar c = PrimeiroForaDeAnsi(texto); !c.isNull()) {
        throw ErroExecucion(
            5,
            QStringLiteral("O documento está en Windows-1252, que non ten o carácter «%1»").arg(c));
    }
}

}  // namespace

bool EsCaracterPalabra(QChar c) {
    return ELetraPalabraAnsi(c);
}

namespace {

// The find over a part of the text: `texto` holds the characters from position
// `base` on (the one before it, when base > 0, is texto's first: callers pass a
// part that starts one character before where the find may begin).
std::optional<Rango> BuscarEn(QStringView texto, int base, const Busca& busca, int desde,
                              std::optional<Rango> saltar) {
    // An empty needle would match at every position, so it has no occurrence at all.
    const int n = static_cast<int>(busca.Texto.size());
    if (n == 0) {
        return std::nullopt;
    }
    const int fin = base + static_cast<int>(texto.size());
    // The limit is clipped to the part held. For example, base 10 and 30 characters give fin 40,
    // and a Limite of {5, 50} becomes {10, 40}; with no Limite, the whole part counts.
    const Rango limite = busca.Limite.value_or(Rango{base, fin});
    const int limiteFin = std::min(limite.Fin, fin);
    const int limiteInicio = std::max(limite.Inicio, base);
    const Qt::CaseSensitivity maiusculas =
        busca.DistinguirMaiusculas ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Positions are document positions and texto is indexed by position minus base. A match at
    // base or at fin has no neighbour in the part, so that side counts as a word boundary.
    const auto enteira = [&](Rango r) {
        const bool antes = r.Inicio > base && EsCaracterPalabra(texto[r.Inicio - 1 - base]);
        const bool despois = r.Fin < fin && EsCaracterPalabra(texto[r.Fin - base]);
        return !antes && !despois;
    };
    // A match equal to `pasar` is passed over, which is how "find next" skips the occurrence
    // already selected.
    const auto vale = [&](int p, const std::optional<Rango>& pasar) {
        const Rango atopado{p, p + n};
        return atopado != pasar && (!busca.PalabraCompleta || enteira(atopado));
    };
    const auto indice = [&](int desdeAqui) {
        const qsizetype i = texto.indexOf(busca.Texto, desdeAqui - base, maiusculas);
        return i < 0 ? -1 : static_cast<int>(i) + base;
    };
    const auto adiante = [&](int inicio,
                             const std::optional<Rango>& pasar) -> std::optional<Rango> {
        // Each retry starts one past the last match, so overlapping matches are tried. Searching
        // "aa" in "aaa" with pasar {0,2} skips 0 and returns {1,3}. The loop stops once a match
        // would end past limiteFin.
        for (int p = indice(std::max(inicio, limiteInicio)); p >= 0 && p + n <= limiteFin;
             p = indice(p + 1)) {
            if (vale(p, pasar)) {
                return Rango{p, p + n};
            }
        }
        return std::nullopt;
    };
    const auto ultimo = [&](int desdeAqui) {
        const qsizetype i = texto.lastIndexOf(busca.Texto, desdeAqui - base, maiusculas);
        return i < 0 ? -1 : static_cast<int>(i) + base;
    };
    const auto atras = [&](int ata, const std::optional<Rango>& pasar) -> std::optional<Rango> {
        // The last start that still ends by `ata` is ata - n; for example, ata 10 and n 3 give 7.
        // A start before base would be a negative index, which lastIndexOf counts from the end, so
        // it means nothing here.
        int p = std::min(ata, limiteFin) - n;
        p = p < base ? -1 : ultimo(p);
        while (p >= limiteInicio) {
            if (vale(p, pasar)) {
                return Rango{p, p + n};
            }
            // At base the search stops for the same reason: p - 1 - base would be -1, and
            // lastIndexOf would restart from the end of the part.
            p = p == base ? -1 : ultimo(p - 1);
        }
        return std::nullopt;
    };

    std::optional<Rango> atopado = busca.Adiante ? adiante(desde, saltar) : atras(desde, saltar);
    // The second pass starts from the other end of the limit and skips nothing, so a lone
    // occurrence equal to the selection is found again.
    if (!atopado && busca.ContinuarDesdeOComezo) {
        atopado =
            busca.Adiante ? adiante(limiteInicio, std::nullopt) : atras(limiteFin, std::nullopt);
    }
    return atopado;
}

}  // namespace

std::optional<Rango> Buscar(const QString& texto, const Busca& busca, int desde,
                            std::optional<Rango> saltar) {
    return BuscarEn(texto, 0, busca, desde, saltar);
}

// Start and end are tested against the change separately. For example, rango {5,8}, cambiado {2,4}
// and 5 new characters give a shift of 3 and {8,11}. An insertion point {4,4} with cambiado {4,4}
// and 3 new characters gives {4,7}, because the start stays and the end moves.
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
        throw ErroExecucion(ErroAccesoRuta);
    }
    // The whole file is one input. Only NUL bytes reject it; any other bytes decode one way or the
    // other.
    const QByteArray bytes = ficheiro.readAll();
    // A program or an image read as text would be garbled, and the first
    // change written back would ruin it.
    if (bytes.contains('\0')) {
        throw ErroExecucion(
            ErroAccesoRuta,
            QStringLiteral("%1 non é un documento de texto (ten bytes nulos): non se abre")
                .arg(ruta_));
    }
    const bool conBom = bytes.startsWith(kBomUtf8);
    // A further mark after the first is text, not a mark to drop. Stateless: the
    // whole file is one input, so an unfinished character at its end is an
    // error rather than something kept for more input (and its letter lost).
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                    QStringConverter::Flag::Stateless);
    QString texto = utf8.decode(conBom ? bytes.mid(kBomUtf8.size()) : bytes);
    // On any UTF-8 error the raw bytes are decoded again as Windows-1252, and every later write
    // uses that encoding. The text then lies wholly in cabeza_, with the gap at its end.
    if (utf8.hasError()) {
        codificacion_ = CodificacionFicheiro::Windows1252;
        cabeza_ = deAnsi(bytes);
    } else {
        codificacion_ = conBom ? CodificacionFicheiro::Utf8ConBom : CodificacionFicheiro::Utf8;
        cabeza_ = std::move(texto);
    }
}

// Moving the gap to the end empties cola_ into cabeza_, so the reference is the whole text. A
// later MoverOco to an earlier position truncates cabeza_, which is why the reference lasts only
// until then.
const QString& Documento::Texto() const {
    MoverOco(Lonxitude());
    return cabeza_;
}

// The parts are mutable and their concatenation never changes, so this is const. With "abcd" and
// "ef", position 2 gives "ab" and "cdef", and position 5 gives "abcde" and "f". The position must
// lie between 0 and Lonxitude().
void Documento::MoverOco(int posicion) const {
    const int oco = static_cast<int>(cabeza_.size());
    if (posicion > oco) {
        cabeza_.append(QStringView(cola_).first(posicion - oco));
        cola_.remove(0, posicion - oco);
    } else if (posicion < oco) {
        cola_.prepend(QStringView(cabeza_).sliced(posicion));
        cabeza_.truncate(posicion);
    }
}

QString Documento::TextoDe(Rango rango) const {
    return Texto().mid(rango.Inicio, rango.Lonxitude());
}

QChar Documento::Caracter(int posicion) const {
    Q_ASSERT(0 <= posicion && posicion < Lonxitude());
    const qsizetype oco = cabeza_.size();
    // Reads across the gap without moving it.
    return posicion < oco ? cabeza_[posicion] : cola_[posicion - oco];
}

// Backwards, the whole text is searched from the selection's end. Forwards, the gap moves to one
// character before the selection, so cola_ alone holds the searched part, plus the neighbour that
// the whole-word test needs.
std::optional<Rango> Documento::BuscarDesdeSeleccion(const Busca& busca) const {
    if (!busca.Adiante) {
        return Buscar(Texto(), busca, seleccion_.Fin, seleccion_);
    }
    // Forwards, the part from the character before the selection is enough: the
    // gap goes there, and a find through the document costs its own length.
    const int base = std::max(seleccion_.Inicio - 1, 0);
    MoverOco(base);
    Busca soAdiante = busca;
    // The tail lacks the text before base, so wrapping needs the whole text.
    soAdiante.ContinuarDesdeOComezo = false;
    if (const auto atopado = BuscarEn(cola_, base, soAdiante, seleccion_.Inicio, seleccion_);
        atopado || !busca.ContinuarDesdeOComezo) {
        return atopado;
    }
    // Searches the whole text again from the selection's start, and wraps to the beginning when
    // the tail held nothing.
    return Buscar(Texto(), busca, seleccion_.Inicio, seleccion_);
}

void Documento::ComprobarActivo() const {
    // Only the file's existence is checked, not whether it is readable.
    if (!QFileInfo::exists(ruta_)) {
        throw ErroExecucion(5003);
    }
}

// Signals only on a real change, and through Avisar, so inside an action the signal waits for its
// end.
void Documento::Seleccionar(Rango rango) {
    Q_ASSERT(0 <= rango.Inicio && rango.Inicio <= rango.Fin && rango.Fin <= Lonxitude());
    if (rango != seleccion_) {
        seleccion_ = rango;
        Avisar();
    }
}

void Documento::Substituir(Rango rango, const QString& novo,
                           std::optional<Rango> seleccionDespois) {
    Q_ASSERT(0 <= rango.Inicio && rango.Inicio <= rango.Fin && rango.Fin <= Lonxitude());
    const int lonxitudeNova = static_cast<int>(novo.size());
    // Computed from the selection before the text changes, since SeguirCambio needs the old
    // bounds.
    const Rango seleccion =
        seleccionDespois.value_or(SeguirCambio(seleccion_, rango, lonxitudeNova));
    MoverOco(rango.Inicio);
    // Replacing text with the same text changes only the selection. It skips the encoding check,
    // the permission check and the write.
    if (QStringView(cola_).first(rango.Lonxitude()) == novo) {
        seleccion_ = seleccion;
        Avisar();
        return;
    }
    // Both checks run before the parts are touched, so a refusal leaves text and selection
    // unchanged.
    ComprobarCodificable(novo, codificacion_);
    ComprobarEscribible();
    // At the gap: the old text leaves the front of the second part and the new
    // one joins the end of the first, whatever the length of the document.
    const QString antigo = cola_.first(rango.Lonxitude());
    cola_.remove(0, rango.Lonxitude());
    cabeza_.append(novo);
    // Inside an action the text is only marked as pending; RematarAccion or EscribirAccion writes
    // it.
    if (accions_ > 0) {
        textoPendente_ = true;
    } else {
        try {
            Escribir(Texto());
        } catch (const ErroExecucion&) {
            // Escribir's Texto() moved the gap to the end. Moving it back to the end of the new
            // text lets chop remove exactly `novo`, and prepend restores the old text in its
            // place. The selection is still the old one.
            MoverOco(rango.Inicio + lonxitudeNova);
            cabeza_.chop(lonxitudeNova);
            cola_.prepend(antigo);
            throw;
        }
    }
    seleccion_ = seleccion;
    Avisar();
}

// Inside an action the signal is recorded and emitted once by EscribirPendente.
void Documento::Avisar() {
    if (accions_ > 0) {
        avisoPendente_ = true;
    } else {
        emit Cambiou();
    }
}

// Only the outermost call resets the flags and takes the snapshot that a failed write restores;
// nested calls just deepen the count.
void Documento::ComezarAccion() {
    if (accions_++ == 0) {
        textoPendente_ = false;
        avisoPendente_ = false;
        textoAntes_ = Texto();  // shared until the first change
        seleccionAntes_ = seleccion_;
    }
}

void Documento::RematarAccion() {
    Q_ASSERT(accions_ > 0);
    // The counter drops before writing, so the action has ended even when EscribirPendente raises.
    if (--accions_ > 0) {
        return;
    }
    // No copy of the old text outlives the action, also when writing fails.
    const auto soltar = qScopeGuard([this] { textoAntes_ = QString(); });
    EscribirPendente();
}

void Documento::EscribirAccion() {
    if (accions_ == 0) {
        return;
    }
    // Writes without changing accions_, so the action stays open.
    EscribirPendente();
    // A later failure of the same action goes back to what is on disk now.
    textoAntes_ = Texto();
    seleccionAntes_ = seleccion_;
}

void Documento::EscribirPendente() {
    // The flags are cleared before writing, so a failure that reaches the caller leaves nothing
    // pending.
    if (std::exchange(textoPendente_, false)) {
        try {
            Escribir(Texto());
        } catch (const ErroExecucion&) {
            // The whole snapshot replaces both parts, with the gap at the end. The pending notice
            // is dropped because Cambiou is emitted here directly.
            cabeza_ = textoAntes_;
            cola_.clear();
            seleccion_ = seleccionAntes_;
            avisoPendente_ = false;
            emit Cambiou();
            throw;
        }
    }
    // An action that moved only the selection still signals once.
    if (std::exchange(avisoPendente_, false)) {
        emit Cambiou();
    }
}

AccionDocumento::AccionDocumento(Documento* documento) : documento_(documento) {
    // A null document makes the object do nothing.
    if (documento_) {
        documento_->ComezarAccion();
    }
}

AccionDocumento::~AccionDocumento() {
    if (documento_) {
        // Runs only when Rematar was not called, since Rematar clears documento_.
        try {
            documento_->RematarAccion();
        } catch (const ErroExecucion&) {
            // Left by an unforeseen failure, which goes on to be reported.
        }
    }
}

void AccionDocumento::Rematar() {
    // Clearing the pointer first means the destructor does not end the action a second time. Here
    // a write failure reaches the caller.
    if (Documento* documento = std::exchange(documento_, nullptr)) {
        documento->RematarAccion();
    }
}

void Documento::Teclear(const QString& novo) {
    // For example, a selection {3,7} typed over with "ab" leaves the insertion point at {5,5}.
    const int despois = seleccion_.Inicio + static_cast<int>(novo.size());
    Substituir(seleccion_, novo, Rango{despois, despois});
}

void Documento::Copiar(Rango rango, Servizos& servizos) const {
    QString texto = TextoDe(rango);
    // The order matters. CR LF becomes LF first, so it is not turned into two breaks; then a lone
    // CR becomes LF; then every LF becomes CR LF. For example, "a\r\nb\rc\n" becomes
    // "a\r\nb\r\nc\r\n".
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    texto.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    servizos.PorTextoPortapapeis(texto);
}

namespace {

// Being noreturn, it ends each refusing case of ComprobarEscribible's switch without a break.
[[noreturn]] void NonSePodeEscribir(const QString& ruta, const QString& motivo) {
    throw ErroExecucion(
        ErroAccesoRuta,
        QStringLiteral("Non se pode escribir no documento %1: %2").arg(ruta, motivo));
}

}  // namespace

void Documento::ComprobarEscribible() const {
    switch (PermisoEscritura(ruta_)) {
        case Escritura::SoLectura:
            NonSePodeEscribir(ruta_, QStringLiteral("é só de lectura"));
        case Escritura::SenPermiso:
            NonSePodeEscribir(ruta_, QStringLiteral("non hai permiso para escribir nel"));
        case Escritura::Permitida:
            break;
    }
}

void Documento::Escribir(const QString& texto) const {
    // Checked again because EscribirPendente writes joined text that Substituir checked only piece
    // by piece.
    ComprobarCodificable(texto, codificacion_);
    ComprobarEscribible();
    const QByteArray bytes = Codificar(texto, codificacion_);
    QSaveFile ficheiro(ruta_);
    if (!ficheiro.open(QIODevice::WriteOnly)) {
        // The new text goes to a temporary file beside it first.
        const QString cartafol = QFileInfo(ruta_).absolutePath();
        NonSePodeEscribir(
            ruta_, QFileInfo(cartafol).isWritable()
                       ? ficheiro.errorString()
                       : QStringLiteral("o cartafol %1 non deixa crear ficheiros").arg(cartafol));
    }
    // A short write or a failed commit both raise. QSaveFile replaces the file only when commit
    // succeeds, so on failure the file on disk is untouched.
    if (ficheiro.write(bytes) != bytes.size() || !ficheiro.commit()) {
        NonSePodeEscribir(ruta_, ficheiro.errorString());
    }
}
