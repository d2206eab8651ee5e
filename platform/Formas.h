#pragma once
// Helpers for building the original forms with Qt widgets: geometry in twips
// (15 to a pixel), the tab index kept as a property, and the tab chain.

#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QRect>
#include <QString>
#include <QWidget>

constexpr int TwipsPorPixel = 15;

inline int Pixels(int twips) {
    return twips / TwipsPorPixel;
}
inline int Twips(int pixels) {
    return pixels * TwipsPorPixel;
}

// Places a control at its original position and size, and keeps its tab index.
void ColocarControl(QWidget* control, int left, int top, int width, int height, int tabIndex);

// Creates a named child control, with its caption when it has one.
template <class Control>
Control* CrearControl(QWidget* pai, const char* nome, const QString& texto = {}) {
    auto* control = new Control(pai);
    control->setObjectName(QString::fromLatin1(nome));
    if constexpr (requires { control->setText(texto); }) {
        if (!texto.isEmpty()) {
            control->setText(texto);
        }
    } else if constexpr (requires { control->setTitle(texto); }) {
        control->setTitle(texto);
    }
    return control;
}

// A control's place in twips, as the original forms give it.
struct Xeometria {
    int Left, Top, Width, Height;
};

// Creates a named child control at its original place, with its caption and tab index.
template <class Control>
Control* CrearControl(QWidget* pai, const char* nome, const QString& texto, Xeometria x,
                      int tabIndex) {
    Control* control = CrearControl<Control>(pai, nome, texto);
    ColocarControl(control, x.Left, x.Top, x.Width, x.Height, tabIndex);
    return control;
}

// The original tab index of a control, -1 when it has none.
int TabIndex(const QWidget* control);

// Gives a form the original forms' 8-point type, so that captions fit the
// controls' original sizes.
void PorLetraOrixinal(QWidget* forma);

// The platform's type is wider than the original forms' type, and the controls
// keep their original places and sizes: a label, button or option whose caption
// would be cut gets its type narrowed (never below 75 %) until the caption fits.
// Call it once the form's controls are made.
void AxustarTitulos(QWidget* forma);

// The same for a word-wrapped label that shows one text of several at a time:
// narrowed until the longest of them fits its height.
void AxustarTextoEnvolvido(QLabel* etiqueta, const QStringList& textos);

// Connects a list box's Click: it runs when the user clicks an item and when
// code makes an item current, as the original list raised it.
template <class Receptor, class Manexador>
void ConectarClickLista(QListWidget* lista, Receptor* receptor, Manexador manexador) {
    QObject::connect(lista, &QListWidget::itemClicked, receptor,
                     [receptor, manexador] { (receptor->*manexador)(); });
    QObject::connect(lista, &QListWidget::currentRowChanged, receptor,
                     [receptor, manexador](int fila) {
                         if (fila >= 0) {
                             (receptor->*manexador)();
                         }
                     });
}

// Chains the focusable children of a form in the order of their tab index.
void OrdenarTabulacion(QWidget* forma);
