#pragma once
// What a table seek or a stored query found, remembered by its key while
// nothing can have changed it: only on a connection that holds its file
// exclusively (no other connection can write it), and only until that
// connection changes a row. Seeks and queries repeat a great deal (the verb
// analysis tries every split of every rejected word). A key's exact text names
// its entry, so keys that the collation calls equal are merely kept apart. At
// most MaximoEntradas keys: a few MB for the widest rows.

#include "platform/dao/Conexion.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace dao {

template <class Valor>
class MemoriaConexion {
  public:
    static constexpr size_t MaximoEntradas = 1 << 14;

    // Whether the connection allows remembering; forgets everything the
    // connection's changes may have made stale.
    bool Valida(const Conexion& conexion) {
        if (!conexion.Exclusiva()) {
            return false;
        }
        if (const int64_t cambios = conexion.Cambios(); cambios != cambios_) {
            entradas_.clear();
            cambios_ = cambios;
        }
        return true;
    }

    // The remembered value of the key, looked up without a copy of it; null when none.
    const Valor* Buscar(std::u16string_view chave) const {
        const auto atopada = entradas_.find(chave);
        return atopada == entradas_.end() ? nullptr : &atopada->second;
    }

    const Valor& Gardar(std::u16string_view chave, Valor valor) {
        if (entradas_.size() >= MaximoEntradas) {
            entradas_.clear();
        }
        return entradas_.insert_or_assign(std::u16string(chave), std::move(valor)).first->second;
    }

    void Esquecer() { entradas_.clear(); }

  private:
    struct HashTexto {
        using is_transparent = void;
        size_t operator()(std::u16string_view texto) const {
            return std::hash<std::u16string_view>{}(texto);
        }
    };

    std::unordered_map<std::u16string, Valor, HashTexto, std::equal_to<>> entradas_;
    int64_t cambios_ = -1;
};

}  // namespace dao
