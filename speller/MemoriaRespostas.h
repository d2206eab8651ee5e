#pragma once
// The speller's answers to the words it has judged lately. Words in a text
// repeat heavily, and one dictionary lookup costs far more than one hash
// lookup, so SpellCheck asks here first.
//
// Bounded whatever the text: two generations of at most kPorXeracion words
// each; when the current one is full it becomes the previous one and the older
// is dropped. A word found in the previous generation moves into the current
// one, so the words a text keeps using stay. Words longer than
// kLonxitudeMaxima bytes are never kept. A generation holds the distinct
// words of a long text (some 28,000 in a text of 126,000 words, counting the
// lower-case forms the checker also asks for); a smaller one made the text's
// own words push each other out. About 4.5 MB for words of everyday length,
// some 8 MB were every word as long as may be kept.
//
// The owner empties it whenever an answer may change (pairs, user words, a new
// dictionary).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class MemoriaRespostas {
  public:
    static constexpr std::size_t kPorXeracion = std::size_t{1} << 15;
    static constexpr std::size_t kLonxitudeMaxima = 40;

    std::optional<int16_t> Buscar(std::string_view palabra);
    void Gardar(std::string_view palabra, int16_t resposta);
    void Baleirar();

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view texto) const noexcept {
            return std::hash<std::string_view>{}(texto);
        }
    };
    using Taboa = std::unordered_map<std::string, int16_t, Hash, std::equal_to<>>;

    Taboa actual_;
    Taboa anterior_;
};
