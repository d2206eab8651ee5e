// A speller library without SpellDelUdr whose answers show the bytes it got
// and which writes into the caller's buffers.
#include "speller/libortcli.h"

#include <cstdlib>
#include <cstring>

extern "C" {

int32_t SpellInit(char*) {
    return 0;
}

// Answers the code of the word's first byte and writes "Ñ" over it.
int16_t SpellCheck(char* word) {
    const auto primeiro = static_cast<unsigned char>(word[0]);
    if (primeiro != 0) {
        word[0] = '\xD1';
    }
    return primeiro;
}

// The word followed by a blank and the euro sign.
char* SpellSuggestChar(char* word) {
    const std::size_t lonxitude = std::strlen(word);
    auto* texto = static_cast<char*>(std::malloc(lonxitude + 3));
    if (texto == nullptr) {
        return nullptr;
    }
    std::memcpy(texto, word, lonxitude);
    std::memcpy(texto + lonxitude, " \x80", 3);
    return texto;
}

int32_t SpellAddUdr(char* word) {
    return static_cast<int32_t>(std::strlen(word));
}

// Answers the kind and writes the other text's first letter in capitals.
int32_t SpellAddChg(int32_t kind, char*, char* other) {
    if (other[0] >= 'a' && other[0] <= 'z') {
        other[0] = static_cast<char>(other[0] - 'a' + 'A');
    }
    return kind;
}

}  // extern "C"
