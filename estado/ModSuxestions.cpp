#include "estado/ModSuxestions.h"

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
    QString copia = candidata;
    const int16_t resposta = p.Corrector.SpellCheck(copia);
    return resposta == CodigoSpellCheckCorrecta || resposta == CodigoSpellCheckCambio;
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
    dubidas.Seek(QStringLiteral("="), lw);
    if (dubidas.NoMatch()) {
        return false;
    }
    bool atopado = false;
    // The seek ignores case; the rows of the word are those equal to it exactly.
    while (!dubidas.EOF_() && dubidas.Fields(QStringLiteral("termocastelan")).Value() == lw) {
        EngadirSuxestion(p, dubidas.Fields(QStringLiteral("termogalego")).Value().Texto());
        ++p.UltimaSuxestionMarcada;
        p.UltimoCastelanismo = palabra;
        atopado = true;
        dubidas.MoveNext();
    }
    return atopado;
}
