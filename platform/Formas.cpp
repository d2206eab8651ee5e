#include "platform/Formas.h"

#include <QFont>
#include <algorithm>

namespace {
const char* const kTabIndex = "TabIndex";
}

void ColocarControl(QWidget* control, int left, int top, int width, int height, int tabIndex) {
    control->setGeometry(QRect(Pixels(left), Pixels(top), Pixels(width), Pixels(height)));
    control->setProperty(kTabIndex, tabIndex);
}

int TabIndex(const QWidget* control) {
    const QVariant valor = control->property(kTabIndex);
    return valor.isValid() ? valor.toInt() : -1;
}

void OrdenarTabulacion(QWidget* forma) {
    QList<QWidget*> controis;
    for (QWidget* w : forma->findChildren<QWidget*>()) {
        if (TabIndex(w) >= 0 && w->focusPolicy() != Qt::NoFocus) {
            controis.append(w);
        }
    }
    std::sort(controis.begin(), controis.end(),
              [](QWidget* a, QWidget* b) { return TabIndex(a) < TabIndex(b); });
    for (qsizetype i = 1; i < controis.size(); ++i) {
        QWidget::setTabOrder(controis[i - 1], controis[i]);
    }
}

void PorLetraOrixinal(QWidget* forma) {
    constexpr int kPuntosLetra = 8;
    QFont letra = forma->font();
    letra.setPointSize(kPuntosLetra);
    forma->setFont(letra);
}
