// The forms' captions show whole at the platform's default type, in their
// original places.
#include "ProgramaProba.h"
#include "checking/Form1.h"
#include "checking/Form4Opcions.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <string>
#include <vector>

namespace {

// Every caption shows whole at the platform's default type: a label's or a
// button's text within its control, a frame's title within its frame, and the
// longest explanation of the level within its label.
std::vector<std::string> TextosCortados(QWidget* forma) {
    std::vector<std::string> cortados;
    const auto mal = [&](const QWidget* w, int precisa, int ten) {
        cortados.push_back(w->objectName().toStdString() + ": precisa " + std::to_string(precisa) +
                           ", ten " + std::to_string(ten));
    };
    for (auto* w : forma->findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->wordWrap()) {
                continue;
            }
            if (l->sizeHint().width() > l->width())
                mal(l, l->sizeHint().width(), l->width());
            if (l->sizeHint().height() > l->height())
                mal(l, l->sizeHint().height(), l->height());
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            // The text and the button's margins; its size hint has a minimum width.
            const int precisa =
                b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width() +
                2 * (b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                     b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
            if (precisa > b->width())
                mal(b, precisa, b->width());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->sizeHint().width() > b->width())
                mal(b, b->sizeHint().width(), b->width());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox opcion;
            opcion.initFrom(g);
            opcion.text = g->title();
            opcion.subControls = QStyle::SC_GroupBoxLabel;
            opcion.lineWidth = 1;
            const QRect titulo = g->style()->subControlRect(QStyle::CC_GroupBox, &opcion,
                                                            QStyle::SC_GroupBoxLabel, g);
            if (titulo.right() >= g->width())
                mal(g, titulo.right() + 1, g->width());
        }
    }
    return cortados;
}

TEST(TextosCaben, NoDialogoDeCorreccion) {
    ProgramaProba proba(false);
    Form1 form(proba.P, *proba.Escritorio_);
    EXPECT_EQ(TextosCortados(&form), std::vector<std::string>{});
}

TEST(TextosCaben, NoDialogoDeOpcionsConCadaExplicacion) {
    Programa p;
    Form4Opcions form(p);
    form.Form_Load();
    EXPECT_EQ(TextosCortados(&form), std::vector<std::string>{});
    const QString explicacions[] = {
        "Xera suxestións que corrixen erros ortográficos simples.",
        "Xera suxestións que corrixen erros ortográficos complexos.",
        "Non ofrece suxestións, funciona só como detector de erros.",
        "Non xera suxestións, funcionando só como detector de erros.",
    };
    for (const QString& texto : explicacions) {
        form.Label4Explic->setText(texto);
        EXPECT_LE(form.Label4Explic->heightForWidth(form.Label4Explic->width()),
                  form.Label4Explic->height())
            << texto.toStdString();
    }
}

}  // namespace
