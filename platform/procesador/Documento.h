#pragma once
// The document the running word processor has open: its text, the selection, the
// file it came from and the encoding it was read in. The three automation objects
// (FachadaWord97, FachadaWordBasic, FachadaPerfectScript) act on one Documento.
//
// - Positions and lengths count UTF-16 code units of the text as it stands in the
//   file; a CR LF line break counts two.
// - The file is read as UTF-8 (a leading byte-order mark is kept aside and written
//   back); a file that is not valid UTF-8 is read as Windows-1252. Changes are
//   written back in the encoding the file was read in.
// - Changes are written to the file through a temporary file in the same folder
//   renamed over it (QSaveFile). Outside a user action each change is written at
//   once. Inside one (ComezarAccion .. RematarAccion, as the checking dialog runs
//   every button) the changes are made in memory and written once, when the
//   action ends, before control returns to the user: a crash loses at most the
//   action in progress, and an action of thousands of changes writes one file.
//   The window hears of the action's changes (Cambiou) once, at its end, too.
//   When the action hands control to the user before it ends (a message), it
//   writes and shows its changes so far first (EscribirAccion).
// - A change that cannot be made raises an ErroExecucion at once and leaves the
//   file, the text and the selection as they were:
//     75  the file is read-only (no write permission bit, or not writable by the
//         user); the description names the file and the reason
//     5   the new text holds a character that Windows-1252 cannot hold, in a
//         document read in that encoding (writing "?" would lose it); the
//         description names the character
//   Writing can still fail when the action ends (the folder refuses the temporary
//   file, the disk is full): that raises 75, naming the file and the reason, and
//   puts the text and the selection back as they were when the action began, the
//   file untouched.
// - The selection is a start and an end, start <= end; an insertion point has
//   both equal. Which end of a selection is active is not modelled: selections
//   grow leftwards by their start and rightwards by their end.
// - Someone else changing the file while it is open is not noticed: the next
//   change writes the model's text over it, as a word processor saves its copy.

#include <QObject>
#include <QString>
#include <optional>

class Servizos;

struct Rango {
    int Inicio = 0;
    int Fin = 0;

    int Lonxitude() const { return Fin - Inicio; }
    bool operator==(const Rango&) const = default;
};

enum class CodificacionFicheiro { Utf8, Utf8ConBom, Windows1252 };

// A character that belongs to a word for whole-word finds and word moves: the
// checker's own word classes (ELetraPalabraAnsi), so that a word its tokenizer
// reads is found whole where it stands. Letters, digits and the at sign belong;
// apostrophes, hyphens, punctuation, the ordinal indicators, superscripts and
// every character outside Windows-1252 separate words.
bool EsCaracterPalabra(QChar c);

// What a find looks for and how, as the word processors' find dialogs offer it.
struct Busca {
    QString Texto;
    bool Adiante = true;  // towards the end of the document
    bool DistinguirMaiusculas = false;
    bool PalabraCompleta = false;        // not preceded nor followed by a word character
    bool ContinuarDesdeOComezo = false;  // at the end, once more from the other end
    std::optional<Rango> Limite = {};    // find only inside this part of the text
};

// The occurrence of busca.Texto nearest to `desde` in the direction of the find
// (forwards: starting at or after it; backwards: ending at or before it), passing
// over `saltar`; with ContinuarDesdeOComezo, when there is none, the nearest from
// the other end of the text (or of the limit), `saltar` included. Nothing for an
// empty search text.
std::optional<Rango> Buscar(const QString& texto, const Busca& busca, int desde,
                            std::optional<Rango> saltar = {});

// Where a range ends up when the text of `cambiado` is replaced by a text of
// `lonxitudeNova` characters, as a Word range follows a change: a bound before the
// change stays, a bound after it moves with the text, a start inside it goes to the
// start of the new text, and an end inside or at the end of it goes to the end of
// the new text (so a range equal to the changed one, or an insertion point where
// text is inserted, ends up covering the new text).
Rango SeguirCambio(Rango rango, Rango cambiado, int lonxitudeNova);

