/*
 * Implements the Word 97 object model over the document: each method logs its call through the
 * shared facade, then reads or changes the selection, the text or the clipboard. FindWord97 keeps
 * the find's settings between calls, and Execute merges its named arguments into them before
 * building a Busca; ReplacementWord97 only holds the text a replace writes. RangeWord97 carries
 * the bounds captured when it was made and clamps them to the current length when used. All of
 * them reach the document, the services and the logging call through friendship with
 * FachadaWord97.
 */
#include "platform/procesador/FachadaWord97.h"

#include "platform/Maiusculas.h"
#include "platform/procesador/Documento.h"

#include <QStringList>
#include <algorithm>

namespace {

const QString kFind = QStringLiteral("selection.find.");

// Nomeado("wrap", "1") gives "wrap:=1".
QString Nomeado(const char* nome, const QString& valor) {
    return QLatin1String(nome) + QStringLiteral(":=") + valor;
}

}  // namespace

void ReplacementWord97::ClearFormatting() {
    word_.Chamada(kFind + QStringLiteral("Replacement.ClearFormatting"));
}

void ReplacementWord97::Text(const QString& texto) {
    word_.Chamada(kFind + QStringLiteral("Replacement.Text = ") + Literal(texto));
    // Only stored here; Execute writes it when called with Replace:=1.
    texto_ = texto;
}

void FindWord97::ClearFormatting() {
    word_.Chamada(kFind + QStringLiteral("ClearFormatting"));
}

void FindWord97::Text(const QString& texto) {
    word_.Chamada(kFind + QStringLiteral("Text = ") + Literal(texto));
    texto_ = texto;
}

void FindWord97::Forward(bool adiante) {
    word_.Chamada(kFind + QStringLiteral("Forward = ") + Literal(adiante));
    adiante_ = adiante;
}

void FindWord97::wrap(WdFindWrap continuar) {
    word_.Chamada(kFind + QStringLiteral("wrap = ") + Literal(int{continuar}));
    wrap_ = continuar;
}

void FindWord97::MatchCase(bool distinguir) {
    word_.Chamada(kFind + QStringLiteral("MatchCase = ") + Literal(distinguir));
    matchCase_ = distinguir;
}

void FindWord97::MatchWholeWord(bool enteira) {
    word_.Chamada(kFind + QStringLiteral("MatchWholeWord = ") + Literal(enteira));
    matchWholeWord_ = enteira;
}

bool FindWord97::Execute(const ArgumentosExecute& argumentos) {
    // Only the arguments given are logged, always in this fixed order.
    QStringList nomeados;
    if (argumentos.findtext) {
        nomeados.append(Nomeado("findtext", Literal(*argumentos.findtext)));
    }
    if (argumentos.MatchCase) {
        nomeados.append(Nomeado("MatchCase", Literal(*argumentos.MatchCase)));
    }
    if (argumentos.MatchWholeWord) {
        nomeados.append(Nomeado("MatchWholeWord", Literal(*argumentos.MatchWholeWord)));
    }
    if (argumentos.wrap) {
        nomeados.append(Nomeado("wrap", Literal(int{*argumentos.wrap})));
    }
    if (argumentos.Replace) {
        nomeados.append(Nomeado("Replace", Literal(int{*argumentos.Replace})));
    }
    if (argumentos.Format) {
        nomeados.append(Nomeado("Format", Literal(*argumentos.Format)));
    }
    word_.Chamada(kFind + QStringLiteral("Execute") +
                  (nomeados.isEmpty() ? QString() : QLatin1Char(' ') + nomeados.join(", ")));

    // Given arguments overwrite the stored settings, so they also hold for later calls to Execute
    // without them; the direction comes only from Forward.
    texto_ = argumentos.findtext.value_or(texto_);
    matchCase_ = argumentos.MatchCase.value_or(matchCase_);
    matchWholeWord_ = argumentos.MatchWholeWord.value_or(matchWholeWord_);
    wrap_ = argumentos.wrap.value_or(wrap_);
    format_ = argumentos.Format.value_or(format_);

    Documento& documento = word_.documento_;
    // Only wdFindContinue lets the search start again from the top; wdFindStop stops at the end.
    const Busca busca{.Texto = texto_,
                      .Adiante = adiante_,
                      .DistinguirMaiusculas = matchCase_,
                      .PalabraCompleta = matchWholeWord_,
                      .ContinuarDesdeOComezo = wrap_ == wdFindContinue};
    const std::optional<Rango> atopado = documento.BuscarDesdeSeleccion(busca);
    if (!atopado) {
        return false;
    }
    // An omitted Replace counts as wdReplaceNone, so the text found is only selected.
    if (argumentos.Replace.value_or(wdReplaceNone) == wdReplaceOne) {
        // Without match case the text found may be written in any case; the
        // new text keeps its capitals, as a user's replace does.
        const QString novo = matchCase_
                                 ? replacement_.texto_
                                 : ConMaiusculas(replacement_.texto_,
                                                 PatronMaiusculasDe(documento.TextoDe(*atopado)));
        // The third range covers the new text, so after replacing "casa" at 10 with "vivenda" the
        // span 10 to 17 is left selected.
        documento.Substituir(
            *atopado, novo,
            Rango{atopado->Inicio, atopado->Inicio + static_cast<int>(novo.size())});
    } else {
        // When nothing was found the early return leaves the selection as it was.
        documento.Seleccionar(*atopado);
    }
    return true;
}

