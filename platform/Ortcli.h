#pragma once
// The checker's binding to the speller library libortcli.so in the host
// folder's system folder (Sistema::RutaLibortcli). The library is loaded at
// the first call of any function and each function is resolved at its own
// first call: a missing library raises 53 (48 when the file is there but
// cannot be loaded), a missing function 453, at that call; a later call tries
// again.
//
// Words go as Windows-1252 in a buffer made from the caller's variable, and
// the variable takes back what the library leaves in the buffer. When the
// library leaves the buffer as it was, the variable is left alone, so a
// character that Windows-1252 cannot hold (sent as "?") is not lost from it.
//
// The owner (the program's state) keeps one object for the run; the library
// is unloaded with it.

#include "speller/libortcli.h"

#include <QString>
#include <cstdint>

class Ortcli {
  public:
    Ortcli() = default;
    ~Ortcli();
    Ortcli(const Ortcli&) = delete;
    Ortcli& operator=(const Ortcli&) = delete;

    int32_t SpellInit(QString& rutaDiccionario);
    // CodigoSpellCheckCorrecta, CodigoSpellCheckCambio, or another value for a rejected word.
    int16_t SpellCheck(QString& palabra);
    QString SpellSuggestChar(QString& palabra);
    int32_t SpellAddUdr(QString& palabra);
    int32_t SpellDelUdr(QString& palabra);
    // tipo: TipoParCambioIgnorar or TipoParCambioSubstituir.
    int32_t SpellAddChg(int32_t tipo, QString& palabra, QString& outra);

  private:
    void* Biblioteca();
    template <class Funcion>
    Funcion Resolver(Funcion& funcion, const char* nome);

    void* biblioteca_ = nullptr;
    decltype(&::SpellInit) spellInit_ = nullptr;
    decltype(&::SpellCheck) spellCheck_ = nullptr;
    decltype(&::SpellSuggestChar) spellSuggestChar_ = nullptr;
    decltype(&::SpellAddUdr) spellAddUdr_ = nullptr;
    decltype(&::SpellDelUdr) spellDelUdr_ = nullptr;
    decltype(&::SpellAddChg) spellAddChg_ = nullptr;
};
