#pragma once
// The speller behind libortcli.so: a Hunspell dictionary plus the run's pairs
// and user words. Callers speak Windows-1252; Hunspell speaks the dictionary's
// own encoding (gl_ES is UTF-8, others ISO8859-n), so every word crosses
// through iconv, which the C library already offers: the library stays free
// of Qt, and the only Windows-1252 knowledge of its own is lower case.
//
// Choices of our own:
// - The dictionary file is a small UTF-8 text file; its first line that is
//   not blank and does not begin with "#" is the base path of a Hunspell
//   dictionary (".aff" and ".dic" are added), relative to the file's folder
//   when it is not absolute. The path of the file itself comes in
//   Windows-1252 and is opened as UTF-8, the host file system's encoding.
// - Pairs and user words compare without case (Windows-1252 letters), as the
//   checker's own user dictionary does, so that removing a word as listed
//   ("Mesa") removes the one added in lower case ("mesa").
// - A suggestion that Windows-1252 cannot hold, or that holds a blank (the
//   callers split the list at blanks), is left out.
// - SpellInit starts afresh: it drops the pairs and user words and, when it
//   fails, leaves no dictionary, so that every word is rejected.
// - SpellInit checks at once everything that decides its result (the files
//   readable, the encoding that the ".aff" names convertible), then loads the
//   dictionary on a thread of its own and returns: the caller builds its
//   windows meanwhile. Every later call waits for the load first; a load that
//   fails after all (out of memory) leaves no dictionary.
// - SpellCheck remembers its answers (MemoriaRespostas); pairs, user words
//   and SpellInit empty that memory, since they change answers.
// - A word in which the dictionary's break points (its "BREAK" lines: in
//   Galician the hyphen, the apostrophe, the full stop, the comma) stand
//   kMaximoPuntosCorte times or more never reaches the engine: it is
//   rejected, with no suggestions, unless a pair or a user word says
//   otherwise. The engine refuses such a word at once when its break points
//   stand inside it, but tries every way of cutting those at its edges off,
//   which takes time by the power of their number (an apostrophe at both
//   ends: 20 apostrophes, seconds; 150, hours). No word holds that many.

#include "speller/MemoriaRespostas.h"
#include "speller/libortcli.h"

#include <iconv.h>
#include <hunspell/hunspell.hxx>

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// One iconv conversion, closed with the object.
class Conversor {
  public:
    Conversor(const char* destino, const char* orixe);
    ~Conversor();
    Conversor(const Conversor&) = delete;
    Conversor& operator=(const Conversor&) = delete;

    bool Valido() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    // Nothing when the text holds a character the target encoding cannot
    // hold or bytes that are not text in the source encoding.
    std::optional<std::string> Converter(std::string_view texto);

  private:
    iconv_t cd_;
};

class Ortografo {
  public:
    int32_t SpellInit(const char* rutaLex);
    int16_t SpellCheck(const char* palabra);
    std::string SpellSuggestChar(const char* palabra);
    int32_t SpellAddUdr(const char* palabra);
    int32_t SpellDelUdr(const char* palabra);
    int32_t SpellAddChg(int32_t tipo, const char* palabra, const char* outra);

  private:
    struct Diccionario {
        explicit Diccionario(std::unique_ptr<Hunspell> motor);
        std::unique_ptr<Hunspell> Motor;
        Conversor AoDiccionario;
        Conversor DesdeDiccionario;
    };

    static constexpr std::size_t kMaximoPuntosCorte = 10;

    // The dictionary once its load has ended, or nothing.
    Diccionario* Cargado();
    int16_t ComprobarSenMemoria(Diccionario& diccionario, const char* palabra);
    // Whether the word, in the dictionary's encoding, may be handed to the engine.
    bool ParaOMotor(std::string_view enDiccionario) const;

    // The word's key in the pairs and user words, or nothing when no word
    // may be looked up (no dictionary, a NULL or empty word).
    std::optional<std::string> Clave(const char* palabra);
    // Runs accion with the word's key; without a dictionary or a word, the
    // call's failure instead.
    template <class Accion>
    int32_t ConClave(const char* palabra, Accion&& accion);

    std::future<std::unique_ptr<Hunspell>> carga_;
    std::unique_ptr<Diccionario> diccionario_;
    // The texts of the dictionary's break points, in its encoding.
    std::vector<std::string> puntosCorte_;
    MemoriaRespostas memoria_;
    std::unordered_set<std::string> palabrasUsuario_;
    std::unordered_set<std::string> paresIgnorar_;
    std::unordered_map<std::string, std::string> paresCambio_;
};