namespace {

// A range kept across a change that shortened the text stays inside it.
Rango DentroDoTexto(Rango rango, const Documento& documento) {
    // With the text now 8 characters long, {5, 12} becomes {5, 8} and {10, 12} becomes {8, 8}.
    const int lonxitude = documento.Lonxitude();
    return {std::min(rango.Inicio, lonxitude), std::min(rango.Fin, lonxitude)};
}

}  // namespace

RangeWord97::RangeWord97(FachadaWord97& word, QString camino, Rango rango)
    : word_(&word), camino_(std::move(camino)), rango_(rango) {}

void RangeWord97::Text(const QString& texto) {
    word_->Chamada(camino_ + QStringLiteral(".Text = ") + Literal(texto));
    // Uses the bounds captured when the range was taken, not the current selection.
    word_->documento_.Substituir(DentroDoTexto(rango_, word_->documento_), texto);
}

void RangeWord97::Copy() {
    word_->Chamada(camino_ + QStringLiteral(".Copy"));
    word_->documento_.Copiar(DentroDoTexto(rango_, word_->documento_), word_->servizos_);
}

WdSelectionType SelectionWord97::Type() {
    word_.Chamada(QStringLiteral("selection.Type"));
    // Only the selection's length decides the answer: any selected character gives
    // wdSelectionNormal.
    return word_.documento_.Seleccion().Lonxitude() == 0 ? wdSelectionIP : wdSelectionNormal;
}

void SelectionWord97::Copy() {
    word_.Chamada(QStringLiteral("selection.Copy"));
    word_.documento_.Copiar(word_.documento_.Seleccion(), word_.servizos_);
}

void SelectionWord97::HomeKey(WdUnits Unit) {
    word_.Chamada(QStringLiteral("selection.HomeKey Unit:=") + Literal(int{Unit}));
    // Unit is only logged; the cursor always goes to position 0 and any selection is dropped.
    word_.documento_.Seleccionar({0, 0});
}

void SelectionWord97::MoveEnd(WdUnits Unit) {
    word_.Chamada(QStringLiteral("selection.MoveEnd Unit:=") + Literal(int{Unit}));
    Documento& documento = word_.documento_;
    // The start stays where it was; only the end moves to the document's length.
    documento.Seleccionar({documento.Seleccion().Inicio, documento.Lonxitude()});
}

void SelectionWord97::Collapse(WdCollapseDirection Direction) {
    word_.Chamada(QStringLiteral("selection.Collapse Direction:=") + Literal(int{Direction}));
    const Rango seleccion = word_.documento_.Seleccion();
    // Any direction other than wdCollapseEnd collapses to the start.
    const int punto = Direction == wdCollapseEnd ? seleccion.Fin : seleccion.Inicio;
    word_.documento_.Seleccionar({punto, punto});
}

void SelectionWord97::SetRange(int Start, int End) {
    word_.Chamada(QStringLiteral("selection.SetRange Start:=") + Literal(Start) +
                  QStringLiteral(", End:=") + Literal(End));
    // Swapped bounds are put in order and then clamped to the text and to zero: SetRange(9, 4)
    // selects 4 to 9, and SetRange(-3, 50) on a 20-character text selects 0 to 20.
    const Rango rango =
        DentroDoTexto({std::min(Start, End), std::max(Start, End)}, word_.documento_);
    word_.documento_.Seleccionar({std::max(rango.Inicio, 0), std::max(rango.Fin, 0)});
}

RangeWord97 SelectionWord97::Range() {
    // Taking the range logs nothing; its path prefixes the log line only once Text or Copy is
    // called on it.
    return RangeWord97(word_, QStringLiteral("selection.Range"), word_.documento_.Seleccion());
}

RangeWord97 DocumentWord97::Range() {
    // The bounds are the whole text at this moment; a later change does not move them.
    return RangeWord97(word_, QStringLiteral("ActiveDocument.Range"),
                       {0, word_.documento_.Lonxitude()});
}

FachadaWord97::FachadaWord97(Documento& documento, Servizos& servizos)
    : FachadaProcesador(documento, servizos), selection_(*this), activeDocument_(*this) {}
