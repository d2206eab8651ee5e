/*
 * Sets up Qt forms as the original forms laid them out. ColocarControl turns twips into pixels and
 * stores the tab index as a dynamic property, which TabIndex and OrdenarTabulacion read back. The
 * fitting helpers narrow a control's font stretch until its caption fits the size it was given.
 * OrdenarTabulacion and AxustarTitulos walk the form's present children, so they see only controls
 * that already exist.
 */
#include "platform/Formas.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <functional>

namespace {
// The one property name shared by the writer and the readers of the tab index.
const char* const kTabIndex = "TabIndex";
}

void ColocarControl(QWidget* control, int left, int top, int width, int height, int tabIndex) {
    // Integer division truncates: 100 twips become 6 pixels.
    control->setGeometry(QRect(Pixels(left), Pixels(top), Pixels(width), Pixels(height)));
    control->setProperty(kTabIndex, tabIndex);
}

int TabIndex(const QWidget* control) {
    const QVariant valor = control->property(kTabIndex);
    // A control placed without ColocarControl has no such property and reads -1.
    return valor.isValid() ? valor.toInt() : -1;
}

void OrdenarTabulacion(QWidget* forma) {
    QList<QWidget*> controis;
    for (QWidget* w : forma->findChildren<QWidget*>()) {
        // Controls without a tab index, or ones that cannot take focus, stay out of the chain.
        if (TabIndex(w) >= 0 && w->focusPolicy() != Qt::NoFocus) {
            controis.append(w);
        }
    }
    // std::sort is not stable, so controls with equal tab indexes end up in no fixed order.
    std::sort(controis.begin(), controis.end(),
              [](QWidget* a, QWidget* b) { return TabIndex(a) < TabIndex(b); });
    // Each control is linked to the next one, so a, b, c give a->b and b->c.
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

namespace {

constexpr int kEstiramentoMinimo = 75;
constexpr int kPasoEstiramento = 1;

// Narrows the control's type step by step while cabe() says the caption is cut.
void Estreitar(QWidget* control, const std::function<bool()>& cabe) {
    // Stretch starts at 99 and drops by 1. The fit is checked before each step, so a control that
    // already fits is left untouched. One that never fits stops at 75, after at most 25 changes.
    for (int estiramento = 100 - kPasoEstiramento; !cabe() && estiramento >= kEstiramentoMinimo;
         estiramento -= kPasoEstiramento) {
        QFont letra = control->font();
        letra.setStretch(estiramento);
        control->setFont(letra);
    }
}

// The width that a control needs to show its caption whole; 0 for one without.
int AnchoNecesario(const QWidget* control) {
    if (const auto* boton = qobject_cast<const QPushButton*>(control)) {
        // A push button's size hint has a minimum width of its own; only the text counts.
        const QStyle* estilo = boton->style();
        // Doubled because the margin and the frame lie on both sides of the text.
        const int marxes = 2 * (estilo->pixelMetric(QStyle::PM_ButtonMargin, nullptr, boton) +
                                estilo->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, boton));
        return boton->fontMetrics().size(Qt::TextShowMnemonic, boton->text()).width() + marxes;
    }
    if (qobject_cast<const QAbstractButton*>(control)) {
        return control->sizeHint().width();
    }
    if (const auto* etiqueta = qobject_cast<const QLabel*>(control)) {
        // A wrapped or empty label needs 0 width and so always counts as fitting here;
        // AxustarTextoEnvolvido handles wrapped labels.
        return etiqueta->wordWrap() || etiqueta->text().isEmpty() ? 0
                                                                  : etiqueta->sizeHint().width();
    }
    // Any other control needs 0, so it is never narrowed.
    return 0;
}

}  // namespace

void AxustarTitulos(QWidget* forma) {
    for (QWidget* control : forma->findChildren<QWidget*>()) {
        // findChildren searches recursively, so controls inside group boxes are fitted too.
        Estreitar(control, [control] { return AnchoNecesario(control) <= control->width(); });
    }
}

void AxustarTextoEnvolvido(QLabel* etiqueta, const QStringList& textos) {
    const QString anterior = etiqueta->text();
    // Each text is set in turn so that it can be measured, and all_of stops at the first one that
    // does not fit.
    Estreitar(etiqueta, [&] {
        return std::ranges::all_of(textos, [&](const QString& texto) {
            etiqueta->setText(texto);
            return etiqueta->heightForWidth(etiqueta->width()) <= etiqueta->height();
        });
    });
    // Measuring left the label showing the last text it tried, so the caption it had is put back.
    etiqueta->setText(anterior);
}
