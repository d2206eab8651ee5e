/*
 * Implements scripting commands over the shared Documento. Each command first passes its name and
 * argument to Chamada, then reads, moves or edits the selection. The search settings (text, case,
 * whole words, block) are set by separate commands and only used by SearchNext, so they must come
 * before it. Type keeps the block in step with the typed text.
 */
#include "platform/procesador/FachadaPerfectScript.h"

#include "platform/ErroExecucion.h"

namespace {

// Hyphens and both apostrophes join here, unlike in finds, so selectword takes a hyphenated or
// elided word whole.
bool EsDaPalabraSeleccionada(QChar c) {
    return EsCaracterPalabra(c) || c == QLatin1Char('-') || c == QLatin1Char('\'') ||
           c == QChar(0x2019);
}

QString ConNumero(const char* nome, int valor) {
    return QLatin1String(nome) + QLatin1Char(' ') + Literal(valor);
}

}  // namespace

FachadaPerfectScript::FachadaPerfectScript(Documento& documento, Servizos& servizos)
    : FachadaProcesador(documento, servizos) {}

int FachadaPerfectScript::EnvSelectedTextSize() {
    Chamada(QStringLiteral("EnvSelectedTextSize"));
    return documento_.Seleccion().Lonxitude();
}

QString FachadaPerfectScript::EnvSelectedText() {
    Chamada(QStringLiteral("EnvSelectedText"));
    return documento_.TextoDe(documento_.Seleccion());
}

void FachadaPerfectScript::quit() {
    Chamada(QStringLiteral("quit"));
}

void FachadaPerfectScript::SelectAll() {
    Chamada(QStringLiteral("SelectAll"));
    documento_.Seleccionar({0, documento_.Lonxitude()});
}

void FachadaPerfectScript::EditCopy() {
    Chamada(QStringLiteral("EditCopy"));
    documento_.Copiar(documento_.Seleccion(), servizos_);
}

void FachadaPerfectScript::posdoctop() {
    Chamada(QStringLiteral("posdoctop"));
    documento_.Seleccionar({0, 0});
}

void FachadaPerfectScript::SelectMode(int estado) {
    Chamada(ConNumero("SelectMode", estado));
    // Only 0 is accepted; it collapses the selection to its end.
    if (estado != 0) {
        throw ErroExecucion(5, QStringLiteral("SelectMode: só se modela 0 (sen selección)"));
    }
    const int punto = documento_.Seleccion().Fin;
    documento_.Seleccionar({punto, punto});
}

void FachadaPerfectScript::SearchInSelection(int estado) {
    Chamada(ConNumero("SearchInSelection", estado));
    const Rango seleccion = documento_.Seleccion();
    bloque_.reset();
    // A nonzero state over an empty selection sets no block, so finds cover the whole text.
    if (estado != 0 && seleccion.Lonxitude() > 0) {
        bloque_ = seleccion;
    }
}

void FachadaPerfectScript::IrAoComezoDoBloque() {
    const int inicio = documento_.Seleccion().Inicio;
    documento_.Seleccionar({inicio, inicio});
}

void FachadaPerfectScript::posselecttop() {
    Chamada(QStringLiteral("posselecttop"));
    IrAoComezoDoBloque();
}

void FachadaPerfectScript::PosBlockBeg() {
    Chamada(QStringLiteral("PosBlockBeg"));
    IrAoComezoDoBloque();
}

void FachadaPerfectScript::SelectDocBottom() {
    Chamada(QStringLiteral("SelectDocBottom"));
    documento_.Seleccionar({documento_.Seleccion().Inicio, documento_.Lonxitude()});
}

void FachadaPerfectScript::SearchString(const QString& texto) {
    Chamada(QStringLiteral("SearchString ") + Literal(texto));
    textoBusca_ = texto;
}

void FachadaPerfectScript::SearchCaseSensitive(int estado) {
    Chamada(ConNumero("SearchCaseSensitive", estado));
    distinguirMaiusculas_ = estado != 0;
}

void FachadaPerfectScript::SearchFindWholeWordsOnly(int estado) {
    Chamada(ConNumero("SearchFindWholeWordsOnly", estado));
    palabrasCompletas_ = estado != 0;
}

bool FachadaPerfectScript::SearchNext(int modo) {
    Chamada(ConNumero("SearchNext", modo));
    const Busca busca{.Texto = textoBusca_,
                      .DistinguirMaiusculas = distinguirMaiusculas_,
                      .PalabraCompleta = palabrasCompletas_,
                      .Limite = bloque_};
    // Searches forwards without wrapping, starting at the selection's end, so the occurrence just
    // selected is not found again. For example, after finding {4,7}, the next search starts at 7.
    const std::optional<Rango> atopado =
        Buscar(documento_.Texto(), busca, documento_.Seleccion().Fin);
    if (atopado) {
        documento_.Seleccionar(*atopado);
    }
    return atopado.has_value();
}

void FachadaPerfectScript::selectword() {
    Chamada(QStringLiteral("selectword"));
    const QString& texto = documento_.Texto();
    Rango palabra = documento_.Seleccion();
    // Grows both ends of the current selection out to the word's edges. An insertion point with
    // separators on both sides stays as it is.
    while (palabra.Inicio > 0 && EsDaPalabraSeleccionada(texto[palabra.Inicio - 1])) {
        --palabra.Inicio;
    }
    while (palabra.Fin < texto.size() && EsDaPalabraSeleccionada(texto[palabra.Fin])) {
        ++palabra.Fin;
    }
    documento_.Seleccionar(palabra);
}

void FachadaPerfectScript::Type(const QString& texto) {
    Chamada(QStringLiteral("Type ") + Literal(texto));
    const Rango seleccion = documento_.Seleccion();
    documento_.Teclear(texto);
    // The replaced range is the selection as it was before typing, which is why it was saved
    // first.
    if (bloque_) {
        bloque_ = SeguirCambio(*bloque_, seleccion, static_cast<int>(texto.size()));
    }
}
