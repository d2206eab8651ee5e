#pragma once
// A form's control as its description gives it: caption, position and size
// in twips (15 to a pixel), tab index.

#include <QString>
#include <string>
#include <vector>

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

// The controls of a form whose caption does not show whole at the platform's
// default type, each with the room it needs and has: a label's or a button's
// text within its control, a frame's title within its frame. Word-wrapped
// labels are left to their own tests.
std::vector<std::string> TextosCortados(const QWidget& forma);
