#pragma once
/* The speller library's C interface (libortcli.so). Every text is a
   NUL-terminated Windows-1252 string; the library never writes into the
   caller's buffers. The text from SpellSuggestChar is malloc'ed and the caller
   frees it with free(). */

#include <stdint.h>

#define ORTCLI_API __attribute__((visibility("default")))

/* Answers of SpellCheck. */
enum CodigoSpellCheck {
    CodigoSpellCheckRexeitada = 0,
    CodigoSpellCheckCorrecta = 1,
    CodigoSpellCheckCambio = 5
};

/* The longest word, in characters, that the dictionary can judge whatever its
   encoding: the engine turns longer ones away unread (it reads fewer than 100
   bytes in an 8-bit encoding, fewer than 300 in UTF-8, where a Windows-1252
   character takes up to 3). User words and pairs are kept at any length. */
enum { OrtcliLonxitudeMaximaPalabra = 99 };

/* Kinds of the pairs of SpellAddChg. */
enum TipoParCambio { TipoParCambioIgnorar = 1, TipoParCambioSubstituir = 2 };

/* Results of SpellInit, SpellAddUdr, SpellDelUdr and SpellAddChg. */
enum ResultadoOrtcli {
    OrtcliFeito = 0,
    OrtcliSenDiccionario = 1,          /* no successful SpellInit yet */
    OrtcliArgumentoNonValido = 2,      /* a NULL or empty text, an unknown pair kind */
    OrtcliLexIlexible = 3,             /* the dictionary file cannot be read */
    OrtcliLexSenRuta = 4,              /* it names no dictionary */
    OrtcliDiccionarioAusente = 5,      /* the .aff or .dic it names cannot be read */
    OrtcliCodificacionNonSoportada = 6 /* the dictionary's encoding has no converter */
};

#ifdef __cplusplus
extern "C" {
#endif

/* Loads the Hunspell dictionary that the file at dictionaryPath names and
   forgets the pairs and user words of any earlier call. */
ORTCLI_API int32_t SpellInit(char* dictionaryPath);
ORTCLI_API int16_t SpellCheck(char* word);
ORTCLI_API char* SpellSuggestChar(char* word);
ORTCLI_API int32_t SpellAddUdr(char* word);
ORTCLI_API int32_t SpellDelUdr(char* word);
ORTCLI_API int32_t SpellAddChg(int32_t kind, char* word, char* other);

#ifdef __cplusplus
}
#endif
