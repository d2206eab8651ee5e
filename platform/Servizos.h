#pragma once
// Everything that would block or make noise goes through Servizos, so that tests
// replace it (tests/comun/ServizosProba.h) and the program uses ServizosQt.
//
// | original                        | here                                            |
// |---------------------------------|-------------------------------------------------|
// | MsgBox text, style, title       | MsgBox: style = icon (0 none, 16 critical,      |
// |                                 | 64 information) + buttons (0 OK only, which     |
// |                                 | reads "Aceptar"); returns the button pressed    |
// |                                 | (1 OK)                                          |
// | Beep                            | Beep                                            |
// | form.MousePointer = n / read it | PorMousePointer / MousePointer (11 hourglass,   |
// |                                 | 0 default)                                      |
// | form.PopupMenu menu             | PopupMenu: shows the menu, triggers the chosen  |
// |                                 | item (its Click runs) and returns it, or null   |
// | form.Show vbModal               | MostrarModal: returns when the form is closed   |
// | Clipboard.SetText/GetText/Clear | the clipboard, plain text only                  |
// | End                             | End: the program stops at once, nothing after   |
// |                                 | it runs (the test double records it and returns)|

#include <QHash>
#include <QString>

class QAction;
class QDialog;
class QMenu;
class QWidget;

namespace EstiloMsgBox {
constexpr int vbOKOnly = 0;
constexpr int vbCritical = 16;
constexpr int vbInformation = 64;
}  // namespace EstiloMsgBox

constexpr int vbOK = 1;

namespace Punteiro {
constexpr int vbDefault = 0;
constexpr int vbHourglass = 11;
}  // namespace Punteiro

class Servizos {
  public:
    virtual ~Servizos() = default;

    virtual int MsgBox(const QString& texto, int estilo, const QString& titulo) = 0;
    virtual void Beep() = 0;
    virtual void PorMousePointer(QWidget* forma, int punteiro) = 0;
    virtual int MousePointer(const QWidget* forma) const = 0;
    virtual QAction* PopupMenu(QMenu* menu, QWidget* forma) = 0;
    virtual int MostrarModal(QDialog* forma) = 0;

    virtual void PorTextoPortapapeis(const QString& texto) = 0;
    virtual QString TextoPortapapeis() const = 0;
    virtual void BaleirarPortapapeis() = 0;

    virtual void End() = 0;
};

class ServizosQt : public Servizos {
  public:
    int MsgBox(const QString& texto, int estilo, const QString& titulo) override;
    void Beep() override;
    void PorMousePointer(QWidget* forma, int punteiro) override;
    int MousePointer(const QWidget* forma) const override;
    QAction* PopupMenu(QMenu* menu, QWidget* forma) override;
    int MostrarModal(QDialog* forma) override;
    void PorTextoPortapapeis(const QString& texto) override;
    QString TextoPortapapeis() const override;
    void BaleirarPortapapeis() override;
    [[noreturn]] void End() override;

  private:
    QHash<const QWidget*, int> punteiros_;
};
