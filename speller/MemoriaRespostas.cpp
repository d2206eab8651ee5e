/*
 * Keeps answers in two generations. Buscar checks the current table, then the previous one, and
 * moves a hit into the current one through Gardar.
 */
#include "speller/MemoriaRespostas.h"

#include <utility>

std::optional<int16_t> MemoriaRespostas::Buscar(std::string_view palabra) {
    if (const auto i = actual_.find(palabra); i != actual_.end()) {
        return i->second;
    }
    const auto i = anterior_.find(palabra);
    if (i == anterior_.end()) {
        return std::nullopt;
    }
    const int16_t resposta = i->second;
    Gardar(palabra, resposta);
    return resposta;
}

void MemoriaRespostas::Gardar(std::string_view palabra, int16_t resposta) {
    if (palabra.size() > kLonxitudeMaxima) {
        return;
    }
    if (actual_.size() >= kPorXeracion) {
        // Swapping out the full current table drops the older one, and reserving avoids rehashing
        // while the fresh table fills.
        anterior_ = std::exchange(actual_, Taboa{});
        actual_.reserve(kPorXeracion);
    }
    actual_.insert_or_assign(std::string(palabra), resposta);
}

void MemoriaRespostas::Baleirar() {
    actual_ = Taboa{};
    anterior_ = Taboa{};
}
