/*
 * Runs Word through the toolbar recipe. It looks for the bar and its first button by walking
 * Word's collections from 1, copies or deletes the macro project item through the Organizer, and
 * adds the bar and its buttons. Adding goes through a Paso, so the caller decides whether a
 * failure skips the call or propagates. The search, copy and delete functions take no Paso, so
 * their failures reach the caller directly.
 */
#include "installers/ReceitaBarra.h"

#include "platform/ErroExecucion.h"
#include "platform/Sistema.h"

#include <optional>

using namespace WordInstalador;

namespace ReceitaBarra {

namespace {

// Whether an item of a collection counted from 1 reads as `buscado`; an item
// whose text cannot be read is not the one sought.
template <class Texto>
bool AlgunCoTexto(int total, Texto texto, const QString& buscado) {
    // Items are counted from 1; a total of 0 or less finds nothing. A failing item is skipped and
    // the search goes on.
    for (int i = 1; i <= total; ++i) {
        try {
            if (texto(i) == buscado) {
                return true;
            }
        } catch (const ErroExecucion&) {
        }
    }
    return false;
}

}  // namespace

bool BuscarBarra(AplicacionWord& word) {
    CommandBarsWord barras = word.CommandBars();
    return AlgunCoTexto(
        barras.Count(), [&](int i) { return barras.Item(i).Name(); }, NomeBarra);
}

bool BuscarBoton(AplicacionWord& word) {
    // The bar is looked up by name before the search, so a missing bar fails here, outside
    // AlgunCoTexto's catch, and the failure reaches the caller.
    ControlsWord controis = word.CommandBars()(NomeBarra).Controls();
    return AlgunCoTexto(
        controis.Count(), [&](int i) { return controis.Item(i).Caption(); }, NomePrimeiroBoton);
}

QString ModeloNormal(const QString& cartafolModelos, const QString& nomeNormal) {
    return UnirRuta(cartafolModelos, nomeNormal);
}

void CopiarMacros(AplicacionWord& word, const QString& orixe, const QString& destino) {
    word.OrganizerCopy(orixe, destino, ElementoMacros, wdOrganizerObjectProjectItems);
}

void EngadirBarra(AplicacionWord& word, const Paso& paso) {
    // Two separate steps: under PasoSeguindo, a failed Add still attempts Visible, which looks the
    // bar up by name again.
    paso([&] { word.CommandBars().Add(NomeBarra, msoBarTop); });
    paso([&] { word.CommandBars()(NomeBarra).Visible(true); });
}

void EngadirBoton(AplicacionWord& word, const Boton& boton, const Paso& paso) {
    std::optional<ControlWord> control;
    // control stays empty if Add fails.
    paso([&] { control = word.CommandBars()(NomeBarra).Controls().Add(msoControlButton); });
    // A failed Add leaves no control, and each property then fails on its own.
    const auto con = [&](const std::function<void(ControlWord&)>& accion) {
        paso([&] {
            if (!control) {
                throw ErroExecucion(ErroObxectoNonEstablecido);
            }
            accion(*control);
        });
    };
    // Each property is its own step: under PasoSeguindo one failure leaves the rest to run, while
    // under PasoDirecto the first failure stops the button.
    con([&](ControlWord& c) { c.Caption(boton.Caption); });
    con([&](ControlWord& c) { c.ToolTipText(boton.ToolTipText); });
    con([&](ControlWord& c) { c.Style(boton.Style); });
    con([&](ControlWord& c) { c.FaceId(boton.FaceId); });
    con([&](ControlWord& c) { c.Visible(true); });
    con([&](ControlWord& c) { c.OnAction(boton.OnAction); });
}

void BorrarBarra(AplicacionWord& word) {
    // No search first: a missing bar fails at the lookup by name, and that failure reaches the
    // caller.
    word.CommandBars()(NomeBarra).Delete();
}

void BorrarMacros(AplicacionWord& word, const QString& modelo) {
    word.OrganizerDelete(modelo, ElementoMacros, wdOrganizerObjectProjectItems);
}

}  // namespace ReceitaBarra
