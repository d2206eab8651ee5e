#pragma once
// Pelmora, the program: owns the splash and the chooser and runs the start-up.

#include "installers/ModApi.h"

#include <QPointer>
#include <functional>
#include <memory>

class frmSplash;

class Pelmora : public ProgramaPelmora {
  public:
    Pelmora(Servizos& servizos, Escritorio& escritorio, CrearWord crearWord);
    ~Pelmora() override;

    // Shows the splash and runs its start-up; false when the program ended there.
    bool Arrancar();

    Form1Instalar& Instalar() override;
    frmSplash* Splash() const;  // null once unloaded

    void End() override;
    void Rematar(const QString& mensaxe) override;
    bool Rematado() const { return rematado_; }
    // Called at End (the program's main quits its event loop there).
    std::function<void()> AoRematar;

  private:
    QPointer<frmSplash> splash_;
    std::unique_ptr<Form1Instalar> instalar_;
    bool rematado_ = false;
};
