#pragma once
// The toolbar recipe that both installers follow: the checker's command bar in
// Word with its two buttons, and the macro project item their buttons run,
// copied from the product's template into the user's normal template.
//
// Each Word call of a step goes through a Paso: Pelmora skips a failing call and
// goes on with the next (PasoSeguindo), Ostravin stops at the first failure
// (PasoDirecto, which lets it propagate).

#include "platform/ErroExecucion.h"
#include "platform/procesador/AplicacionWord.h"

#include <QString>
#include <array>
#include <functional>

namespace ReceitaBarra {

inline const QString NomeBarra = QStringLiteral("Corvane Tolvek");
inline const QString NomePrimeiroBoton = QStringLiteral("Tolvek");
inline const QString ElementoMacros = QStringLiteral("MisMacros");
inline const QString NomeModelo = QStringLiteral("Tolvek.dot");

struct Boton {
    QString Caption;
    QString ToolTipText;
    int Style;
    int FaceId;
    QString OnAction;
};

inline const std::array<Boton, 2> Botons = {{
    {QStringLiteral("Tolvek"), QStringLiteral("Corrector ortográfico"),
     WordInstalador::msoButtonIconAndCaption, 2, QStringLiteral("ExecutarTolvek")},
    {QStringLiteral("Axuda"), QStringLiteral("Axuda do Corrector"),
     WordInstalador::msoButtonIconAndCaption, 610, QStringLiteral("ExecutarAxuda")},
}};

using Paso = std::function<void(const std::function<void()>&)>;

inline void PasoDirecto(const std::function<void()>& chamada) {
    chamada();
}

// A Paso that skips a failing call, keeping its number in `erro`.
inline Paso PasoSeguindo(SeguirTrasErro& erro) {
    return [&erro](const std::function<void()>& chamada) { erro(chamada); };
}

// Whether Word has a bar named exactly NomeBarra; the first match ends the search,
// and a bar whose name cannot be read does not match.
bool BuscarBarra(AplicacionWord& word);
// Whether that bar has a control captioned exactly NomePrimeiroBoton (5 when the
// bar is missing).
bool BuscarBoton(AplicacionWord& word);

// Options.DefaultFilePath(2) joined with NormalTemplate.
QString ModeloNormal(const QString& cartafolModelos, const QString& nomeNormal);

void CopiarMacros(AplicacionWord& word, const QString& orixe, const QString& destino);
void EngadirBarra(AplicacionWord& word, const Paso& paso);
// Controls.Add, then the six properties in their order, each its own call.
void EngadirBoton(AplicacionWord& word, const Boton& boton, const Paso& paso);
void BorrarBarra(AplicacionWord& word);
void BorrarMacros(AplicacionWord& word, const QString& modelo);

}  // namespace ReceitaBarra
