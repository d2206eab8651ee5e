/*
 * Implements the Word 95 WordBasic commands over the document: each logs its call with the
 * arguments given, then reads or moves the selection, copies it to the clipboard service,
 * searches, or types. The cursor moves share Mover, which either pushes one end of the selection
 * or collapses it to a point and then moves that point. Each move is one call to a step function
 * that clamps at the document's bounds. EdiciónBuscar turns its numeric options into a Busca and
 * selects what it finds.
 */
#include "platform/procesador/FachadaWordBasic.h"

#include "platform/procesador/Documento.h"

#include <algorithm>

namespace {

// Steps back over blanks, then either over one character that is not a word character or over a
// whole run of word characters. In "ola, mundo", 10 goes to 5, 5 goes to 3 past the comma, and 3
// goes to 0. At 0 it stays at 0.
int PalabraEsquerda(const QString& texto, int p) {
    while (p > 0 && texto[p - 1].isSpace()) {
        --p;
    }
    if (p > 0 && !EsCaracterPalabra(texto[p - 1])) {
        return p - 1;
    }
    while (p > 0 && EsCaracterPalabra(texto[p - 1])) {
        --p;
    }
    return p;
}

}  // namespace

FachadaWordBasic::FachadaWordBasic(Documento& documento, Servizos& servizos)
    : FachadaProcesador(documento, servizos) {}

int FachadaWordBasic::ObtenerPosIniSel() {
    Chamada(QStringLiteral("ObtenerPosIniSel"));
    return documento_.Seleccion().Inicio;
}

int FachadaWordBasic::ObtenerPosFinalSel() {
    Chamada(QStringLiteral("ObtenerPosFinalSel"));
    return documento_.Seleccion().Fin;
}

void FachadaWordBasic::principiodedocumento(std::optional<int> sel) {
    Chamada(ChamadaConArgumentos(QStringLiteral("principiodedocumento"), {sel}));
    const Rango seleccion = documento_.Seleccion();
    // Only a nonzero sel keeps the old end, so a selection from 4 to 9 becomes 0 to 9; an omitted
    // or zero sel puts the cursor at 0.
    documento_.Seleccionar({0, sel.value_or(0) == 0 ? 0 : seleccion.Fin});
}

void FachadaWordBasic::findedocumento(std::optional<int> sel) {
    Chamada(ChamadaConArgumentos(QStringLiteral("findedocumento"), {sel}));
    const int fin = documento_.Lonxitude();
    // A nonzero sel keeps the start and stretches the end to the document's length.
    documento_.Seleccionar({sel.value_or(0) == 0 ? fin : documento_.Seleccion().Inicio, fin});
}

void FachadaWordBasic::edicióncopiar() {
    Chamada(QStringLiteral("edicióncopiar"));
    documento_.Copiar(documento_.Seleccion(), servizos_);
}

template <class Paso>
void FachadaWordBasic::Mover(std::optional<int> n, std::optional<int> sel, bool esquerda,
                             Paso paso) {
    Rango seleccion = documento_.Seleccion();
    // An omitted n means one move; zero or a negative n moves nothing, though with sel 0 a
    // selection still collapses.
    int movementos = n.value_or(1);
    if (sel.value_or(0) != 0) {
        // Left moves push only the start and right moves push only the end, so the start never
        // passes the end.
        int& extremo = esquerda ? seleccion.Inicio : seleccion.Fin;
        for (; movementos > 0; --movementos) {
            extremo = paso(extremo);
        }
        documento_.Seleccionar(seleccion);
        return;
    }
    int punto = esquerda ? seleccion.Inicio : seleccion.Fin;
    if (seleccion.Lonxitude() > 0 && movementos > 0) {
        // With "casa" selected from 4 to 8, carácterderecha 1 leaves the cursor at 8 and
        // carácterderecha 2 leaves it at 9.
        --movementos;  // collapsing the selection is the first move
    }
    for (; movementos > 0; --movementos) {
        punto = paso(punto);
    }
    documento_.Seleccionar({punto, punto});
}

void FachadaWordBasic::carácterizquierda(std::optional<int> n, std::optional<int> sel) {
    Chamada(ChamadaConArgumentos(QStringLiteral("carácterizquierda"), {n, sel}));
    // The step stops at 0, so extra moves at the start of the document do nothing.
    Mover(n, sel, true, [](int p) { return std::max(p - 1, 0); });
}

void FachadaWordBasic::carácterderecha(std::optional<int> n, std::optional<int> sel) {
    Chamada(ChamadaConArgumentos(QStringLiteral("carácterderecha"), {n, sel}));
    const int fin = documento_.Lonxitude();
    // The length is read once, as nothing changes the text while the cursor moves.
    Mover(n, sel, false, [fin](int p) { return std::min(p + 1, fin); });
}

void FachadaWordBasic::palabraizquierda(std::optional<int> n, std::optional<int> sel) {
    Chamada(ChamadaConArgumentos(QStringLiteral("palabraizquierda"), {n, sel}));
    const QString& texto = documento_.Texto();
    // The reference stays valid because Mover only changes the selection, not the text.
    Mover(n, sel, true, [&texto](int p) { return PalabraEsquerda(texto, p); });
}

void FachadaWordBasic::EdiciónBuscar(const ArgumentosEdiciónBuscar& argumentos) {
    QString chamada = QStringLiteral("EdiciónBuscar Buscar:=") + Literal(argumentos.Buscar);
    const auto engadir = [&chamada](const char* nome, const std::optional<int>& valor) {
        if (valor) {
            chamada += QStringLiteral(", ") + QString::fromUtf8(nome) + QStringLiteral(":=") +
                       Literal(*valor);
        }
    };
    engadir("Direcciones", argumentos.Direcciones);
    engadir("CoincidirMayúsMinús", argumentos.CoincidirMayúsMinús);
    engadir("PalabraCompleta", argumentos.PalabraCompleta);
    engadir("Formato", argumentos.Formato);
    Chamada(chamada);

    // Only 0 or an omitted Direcciones searches forwards; any other value searches backwards.
    // Formato is only logged.
    const bool adiante = argumentos.Direcciones.value_or(0) == 0;
    const Busca busca{.Texto = argumentos.Buscar,
                      .Adiante = adiante,
                      .DistinguirMaiusculas = argumentos.CoincidirMayúsMinús.value_or(0) != 0,
                      .PalabraCompleta = argumentos.PalabraCompleta.value_or(0) != 0};
    // A failed search leaves the selection untouched.
    if (const std::optional<Rango> atopado = documento_.BuscarDesdeSeleccion(busca)) {
        documento_.Seleccionar(*atopado);
    }
}

void FachadaWordBasic::insertar(const QString& texto) {
    Chamada(QStringLiteral("insertar ") + Literal(texto));
    documento_.Teclear(texto);
}
