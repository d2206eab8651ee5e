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
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dao {

// What both memories below ask first: whether the connection allows
// remembering, and whether it has changed a row since the last question.
class CambiosConexion {
  public:
    // True when the connection is exclusive; `esquecer` runs first when the
    // connection has changed a row since the last call.
    template <class Esquecer>
    bool Valida(const Conexion& conexion, Esquecer&& esquecer) {
        if (!conexion.Exclusiva()) {
            return false;
        }
        if (const int64_t cambios = conexion.Cambios(); cambios != cambios_) {
            cambios_ = cambios;
            esquecer();
        }
        return true;
    }

  private:
    int64_t cambios_ = -1;
};

template <class Valor>
class MemoriaConexion {
  public:
    static constexpr size_t MaximoEntradas = 1 << 14;

    // Whether the connection allows remembering; forgets everything the
    // connection's changes may have made stale.
    bool Valida(const Conexion& conexion) {
        return cambios_.Valida(conexion, [this] { entradas_.clear(); });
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
    CambiosConexion cambios_;
};

// The keys of a small table index, held in memory as one bit per key's hash
// (a one-hash Bloom filter), so that a seek of a key that no row holds is
// mostly answered without a read or a remembered answer. Most of the checker's
// seeks find nothing (the verb analysis tries every split of every rejected
// word against the ending, root and doubt tables), and their keys are too many
// to remember one by one. A key whose bit is set may still be absent (about
// one in BitsPorClave): the seek then asks as before, so no answer depends on
// the hash. Held under the same terms as the answers above, and only where
// HashComparable (Conexion.h) follows the seek's equality: a text key, a column
// of text affinity, a collation that it knows; only for a table of
// at most MaximoFilas rows; and only once the table has been sought as many
// times as a FilasPorBusca-th of its rows. Reading a key costs about that part
// of a seek that reaches the file, so a short text never pays for reading a
// long table.
//
// The length of the longest key, in characters, is measured with one pass
// over the keys at the first key longer than LonxitudeSenMedir, for a table of
// any size, and held likewise: a longer key is then absent without a hash or a
// read (a long word's splits and candidates ask many); the keys of ordinary
// words never pay for the pass.
class ClavesIndice {
  public:
    static constexpr qsizetype LonxitudeSenMedir = 32;

    static constexpr int MaximoFilas = 1 << 16;
    static constexpr size_t BitsPorClave = 64;
    static constexpr int FilasPorBusca = 8;

    // The key column of the table's current index: its keys are read again
    // on the next question.
    void Indice(const QString& taboa, const QString& columna, bool afinidadeTexto,
                std::optional<Colacion> colacion);

    // True when no row of the table holds the key, as a seek would find.
    bool Ausente(Conexion& conexion, const QString& clave);

    // The longest key's length in characters (0 for no key); none when the
    // index compares in a way that can call texts of two lengths equal.
    std::optional<qsizetype> LonxitudeMaxima(Conexion& conexion);
    // The same among the keys of at most `ata` characters, measured afresh:
    // asked only while a longer key stands, which is seldom.
    std::optional<qsizetype> LonxitudeMaximaAta(Conexion& conexion, qsizetype ata) const;

  private:
    enum class Estado { SenMedir, Contando, Lidas, Grande, NonAplicable };

    // False when nothing may be held; forgets what the connection's changes made stale.
    bool Vixente(Conexion& conexion);
    void Medir(Conexion& conexion);
    qsizetype MedirLonxitude(Conexion& conexion, std::optional<qsizetype> ata = std::nullopt) const;
    // The held length, measured when it is not.
    qsizetype Lonxitude(Conexion& conexion);
    void Ler(Conexion& conexion);

    QString taboa_;
    QString columna_;
    Colacion colacion_ = Colacion::Binaria;
    Estado estado_ = Estado::NonAplicable;
    // Eight bytes a distinct key, 512 kB at most: a probe touches one line.
    std::vector<bool> marcas_;
    std::optional<qsizetype> lonxitudeMaxima_;
    CambiosConexion cambios_;
    int buscasPendentes_ = 0;  // before the keys are read
};

}  // namespace dao