class Documento : public QObject {
    Q_OBJECT

  public:
    // Reads the file; 75 when it cannot be read, or when it is not text (it
    // holds NUL bytes), with a description that says so. The cursor starts at 0.
    explicit Documento(QString ruta);

    const QString& Ruta() const { return ruta_; }
    CodificacionFicheiro Codificacion() const { return codificacion_; }
    // The whole text. While an action changes the text it is kept in two parts
    // around the last change (a gap), so that changes moving forwards through a
    // long text each cost their own length; asking for the whole text joins the
    // parts. The reference holds until the next change or find.
    const QString& Texto() const;
    int Lonxitude() const { return static_cast<int>(cabeza_.size() + cola_.size()); }
    Rango Seleccion() const { return seleccion_; }
    QString TextoDe(Rango rango) const;
    // One character (0 <= posicion < Lonxitude()), read where the text stands:
    // unlike Texto(), it never joins the parts, so reading around the changes
    // of a long action costs nothing.
    QChar Caracter(int posicion) const;

    // Where a Word find from the selection lands, as a user's "find next": forwards
    // the first occurrence that starts at or after the selection's start and is not
    // the selection itself (so a word already found is passed over); backwards the
    // last that ends at or before the selection's end.
    std::optional<Rango> BuscarDesdeSeleccion(const Busca& busca) const;

    // 5003 (no active document) when the file has gone away.
    void ComprobarActivo() const;

    void Seleccionar(Rango rango);
    // Replaces the text of `rango` by `novo` and writes the file. The selection
    // follows the change (SeguirCambio), or becomes `seleccionDespois` when given.
    void Substituir(Rango rango, const QString& novo, std::optional<Rango> seleccionDespois = {});

    // Typing or inserting over the selection: its text becomes `novo`, and the
    // insertion point goes after it.
    void Teclear(const QString& novo);

    // One user action: its changes are written together when the outermost
    // action ends. RematarAccion raises as described at the top; it always ends
    // the action.
    void ComezarAccion();
    void RematarAccion();
    // Writes what the action in progress has changed so far and tells the
    // window, as its end would: control is about to pass to the user in the
    // middle of it (a message). The action goes on. Raises as RematarAccion
    // does; outside an action it does nothing.
    void EscribirAccion();

    // Puts the text of `rango` on the clipboard as plain text, every line break
    // (CR LF, CR or LF) as CR LF, as the word processors put paragraphs there.
    void Copiar(Rango rango, Servizos& servizos) const;

  signals:
    // The text or the selection changed.
    void Cambiou();

  private:
    void ComprobarEscribible() const;
    void Escribir(const QString& texto) const;
    void Avisar();
    // Writes the pending text and tells the window; on failure puts the text
    // and the selection back as they were at the last write, and raises 75.
    void EscribirPendente();
    // Moves the gap to `posicion`: what lies between goes from one part to the
    // other (Qt drops and adds at a string's front without moving the rest).
    void MoverOco(int posicion) const;

    QString ruta_;
    CodificacionFicheiro codificacion_ = CodificacionFicheiro::Utf8;
    // The text is cabeza_ followed by cola_; the gap between them is where the
    // last change or find left it. Texto() joins them into cabeza_.
    mutable QString cabeza_;
    mutable QString cola_;
    Rango seleccion_;
    // The action in progress: how deep, whether it changed the text or only
    // the selection, and what to put back when its writing fails.
    int accions_ = 0;
    bool textoPendente_ = false;
    bool avisoPendente_ = false;
    QString textoAntes_;
    Rango seleccionAntes_;
};

// A user action on the document for the length of a scope: RematarAccion at
// Rematar, or at the end of the scope when something unforeseen left it (its
// failure then unreported, as the unforeseen failure goes on). No document: none.
class AccionDocumento {
  public:
    explicit AccionDocumento(Documento* documento);
    ~AccionDocumento();
    AccionDocumento(const AccionDocumento&) = delete;
    AccionDocumento& operator=(const AccionDocumento&) = delete;

    void Rematar();

  private:
    Documento* documento_;
};
