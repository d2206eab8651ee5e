// The C entry points of libortcli.so. No C++ exception crosses into the
// caller: a failure gives the call's own failure answer.

#include "speller/Ortografo.h"

#include <cstdlib>
#include <cstring>

namespace {

// A library is loaded once per process, and so its speller is one per
// process: this owner, made at the library's first call and destroyed when the
// library is unloaded, is the library's own instance, the state that a C
// interface cannot hand to its caller.
Ortografo& OrtografoDaBiblioteca() {
    static Ortografo ortografo;
    return ortografo;
}

template <class Resultado, class Paso>
Resultado Protexido(Resultado senExito, Paso&& paso) noexcept {
    try {
        return paso(OrtografoDaBiblioteca());
    } catch (...) {
        return senExito;
    }
}

char* CopiaMalloc(const std::string& texto) {
    auto* copia = static_cast<char*>(std::malloc(texto.size() + 1));
    if (copia != nullptr) {
        std::memcpy(copia, texto.c_str(), texto.size() + 1);
    }
    return copia;
}

}  // namespace

extern "C" {

int32_t SpellInit(char* dictionaryPath) {
    return Protexido<int32_t>(OrtcliSenDiccionario,
                              [&](Ortografo& o) { return o.SpellInit(dictionaryPath); });
}

int16_t SpellCheck(char* word) {
    return Protexido<int16_t>(CodigoSpellCheckRexeitada,
                              [&](Ortografo& o) { return o.SpellCheck(word); });
}

char* SpellSuggestChar(char* word) {
    return Protexido<char*>(nullptr,
                            [&](Ortografo& o) { return CopiaMalloc(o.SpellSuggestChar(word)); });
}

int32_t SpellAddUdr(char* word) {
    return Protexido<int32_t>(OrtcliSenDiccionario,
                              [&](Ortografo& o) { return o.SpellAddUdr(word); });
}

int32_t SpellDelUdr(char* word) {
    return Protexido<int32_t>(OrtcliSenDiccionario,
                              [&](Ortografo& o) { return o.SpellDelUdr(word); });
}

int32_t SpellAddChg(int32_t kind, char* word, char* other) {
    return Protexido<int32_t>(OrtcliSenDiccionario,
                              [&](Ortografo& o) { return o.SpellAddChg(kind, word, other); });
}

}  // extern "C"
