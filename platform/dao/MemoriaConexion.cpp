#include "platform/dao/MemoriaConexion.h"

#include <algorithm>
#include <bit>

namespace dao {

void ClavesIndice::Indice(const QString& taboa, const QString& columna, bool afinidadeTexto,
                          std::optional<Colacion> colacion) {
    taboa_ = taboa;
    columna_ = columna;
    marcas_.clear();
    lonxitudeMaxima_.reset();
    estado_ = afinidadeTexto && colacion ? Estado::SenMedir : Estado::NonAplicable;
    colacion_ = colacion.value_or(Colacion::Binaria);
}

bool ClavesIndice::Vixente(Conexion& conexion) {
    return estado_ != Estado::NonAplicable && cambios_.Valida(conexion, [this] {
        estado_ = Estado::SenMedir;
        marcas_.clear();
        lonxitudeMaxima_.reset();
    });
}

bool ClavesIndice::Ausente(Conexion& conexion, const QString& clave) {
    // A text the engine would receive changed (a lone surrogate) is left to it.
    if (estado_ == Estado::NonAplicable || !clave.isValidUtf16() || !Vixente(conexion)) {
        return false;
    }
    if (estado_ == Estado::SenMedir) {
        Medir(conexion);
    }
    if (clave.size() > LonxitudeSenMedir) {
        const qsizetype maxima = Lonxitude(conexion);
        if (clave.size() > maxima && LonxitudeCaracteres(clave) > maxima) {
            return true;
        }
    }
    if (estado_ == Estado::Contando) {
        if (buscasPendentes_-- > 0) {
            return false;
        }
        Ler(conexion);
    }
    if (estado_ != Estado::Lidas) {
        return false;
    }
    return !marcas_[HashComparable(clave, colacion_) & (marcas_.size() - 1)];
}

std::optional<qsizetype> ClavesIndice::LonxitudeMaxima(Conexion& conexion) {
    if (estado_ == Estado::NonAplicable) {
        return std::nullopt;
    }
    if (!Vixente(conexion)) {
        return MedirLonxitude(conexion);  // nothing is held: asked afresh
    }
    return Lonxitude(conexion);
}

qsizetype ClavesIndice::Lonxitude(Conexion& conexion) {
    if (!lonxitudeMaxima_) {
        lonxitudeMaxima_ = MedirLonxitude(conexion);
    }
    return *lonxitudeMaxima_;
}

std::optional<qsizetype> ClavesIndice::LonxitudeMaximaAta(Conexion& conexion, qsizetype ata) const {
    if (estado_ == Estado::NonAplicable) {
        return std::nullopt;
    }
    return MedirLonxitude(conexion, ata);
}

qsizetype ClavesIndice::MedirLonxitude(Conexion& conexion, std::optional<qsizetype> ata) const {
    // The engine's length() counts a text's characters (a blob's bytes, which
    // only widen the bound); the index makes it one pass over the keys.
    const QString columna = Identificador(columna_);
    const QString onde =
        ata ? QStringLiteral(" WHERE length(%1) <= %2").arg(columna).arg(*ata) : QString();
    Sentenza lonxitude = conexion.Preparar(QStringLiteral("SELECT max(length(%1)) FROM %2%3")
                                               .arg(columna, Identificador(taboa_), onde));
    lonxitude.Paso();
    const Variante maxima = lonxitude.Columna(0);
    return maxima.EsNull() ? 0 : static_cast<qsizetype>(maxima.Numero());
}

void ClavesIndice::Medir(Conexion& conexion) {
    // The span of the rowids bounds the rows without a pass over them; a
    // table whose rows are few but spread wide is merely not held.
    Sentenza extension = conexion.Preparar(
        QStringLiteral("SELECT (SELECT max(rowid) FROM %1) - (SELECT min(rowid) FROM %1) + 1")
            .arg(Identificador(taboa_)));
    extension.Paso();
    const Variante filas = extension.Columna(0);
    if (!filas.EsNull() && filas.Numero() > MaximoFilas) {
        estado_ = Estado::Grande;
        return;
    }
    buscasPendentes_ = filas.EsNull() ? 0 : static_cast<int>(filas.Numero()) / FilasPorBusca;
    estado_ = Estado::Contando;
}

void ClavesIndice::Ler(Conexion& conexion) {
    // A text column holds texts, blobs and nulls (numbers become texts when
    // stored). A blob, read as a text, equals no text key but only adds a bit;
    // a null equals no key.
    Sentenza claves = conexion.Preparar(
        QStringLiteral("SELECT %1 FROM %2").arg(Identificador(columna_), Identificador(taboa_)));
    std::vector<size_t> hashes;
    while (claves.Paso()) {
        const Variante valor = claves.Columna(0);
        if (!valor.EsNull()) {
            hashes.push_back(HashComparable(valor.Texto(), colacion_));
        }
    }
    // Sized by the distinct keys: an ending table repeats each a few times.
    std::sort(hashes.begin(), hashes.end());
    hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());
    marcas_.assign(std::bit_ceil(std::max<size_t>(hashes.size(), 1) * BitsPorClave), false);
    for (const size_t hash : hashes) {
        marcas_[hash & (marcas_.size() - 1)] = true;
    }
    estado_ = Estado::Lidas;
}

}  // namespace dao
