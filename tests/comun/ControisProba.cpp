#include "ControisProba.h"

#include "platform/Formas.h"

#include <gtest/gtest.h>
#include <QGroupBox>
#include <QRect>
#include <QWidget>

QWidget* ComprobarControl(const QWidget& form, const ControlEsperado& c) {
    auto* w = form.findChild<QWidget*>(c.Nome);
    if (w == nullptr) {
        ADD_FAILURE() << "no control " << c.Nome;
        return nullptr;
    }
    EXPECT_EQ(w->geometry(), QRect(c.Left / 15, c.Top / 15, c.Width / 15, c.Height / 15)) << c.Nome;
    EXPECT_EQ(TabIndex(w), c.Tab) << c.Nome;
    const auto* marco = qobject_cast<QGroupBox*>(w);
    EXPECT_EQ(marco ? marco->title() : w->property("text").toString(), c.Titulo) << c.Nome;
    return w;
}
