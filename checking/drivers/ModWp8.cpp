#include "checking/drivers/ModWp8.h"

#include "checking/Form1.h"
#include "checking/drivers/ModWord95.h"
#include "checking/drivers/Tokenizador.h"
#include "platform/ErroExecucion.h"
#include "platform/Servizos.h"
#include "platform/procesador/FachadaPerfectScript.h"
#include "suggestions/ModHeuristicas.h"

#include <QLineEdit>
#include <optional>

QString ObterSeguintePalabraWp8(Programa& p) {
    return ObterSeguintePalabra(p, CopiaTokenizador::Wp8);
}

int32_t LocalizarInicioPalabraWp8(Programa& p) {
    return LocalizarInicioPalabra(p, CopiaTokenizador::Wp8);
}

int32_t LocalizarSeparadorWp8(const QString& token) {
    return LocalizarSeparador(token, CopiaTokenizador::Wp8);
}

int16_t ObterTextoBuscaWp8(const Programa& p, const QString& palabra, QString& textoBusca) {
    const qsizetype guion = palabra.indexOf(QLatin1Char('-'));
    if (guion >= 0) {
        textoBusca = palabra.left(guion);
        return 0;
    }
    textoBusca = palabra;
    return p.ModWp8.BuscaPalabraCompleta;
}

namespace {

// A search text cut from a hyphenated word is extended to the whole word only
// when it is longer than this.
constexpr qsizetype MaxLonxitudeSenEstender = 3;

// Whether the selection holds the word stopped on: exactly, or with the edge
// hyphens that the driver trimmed off it, which are then left out of the
// selection, so that a change keeps them. A selection that cannot be read is
// taken as the word.
bool SeleccionaAPalabra(SeguirTrasErro& seguir, FachadaPerfectScript& wp, const QString& palabra) {
    std::optional<QString> seleccionado;
    seguir([&] { seleccionado = wp.EnvSelectedText(); });
    if (!seleccionado || *seleccionado == palabra) {
        return true;
    }
    QuitarGuionsExtremos(*seleccionado);
    if (*seleccionado != palabra) {
        return false;
    }
    seguir([&] { wp.PosBlockBeg(); });
    seguir([&] { wp.SearchString(palabra); });
    seguir([&] { wp.SearchNext(0); });
    return true;
}

// Extends the found search text to the word around it. The part before the
// hyphen also stands inside longer words ("cantá" in "cantábamos"): while the
// word selected is not the one stopped on, the search goes on from there, as
// far as the text goes.
void SeleccionarPalabraEnteira(SeguirTrasErro& seguir, FachadaPerfectScript& wp,
                               const QString& palabra, bool atopada) {
    seguir([&] { wp.selectword(); });
    while (atopada) {
        if (SeleccionaAPalabra(seguir, wp, palabra)) {
            return;
        }
        atopada = false;
        seguir([&] { atopada = wp.SearchNext(0); });
        if (atopada) {
            seguir([&] { wp.selectword(); });
        }
    }
}

}  // namespace

void CorrixirWp8(Programa& p, Form1& form) {
    // Every step runs even when the one before it failed: a failing verdict
    // leads into the steps of a rejected word.
    SeguirTrasErro seguir;
    while (!p.FinTexto) {
        QString palabra;
        QString textoBusca;
        bool aceptada = false;
        seguir([&] { p.ModWp8.BuscaPalabraCompleta = 1; });
        seguir([&] { palabra = ObterSeguintePalabraWp8(p); });
        seguir([&] { QuitarGuionsExtremos(palabra); });
        seguir([&] { p.ModWp8.BuscaPalabraCompleta = ObterTextoBuscaWp8(p, palabra, textoBusca); });
        seguir([&] { aceptada = ComprobarPalabra(p, palabra); });
        if (aceptada) {
            continue;
        }
        // Each generator is a step of its own: one failing does not keep the
        // next from running.
        XerarSuxestionsPorNivel(p, palabra.toLower(), palabra.size(),
                                [&](const std::function<void()>& xerar) { seguir(xerar); });
        FachadaPerfectScript& wp = p.ObxProcesador.PerfectScript();
        seguir([&] { wp.SearchString(textoBusca); });
        seguir([&] { wp.SearchCaseSensitive(1); });
        seguir([&] { wp.SearchFindWholeWordsOnly(p.ModWp8.BuscaPalabraCompleta); });
        bool atopada = false;
        seguir([&] { atopada = wp.SearchNext(0); });
        if (textoBusca != palabra && p.ModWp8.BuscaPalabraCompleta == 0 &&
            textoBusca.size() > MaxLonxitudeSenEstender) {
            SeleccionarPalabraEnteira(seguir, wp, palabra, atopada);
        }
        seguir([&] { wp.quit(); });
        seguir([&] { form.Text1PActual->setText(palabra); });
        if (p.NivelSuxestions != NivelSuxestionsNingunha) {
            seguir([&] { EncherListaSuxestions(p, form.List1, palabra); });
        }
        seguir([&] { p.Servizo->Beep(); });
        seguir([&] { form.AmosarParado(); });
        return;
    }
    seguir([&] { MostrarFinCorreccion(p); });
    seguir([&] {
        form.AmosarInactivo();
        p.Servizo->PorMousePointer(&form, Punteiro::vbDefault);
    });
    BaleirarTexto(p);
    seguir([&] { p.ObxProcesador.PerfectScript().posdoctop(); });
    seguir([&] { p.ObxProcesador.PerfectScript().quit(); });
}
