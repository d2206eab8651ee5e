#pragma once
// What a driver asks of the checking dialog: show the word stopped on, fill the
// suggestion list, wait on the word, or go idle when the check ends. The dialog
// implements it, so that the drivers know no form.

class QListWidget;
class QString;

class DialogoCorreccion {
  public:
    virtual void AmosarPalabra(const QString& palabra) = 0;
    virtual QListWidget* ListaSuxestions() = 0;
    // The dialog waits on a rejected word, or the check ended.
    virtual void AmosarParado() = 0;
    virtual void AmosarInactivo() = 0;
    // The dialog's mouse pointer back to the plain arrow.
    virtual void PunteiroNormal() = 0;

  protected:
    ~DialogoCorreccion() = default;
};
