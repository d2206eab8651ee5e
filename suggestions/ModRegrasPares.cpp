// Letter-group pair rules: a word that holds one group of a pair is tried with
// the other group in its place.

#include "platform/CadeasVb.h"
#include "platform/ErroExecucion.h"
#include "suggestions/ModRegras.h"

#include <limits>
#include <optional>
#include <string_view>

namespace {

// What a writer of results gets: the word, the group found (G) at its first
// position p (from 1), the other group (H), the direction, and PosPar.
struct Escrita {
    const QString& Palabra;
    QStringView Atopado;
    QStringView Outro;
    qsizetype Pos;
    int16_t Direccion;
    int16_t PosPar;
};

using Escritor = std::optional<QString> (*)(const Escrita&);

// G replaced by H; blanks at both ends trimmed.
std::optional<QString> Substituir(const Escrita& e) {
    return Trim(Left(e.Palabra, e.Pos - 1) + e.Outro.toString() +
                Mid(e.Palabra, e.Pos + e.Atopado.size()));
}

// The same, from the first group to the second only.
std::optional<QString> SubstituirSoIda(const Escrita& e) {
    if (e.Direccion != DireccionPrimeiro) {
        return std::nullopt;
    }
    return Substituir(e);
}

// H written over the end of the word, wherever G stands.
std::optional<QString> EscribirFinal(const Escrita& e) {
    QString r = e.Palabra;
    PorMid(r, r.size() - e.Outro.size() + 1, e.Outro);
    return r;
}

// Rule 12, "itis" to "ite" only: "ite " over "itis", trimmed, so that a final
// "itis" gives a final "ite" (an inner one leaves a blank inside). A word that
// begins with "itis" is passed on as it is.
std::optional<QString> EscribirRegra12(const Escrita& e) {
    if (e.Direccion != DireccionPrimeiro) {
        return std::nullopt;
    }
    if (e.Pos == 1) {
        return e.Palabra;
    }
    QString r = e.Palabra;
    PorMid(r, e.Pos, u"ite ");
    return Trim(r);
}

// Rule 13, the prefix "pos"/"post": H and what follows G; what stands before G
// is dropped.
std::optional<QString> EscribirRegra13(const Escrita& e) {
    return Trim(e.Outro.toString() + Mid(e.Palabra, e.Pos + e.Atopado.size()));
}

// Rule 16, "sis"/"se", at the position its detection found: towards "se" the
// last three characters become blanks before "se" is written (trimmed); towards
// "sis" a blank is appended first, so that "sis" fits (not trimmed).
std::optional<QString> EscribirRegra16(const Escrita& e) {
    QString r = e.Palabra;
    if (e.Direccion == DireccionPrimeiro) {
        PorMid(r, r.size() - 2, u"   ");
        PorMid(r, e.PosPar, u"se");
        return Trim(r);
    }
    r += QLatin1Char(' ');
    PorMid(r, e.PosPar, u"sis");
    return r;
}

struct RegraPar {
    int16_t Numero;
    std::u16string_view Primeiro;
    std::u16string_view Segundo;
    Escritor Escribir;
};

// There is no pair rule 15: 1, 2, 15 and 31 also name the letter alternations.
constexpr std::array<RegraPar, 29> kRegrasPares{{
    {3, u"br", u"bl", Substituir},
    {4, u"cr", u"cl", Substituir},
    {5, u"pr", u"pl", Substituir},
    {6, u"ui", u"oi", Substituir},
    {7, u"oi", u"ou", Substituir},
    {8, u"cia", u"za", Substituir},
    {9, u"cio", u"zo", Substituir},
    {10, u"dade", u"tade", EscribirFinal},
    {11, u"emento", u"imento", EscribirFinal},
    {12, u"itis", u"ite", EscribirRegra12},
    {13, u"pos", u"post", EscribirRegra13},
    {14, u"fl", u"fr", Substituir},
    {16, u"sis", u"se", EscribirRegra16},
    {17, u"ino", u"iño", Substituir},
    {18, u"eo", u"eu", Substituir},
    {19, u"ciño", u"iño", Substituir},
    {20, u"e", u"ie", Substituir},
    {21, u"o", u"ue", Substituir},
    {22, u"er", u"eir", Substituir},
    {23, u"qui", u"ci", Substituir},
    {24, u"cua", u"ca", Substituir},
    {25, u"gua", u"ga", Substituir},
    {26, u"gue", u"ge", Substituir},
    {27, u"án", u"ano", Substituir},
    {28, u"á", u"ana", Substituir},
    {29, u"gui", u"gi", Substituir},
    {30, u"x", u"ll", Substituir},
    {31, u"cua", u"co", Substituir},
    {32, u"inte", u"eniente", SubstituirSoIda},
}};

const RegraPar* BuscarRegraPar(int16_t numero) {
    for (const RegraPar& r : kRegrasPares) {
        if (r.Numero == numero) {
            return &r;
        }
    }
    return nullptr;
}

QStringView Vista(std::u16string_view s) {
    return QStringView(s.data(), static_cast<qsizetype>(s.size()));
}

// Position (from 1) of the first occurrence of the group; 0 when absent.
qsizetype Buscar(const QString& palabra, std::u16string_view grupo) {
    return palabra.indexOf(Vista(grupo)) + 1;
}

int16_t Enteiro16(qsizetype n) {
    if (n > std::numeric_limits<int16_t>::max()) {
        throw ErroExecucion(ErroDesbordamento);
    }
    return static_cast<int16_t>(n);
}

}  // namespace

int16_t DetectarPar(Programa& p, const QString& palabra, int16_t regra) {
    const RegraPar* r = BuscarRegraPar(regra);
    if (!r) {
        return DireccionNingunha;
    }
    const qsizetype p1 = Buscar(palabra, r->Primeiro);
    const qsizetype p2 = Buscar(palabra, r->Segundo);
    int16_t direccion = DireccionNingunha;
    if (p1 > 0) {
        p.ModRegras.PosPar = Enteiro16(p1);
        direccion = DireccionPrimeiro;
    }
    if (p2 > 0) {
        p.ModRegras.PosPar = Enteiro16(p2);
        direccion = DireccionSegundo;
    }
    return direccion;
}

void AplicarPar(Programa& p, const QString& palabra, int16_t regra, int16_t direccion) {
    const RegraPar* r = BuscarRegraPar(regra);
    if (!r || (direccion != DireccionPrimeiro && direccion != DireccionSegundo)) {
        return;
    }
    const bool primeiro = direccion == DireccionPrimeiro;
    const std::u16string_view atopado = primeiro ? r->Primeiro : r->Segundo;
    const std::u16string_view outro = primeiro ? r->Segundo : r->Primeiro;
    const qsizetype pos = Buscar(palabra, atopado);
    if (pos == 0) {
        return;
    }
    const std::optional<QString> resultado =
        r->Escribir({palabra, Vista(atopado), Vista(outro), pos, direccion, p.ModRegras.PosPar});
    if (!resultado) {
        return;
    }
    const QString traballo = *resultado;
    p.ModRegras.PalabraTraballo = traballo;
    EngadirCandidata(p, traballo);
    XerarVariantesAcento(p, traballo);
}
