#pragma once
// A form's control as its description gives it: caption, position and size
// in twips (15 to a pixel), tab index.

#include <QString>

class QWidget;

struct ControlEsperado {
    const char* Nome;
    QString Titulo;
    int Left, Top, Width, Height, Tab;
};

// Checks the control named so among the form's children against the
// description (a frame's caption is its title); null, and a failure, when
// the form has no such control.
QWidget* ComprobarControl(const QWidget& form, const ControlEsperado& c);
