/*
 * ComprobarControl finds one named child and compares its geometry, tab index and caption with a
 * twip description. TextosCortados walks every child widget and lists each whose text needs more
 * room than it has, measuring each kind of control its own way.
 */
#include "ControisProba.h"

#include "platform/Formas.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>

QWidget* ComprobarControl(const QWidget& form, const ControlEsperado& c) {
    auto* w = form.findChild<QWidget*>(c.Nome);
    if (w == nullptr) {
        ADD_FAILURE() << "no control " << c.Nome;
        return nullptr;
    }
    // Twips become pixels by integer division, so 1215 gives 81 and any remainder is dropped.
    EXPECT_EQ(w->geometry(), QRect(c.Left / 15, c.Top / 15, c.Width / 15, c.Height / 15)) << c.Nome;
    EXPECT_EQ(TabIndex(w), c.Tab) << c.Nome;
    const auto* marco = qobject_cast<QGroupBox*>(w);
    // Controls other than frames are read through their text property, which gives an empty string
    // when they have none.
    EXPECT_EQ(marco ? marco->title() : w->property("text").toString(), c.Titulo) << c.Nome;
    return w;
}

std::vector<std::string> TextosCortados(const QWidget& forma) {
    std::vector<std::string> cortados;
    const auto mal = [&](const QWidget* w, int precisa, int ten) {
        cortados.push_back(w->objectName().toStdString() + ": precisa " + std::to_string(precisa) +
                           ", ten " + std::to_string(ten));
    };
    // findChildren searches recursively, so controls inside frames are checked too.
    for (auto* w : forma.findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->wordWrap()) {
                continue;
            }
            // Width and height are checked apart, so a label too small both ways is listed twice.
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
            // right() is the last pixel inside the rectangle, so width 100 with right 100 needs
            // 101.
            if (titulo.right() >= g->width())
                mal(g, titulo.right() + 1, g->width());
        }
    }
    return cortados;
}
