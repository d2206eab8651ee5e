/*
 * Tests how EncherListaSuxestions fills a list widget from p.Suxestions. Each item is recased to
 * the capital pattern of the typed word, items up to UltimaSuxestionMarcada get a "+" mark, and
 * unwanted or one-letter items are dropped. An empty list shows a disabled placeholder row, and
 * the word of the last two cases gets a fixed list instead of its suggestions.
 */
#include "suggestions/ModHeuristicas.h"

#include "ProgramaProba.h"

#include <gtest/gtest.h>
#include <QListWidget>

namespace {

// Reads the row texts in order, so they can be compared with the expected list.
QStringList Items(const QListWidget& lista) {
    QStringList items;
    for (int i = 0; i < lista.count(); ++i) {
        items << lista.item(i)->text();
    }
    return items;
}

struct CasoLista {
    const char* Descricion;
    QString Palabra;
    QStringList Suxestions;
    // -1 means that no item is marked.
    int16_t UltimaMarcada;
    QStringList Mostradas;
    bool Activa;
};

void PrintTo(const CasoLista& c, std::ostream* os) {
    *os << c.Descricion;
}

class EncherLista : public ::testing::TestWithParam<CasoLista> {};

TEST_P(EncherLista, MostraAsSuxestions) {
    const CasoLista& c = GetParam();
    ProgramaProba proba;
    proba.P.Suxestions = c.Suxestions;
    proba.P.UltimaSuxestionMarcada = c.UltimaMarcada;
    QListWidget lista;
    EncherListaSuxestions(proba.P, &lista, c.Palabra);
    EXPECT_EQ(Items(lista), c.Mostradas);
    EXPECT_EQ(lista.isEnabled(), c.Activa);
    // The current row is checked only on an enabled list with rows; "todas filtradas" stays
    // enabled with none.
    if (c.Activa && lista.count() > 0) {
        EXPECT_EQ(lista.currentRow(), 0);
    }
}

const QStringList kCreditos = {"Tecnoloxías da lingua", "Dicionarios", "Corrección ortográfica",
                               "https://corvane.example"};

INSTANTIATE_TEST_SUITE_P(
    Casos, EncherLista,
    ::testing::Values(
        CasoLista{"todo maiusculas", "CASA", {"casa", "cása"}, -1, {"CASA", "CÁSA"}, true},
        CasoLista{"primeira maiuscula", "Casa", {"cása"}, -1, {"Cása"}, true},
        CasoLista{"outro patron", "cASA", {"cása"}, -1, {"cása"}, true},
        CasoLista{"Ñ inicial", "Ñandu", {"ñandú"}, -1, {"Ñandú"}, true},
        CasoLista{"cifra non e maiuscula", "CASA2", {"casa"}, -1, {"Casa"}, true},
        CasoLista{"marcadas",
                  "xxx",
                  {"castelán", "galego", "outro"},
                  1,
                  {"+castelán", "+galego", "outro"},
                  true},
        CasoLista{"a marca segue o indice",
                  "xxx",
                  {"parvo", "galego", "outro"},
                  1,
                  {"+galego", "outro"},
                  true},
        CasoLista{"non suxerir con maiusculas", "xxx", {"Parvo", "casa"}, -1, {"casa"}, true},
        CasoLista{"un caracter nunca", "xxx", {"a", "casa"}, -1, {"casa"}, true},
        CasoLista{"lista baleira", "xxx", {""}, -1, {"(Non hai suxestións)"}, false},
        CasoLista{"sen items", "xxx", {}, -1, {"(Non hai suxestións)"}, false},
        CasoLista{"todas filtradas", "xxx", {"parvo", "merda"}, -1, {}, true},
        CasoLista{"o fabricante", "Corvane", {"casa"}, -1, kCreditos, true},
        CasoLista{"o fabricante en maiusculas", "CORVANE", {""}, -1, kCreditos, true}));

}  // namespace
