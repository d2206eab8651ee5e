/*
 * Checks PorMid, which overwrites a string in place from a 1-based start and never lengthens it. A
 * start outside 1 to the length is refused with error 5, and the string is left as it was.
 */
#include "platform/CadeasVb.h"

#include "ImprimirQt.h"
#include "platform/ErroExecucion.h"

#include <gtest/gtest.h>

namespace {

TEST(PorMid, EscribeSenPasarDoFinal) {
    // For example, "casa" from 3 with "tiña" keeps "ca" and has room for only "ti", giving "cati".
    // An empty replacement changes nothing.
    const struct {
        QString Texto;
        qsizetype Inicio;
        QString Novo;
        QString Resultado;
    } casos[] = {
        {"cidade", 3, "tade", "citade"}, {"crisis", 4, "se", "crises"},
        {"casa", 3, "tiña", "cati"},  // cut at the end: the length stays
        {"casa", 4, "s", "cass"},        {"casa", 1, "", "casa"},
    };
    for (const auto& c : casos) {
        QString s = c.Texto;
        PorMid(s, c.Inicio, c.Novo);
        EXPECT_EQ(s, c.Resultado) << c.Texto.toStdString() << " " << c.Inicio;
    }
}

TEST(PorMid, InicioForaDoTextoDa5) {
    // For "casa", 0, one past the end (5) and -1 are all outside 1 to 4.
    for (const qsizetype inicio : {0, 5, -1}) {
        QString s = "casa";
        try {
            PorMid(s, inicio, u"x");
            ADD_FAILURE() << inicio;
        } catch (const ErroExecucion& e) {
            EXPECT_EQ(e.Numero(), 5) << inicio;
        }
        // A refused call must not have written any part of the replacement.
        EXPECT_EQ(s, "casa");
    }
}

}  // namespace
