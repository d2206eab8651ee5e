#include "checking/drivers/ModWp8.h"

#include "checking/drivers/DialogoCorreccion.h"
#include "checking/drivers/ModWord95.h"
#include "checking/drivers/Tokenizador.h"
#include "platform/ErroExecucion.h"
#include "platform/Servizos.h"
#include "platform/procesador/Documento.h"
#include "platform/procesador/FachadaPerfectScript.h"
#include "suggestions/ModHeuristicas.h"

#include <QLineEdit>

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
    if (guion > 0) {
        textoBusca = palabra.left(guion);
        return 0;
    }
    textoBusca = palabra;
    // Nothing stands before its first hyphen ("-dixco--"): the word itself,
    // inside longer words too.
    return guion == 0 ? 0 : p.ModWp8.BuscaPalabraCompleta;
}

namespace {

// Whether the document holds, from `inicio` on, the word read, just where the
// reader would read it.
bool EstaAPalabraEn(const Documento& documento, int inicio, const QString& palabra) {
    const Rango rango{inicio, inicio + static_cast<int>(palabra.size())};
    if (rango.Fin > documento.Lonxitude()) {
        return false;
    }
    for (qsizetype i = 0; i < palabra.size(); ++i) {
        if (documento.Caracter(rango.Inicio + static_cast<int>(i)) != palabra[i]) {
            return false;
        }
    }
    return EPalabraEnteira(documento, rango, CopiaTokenizador::Wp8);
}

// From the search text found, the word stopped on: the search goes on while
// what it found does not begin the word read where the reader would read it
// (the part before a hyphen, or a word cut at a separator, stands inside
// longer words too; a whole-word search also stops at a hyphen or a character
// outside Windows-1252). The word then found is selected whole, by a search
// for it from the start of the text found.
void SeleccionarPalabraLida(SeguirTrasErro& seguir, FachadaPerfectScript& wp,
                            const QString& palabra, const QString& textoBusca, bool atopada) {
    const Documento& documento = wp.DocumentoAberto();
    while (atopada) {
        const Rango seleccion = documento.Seleccion();
        if (EstaAPalabraEn(documento, seleccion.Inicio, palabra)) {
            if (textoBusca != palabra) {
                seguir([&] { wp.PosBlockBeg(); });
                seguir([&] { wp.SearchString(palabra); });
                seguir([&] { wp.SearchNext(0); });
            }
            return;
        }
        atopada = false;
        seguir([&] { atopada = wp.SearchNext(0); });
    }
}

}  // namespace

void CorrixirWp8(Programa& p, DialogoCorreccion& dialogo) {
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
        SeleccionarPalabraLida(seguir, wp, palabra, textoBusca, atopada);
        seguir([&] { wp.quit(); });
        seguir([&] { dialogo.AmosarPalabra(palabra); });
        if (p.NivelSuxestions != NivelSuxestionsNingunha) {
            seguir([&] { EncherListaSuxestions(p, dialogo.ListaSuxestions(), palabra); });
        }
        seguir([&] { p.Servizo->Beep(); });
        seguir([&] { dialogo.AmosarParado(); });
        return;
    }
    seguir([&] { MostrarFinCorreccion(p); });
    seguir([&] {
        dialogo.AmosarInactivo();
        dialogo.PunteiroNormal();
    });
    BaleirarTexto(p);
    seguir([&] { p.ObxProcesador.PerfectScript().posdoctop(); });
    seguir([&] { p.ObxProcesador.PerfectScript().quit(); });
}
