// The forms' captions show whole at the platform's default type, in their
// original places.
#include "ControisProba.h"
#include "ProgramaProba.h"
#include "checking/Form1.h"
#include "checking/Form3Diccionarios.h"
#include "checking/Form4Opcions.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <string>
#include <vector>

namespace {

// ProgramaProba(false) gives the correction form a program state whose lexical database is left
// unopened.
TEST(TextosCaben, NoDialogoDeCorreccion) {
    ProgramaProba proba(false);
    Form1 form(proba.P, *proba.Escritorio_);
    EXPECT_EQ(TextosCortados(form), std::vector<std::string>{});
}

TEST(TextosCaben, NoDialogoDeOpcionsConCadaExplicacion) {
    Programa p;
    Form4Opcions form(p);
    // Form_Load runs before the check, so the captions it sets are the ones measured.
    form.Form_Load();
    EXPECT_EQ(TextosCortados(form), std::vector<std::string>{});
    const QString explicacions[] = {
        "Xera suxestións que corrixen erros ortográficos simples.",
        "Xera suxestións que corrixen erros ortográficos complexos.",
        "Non ofrece suxestións, funciona só como detector de erros.",
        "Non xera suxestións, funcionando só como detector de erros.",
    };
    // Each explanation is put into the label in turn, and the height its text needs at the label's
    // present width must not be more than the label's height; a failure names the text.
    for (const QString& texto : explicacions) {
        form.Label4Explic->setText(texto);
        EXPECT_LE(form.Label4Explic->heightForWidth(form.Label4Explic->width()),
                  form.Label4Explic->height())
            << texto.toStdString();
    }
}

// The dictionaries form is built with an options form beside it, and neither has Form_Load called
// first.
TEST(TextosCaben, NoEscolledorDeDicionarios) {
    Programa p;
    Form4Opcions opcions(p);
    Form3Diccionarios form(p, opcions);
    EXPECT_EQ(TextosCortados(form), std::vector<std::string>{});
}

}  // namespace
