#pragma once
// What runs on the desktop beside the checker: the word processor with the user's
// document. The program owns one Escritorio (no global holds it) and attaches
// through it; it starts the word processor (ProcesadorEnExecucion: document,
// automation objects, window) the first time it is asked for it, when
// TOLVEK_DOCUMENTO names an existing file, and keeps it running for its own life
// (an ObxProcesador still held keeps it longer, as a COM reference does).
//
// | Windows / automation                      | here                                         |
// |-------------------------------------------|----------------------------------------------|
// | GetObject(, "word.application")           | CrearObxectoProcesador("word.application")   |
// | GetObject("", "word.basic")               | CrearObxectoProcesador("word.basic")         |
// | CreateObject("wordperfect.perfectscript") | CrearObxectoProcesador(                      |
// |                                           |     "wordperfect.perfectscript")             |
// | FindWindowA("OpusApp", vbNullString)      | FindWindowA("OpusApp")                       |
// | FindWindowA("WordPerfect.8.32", ...)      | FindWindowA("WordPerfect.8.32")              |
// | SetParent(child, parent)                  | SetParent(fillo, pai)                        |
//
// - Without the document (TOLVEK_DOCUMENTO unset or naming no file) attaching raises
//   429 and FindWindowA returns 0 (nullptr). Class names compare without case, as
//   on Windows. TOLVEK_SELECCION=start,end sets the selection when the word
//   processor starts: a malformed value raises 5 (SeleccionInicial), a document
//   that cannot be read, or that is not text, 75, from the attach or FindWindowA
//   that starts it.
// - Once started the word processor stays: when its file goes away later, attaching
//   still works and every call raises 5003 (no active document).
// - Only the checker's classes are here; the installers' "Word.Application" with
//   its command bars and templates is another object.

#include "platform/procesador/ObxProcesador.h"

#include <QString>
#include <memory>

class QWidget;
class ProcesadorEnExecucion;
class Servizos;

class Escritorio {
  public:
    explicit Escritorio(Servizos& servizos);
    ~Escritorio();
    Escritorio(const Escritorio&) = delete;
    Escritorio& operator=(const Escritorio&) = delete;

    // The automation object of class "word.application" (Word 97 and later),
    // "word.basic" (Word 95) or "wordperfect.perfectscript" (WordPerfect 8); 429
    // for any other class or when no word processor runs with the document.
    ObxProcesador CrearObxectoProcesador(const QString& clase);

    // The word processor's window for "OpusApp" and "WordPerfect.8.32"; nullptr for
    // any other class or when no word processor runs.
    QWidget* FindWindowA(const QString& clase);

    // The running word processor, or nullptr before it has been started.
    ProcesadorEnExecucion* Procesador() const { return procesador_.get(); }

  private:
    ProcesadorEnExecucion* Arrancar();

    Servizos& servizos_;
    std::shared_ptr<ProcesadorEnExecucion> procesador_;
};

// Makes `fillo` a window owned by `pai` (nullptr: a top-level window again): it
// stays a window of its own, kept above its parent and closed with it, as the
// checking dialog sits on the word processor's window. Returns the previous
// parent (nullptr when it had none, or when `fillo` is nullptr).
QWidget* SetParent(QWidget* fillo, QWidget* pai);
