#include "estado/ModSuxestions.h"

namespace {

// The speller takes the word as the verdict asks it in lower case: right, or
// in its change list.
bool AceptaOCorrector(Programa& p, const QString& palabra) {
    QString copia = palabra;
    const int16_t resposta = p.Corrector.SpellCheck(copia);
    return resposta == CodigoSpellCheckCorrecta || resposta == CodigoSpellCheckCambio;
}

// Seeks the lower-case word among the castilianisms: true when the row reached
// is written exactly so (the seek ignores case), the first of its rows.
bool SituarEnCastelanismos(dao::Recordset& dubidas, const QString& lw) {
    dubidas.Seek(QStringLiteral("="), lw);
    return !dubidas.NoMatch() && !dubidas.EOF_() &&
           dubidas.Fields(QStringLiteral("termocastelan")).Value() == lw;
}

}  // namespace

bool ExisteEnSuxestions(const Programa& p, const QString& candidato) {
    return p.Suxestions.contains(candidato.toLower());
}

void EngadirSuxestion(Programa& p, const QString& suxestion) {
    p.Suxestions.resize(p.NumSuxestions + 1);
    p.Suxestions[p.NumSuxestions] = suxestion;
    ++p.NumSuxestions;
}

bool SuxeribleDoLexico(Programa& p, const QString& candidata) {
    dao::Recordset& principal = *p.TaboaPrincipal;
    // The seek ignores case; the rows of the key follow the found one.
    for (; !principal.NoMatch() && !principal.EOF_(); principal.MoveNext()) {
        const QString entrada = principal.Fields(QStringLiteral("entrada")).Value().Texto();
        if (entrada == candidata) {
            return true;
        }
        if (dao::CompararGalego(entrada, candidata) != 0) {
            break;
        }
    }
    return AceptaOCorrector(p, candidata);
}

bool RexeitadaComoCastelanismo(Programa& p, const QString& palabra) {
    if (p.NivelSuxestions != NivelSuxestionsComplexas) {
        return false;
    }
    const QString lw = palabra.toLower();
    return SituarEnCastelanismos(*p.TaboaDubidas, lw) && !AceptaOCorrector(p, lw);
}

void BaleirarSuxestions(Programa& p) {
    p.UltimoCastelanismo.clear();
    p.Suxestions = QStringList{QString()};
    p.NumSuxestions = 0;
    p.UltimaSuxestionMarcada = -1;
}

bool BuscarCastelanismo(Programa& p, const QString& palabra) {
    if (p.NivelSuxestions == NivelSuxestionsNingunha) {
        return false;
    }
    const QString lw = palabra.toLower();
    BaleirarSuxestions(p);
    if (p.NivelSuxestions == NivelSuxestionsSimples) {
        return false;
    }
    dao::Recordset& dubidas = *p.TaboaDubidas;
    if (!SituarEnCastelanismos(dubidas, lw)) {
        return false;
    }
    p.UltimoCastelanismo = palabra;
    while (!dubidas.EOF_() && dubidas.Fields(QStringLiteral("termocastelan")).Value() == lw) {
        EngadirSuxestion(p, dubidas.Fields(QStringLiteral("termogalego")).Value().Texto());
        ++p.UltimaSuxestionMarcada;
        dubidas.MoveNext();
    }
    return true;
}
