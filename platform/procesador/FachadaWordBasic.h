#pragma once
// "word.basic": WordBasic of Word 95, with its Spanish command names, over the
// running word processor's document. "cursor" is the insertion point; n is a
// count (1 when omitted); sel 0 (or omitted) moves the cursor, any other value
// extends the selection; t, w texts.
//
// | call, as logged          | text           | selection                             | clipboard |
// |--------------------------|----------------|---------------------------------------|-----------|
// | ObtenerPosIniSel         |                | read: its start                       |           |
// | ObtenerPosFinalSel       |                | read: its end (= start: nothing is    |           |
// |                          |                | selected)                             |           |
// | principiodedocumento sel |                | sel 0: cursor at the start of the     |           |
// |                          |                | document; else its start goes there   |           |
// | findedocumento sel       |                | sel 0: cursor at the end of the       |           |
// |                          |                | document; else its end goes there     |           |
// | edicióncopiar            |                |                                       | selection |
// | carácterizquierda n, sel |                | sel 0: a selection collapses to its   |           |
// |                          |                | start (that is the first move), then  |           |
// |                          |                | the cursor goes one character left a  |           |
// |                          |                | move; else its start moves left       |           |
// | carácterderecha n, sel   |                | the same rightwards: a selection      |           |
// |                          |                | collapses to its end                  |           |
// | palabraizquierda n, sel  |                | as carácterizquierda, a word a move:  |           |
// |                          |                | back over blanks and line breaks,     |           |
// |                          |                | then over a run of word characters or |           |
// |                          |                | over one other character (punctuation |           |
// |                          |                | is a word of its own)                 |           |
// | EdiciónBuscar Buscar:=w, |                | the text found; unchanged when        |           |
// |   Direcciones:=n,        |                | nothing is found                      |           |
// |   CoincidirMayúsMinús:=n,|                |                                       |           |
// |   PalabraCompleta:=n,    |                |                                       |           |
// |   Formato:=n             |                |                                       |           |
// | insertar t               | selection -> t | cursor after t                        |           |
//
// EdiciónBuscar finds as Word 97's find does (FachadaWord97.h): from the selection,
// passing over the selection itself. Direcciones 0 (or omitted) looks towards the
// end of the document, 1 towards its start; CoincidirMayúsMinús 1 finds the text
// only in the case given (0 when omitted: in any case); PalabraCompleta 1 finds
// whole words only (0 when omitted); Formato asks to match formatting, which a
// plain text does not have. The find stops at the end of the document: the
// checker's searches always go forwards from where the previous one stopped, so
// Word 95's dialog default of not wrapping is kept.
//
// The checker moves one character right before every search but the first of a
// check: with the word it stopped on selected, that move collapses the selection to
// the word's end, so the next search finds what follows, the same word included.

#include "platform/procesador/FachadaProcesador.h"

#include <QString>
#include <optional>

// The named arguments of EdiciónBuscar, in the command's order:
//   .EdiciónBuscar({.Buscar = w, .Direcciones = 0, .CoincidirMayúsMinús = 1,
//                   .PalabraCompleta = 1, .Formato = 0})
struct ArgumentosEdiciónBuscar {
    QString Buscar = {};
    std::optional<int> Direcciones = {};
    std::optional<int> CoincidirMayúsMinús = {};
    std::optional<int> PalabraCompleta = {};
    std::optional<int> Formato = {};
};

class FachadaWordBasic : public FachadaProcesador {
  public:
    FachadaWordBasic(Documento& documento, Servizos& servizos);

    int ObtenerPosIniSel();
    int ObtenerPosFinalSel();
    void principiodedocumento(std::optional<int> sel = {});
    void findedocumento(std::optional<int> sel = {});
    void edicióncopiar();
    void carácterizquierda(std::optional<int> n = {}, std::optional<int> sel = {});
    void carácterderecha(std::optional<int> n = {}, std::optional<int> sel = {});
    void palabraizquierda(std::optional<int> n = {}, std::optional<int> sel = {});
    void EdiciónBuscar(const ArgumentosEdiciónBuscar& argumentos);
    void insertar(const QString& texto);

  private:
    // One move a step: towards the start (esquerda) or the end of the document.
    template <class Paso>
    void Mover(std::optional<int> n, std::optional<int> sel, bool esquerda, Paso paso);
};
