#include "suggestions/ModRegras.h"

#include "estado/ModSuxestions.h"
#include "platform/ErroExecucion.h"
#include "platform/Servizos.h"

namespace {

constexpr int kPasadas = 3;
const QString kXeradaBaleira = QString(20, QLatin1Char(' '));

// The pair rules in the order they are detected.
constexpr std::array<int16_t, 29> kRegrasPares = {3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                  13, 14, 16, 17, 18, 19, 20, 21, 22, 23,
                                                  24, 25, 26, 27, 28, 29, 30, 31, 32};

// ... and in the order they are applied: 17 a second time right after 18.
constexpr std::array<int16_t, 30> kOrdeAplicacion = {3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                     13, 14, 16, 17, 18, 17, 19, 20, 21, 22,
                                                     23, 24, 25, 26, 27, 28, 29, 30, 31, 32};

constexpr int kMaiorRegra = 32;
constexpr int16_t kRegraSisSe = 16;  // the one rule that writes at its detected position

// One pass rewrites the entry XeradaActual as it stands when the pass begins.
void FacerPasada(Programa& p, const QString& palabra) {
    EstadoModRegras& e = p.ModRegras;
    const QString t = e.Xeradas[e.XeradaActual].Palabra;
    const bool primeira = e.XeradaActual == 0;

    const bool bv = LocalizarLetrasRegra(p, t, RegraBV);
    const bool mn = LocalizarLetrasRegra(p, t, RegraMN);
    const bool cz = LocalizarLetrasRegra(p, t, RegraCZ);
    const bool ei = LocalizarLetrasRegra(p, t, RegraEI);
    std::array<int16_t, kMaiorRegra + 1> direccion{};
    std::array<int16_t, kMaiorRegra + 1> posicion{};
    for (const int16_t k : kRegrasPares) {
        direccion[k] = DetectarPar(p, t, k);
        posicion[k] = e.PosPar;
    }

    // A wrap of the ring may have written over the word in entry 0; while the
    // word itself is rewritten, it must stay there to be recognised.
    const auto gardarPalabra = [&] {
        if (primeira) {
            e.Xeradas[0].Palabra = palabra;
        }
    };
    const struct {
        bool Atopada;
        void (*Xerar)(Programa&, const QString&);
    } alternancias[] = {
        {bv, XerarCombinacionsBV},
        {mn, XerarCombinacionsMN},
        {ei, XerarCombinacionsEI},
        {cz, XerarCombinacionsCZ},
    };
    for (const auto& a : alternancias) {
        if (a.Atopada) {
            gardarPalabra();
            a.Xerar(p, t);
        }
    }
    for (const int16_t k : kOrdeAplicacion) {
        if (direccion[k] > DireccionNingunha) {
            gardarPalabra();
            if (k == kRegraSisSe) {
                e.PosPar = posicion[k];  // later detections have moved it on
            }
            AplicarPar(p, t, k, direccion[k]);
        }
    }

    LimparPosicionsRegras(p);
    ++e.XeradaActual;
}

}  // namespace

void XerarSuxestionsPorRegras(Programa& p, const QString& palabra) {
    EstadoModRegras& e = p.ModRegras;
    try {
        e.NumXeradas = 1;
        e.XeradaActual = 0;
        e.Xeradas[0].Palabra = palabra;
        for (int pasada = 0; pasada < kPasadas; ++pasada) {
            FacerPasada(p, palabra);
        }
        LimparXeradas(p);
    } catch (const ErroExecucion&) {
        p.Servizo->MsgBox(QStringLiteral("Produciuse un erro no Sistema"), EstiloMsgBox::vbCritical,
                          QStringLiteral("Corvane Tolvek"));
        p.Servizo->End();
    }
}

void EngadirCandidata(Programa& p, const QString& candidata) {
    EstadoModRegras& e = p.ModRegras;
    if (e.NumXeradas >= EstadoModRegras::TamanoAnel) {
        e.NumXeradas = 0;
    }
    if (ExisteEnXeradas(p, candidata)) {
        return;
    }
    if (BuscarEnTaboaPrincipal(p, candidata)) {
        // Known words are suggested, never rewritten further.
        if (!ExisteEnSuxestions(p, candidata) && SuxeribleDoLexico(p, candidata)) {
            EngadirSuxestion(p, candidata);
        }
        return;
    }
    e.Xeradas[e.NumXeradas].Palabra = candidata;
    ++e.NumXeradas;
}

bool ExisteEnXeradas(const Programa& p, const QString& texto) {
    for (const PalabraXerada& x : p.ModRegras.Xeradas) {
        if (x.Palabra == texto) {
            return true;
        }
    }
    return false;
}

bool BuscarEnTaboaPrincipal(Programa& p, const QString& texto) {
    if (!p.TaboaPrincipal) {
        throw ErroExecucion(ErroObxectoNonEstablecido);
    }
    p.TaboaPrincipal->Seek(QStringLiteral("="), texto);
    return !p.TaboaPrincipal->NoMatch();
}

void LimparXeradas(Programa& p) {
    for (PalabraXerada& x : p.ModRegras.Xeradas) {
        x.Palabra = kXeradaBaleira;
    }
}
