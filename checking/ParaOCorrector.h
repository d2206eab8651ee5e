#pragma once
// What may be handed to the speller to keep: the refusals, in the user's
// words, shared by every control that gives it a word or a pair.

#include <QString>
#include <optional>

// The text reaches the speller in Windows-1252: a character outside it would
// go as "?", and the word kept would then stand for others too. The refusal
// for `texto`, given for `accion` ("ignorar sempre «casa»"), when it holds such
// a character; nothing when it holds none.
std::optional<QString> MotivoNonCabeNoCorrector(const QString& texto, const QString& accion);

// The refusal when the user dictionary must not take `palabra`: a character
// as above, or more characters than the speller judges. Such a word could
// never be judged by the dictionary, and it would widen the longest word the
// suggestions look for to its own length. Nothing when the word may be added.
std::optional<QString> MotivoNonEngadirAoDicPersoal(const QString& palabra);
