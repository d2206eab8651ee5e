#pragma once
// Pelmora, the toolbar chooser: the state its handlers share (ModApi) and the
// program that owns it with its three windows. The splash finds out whether the
// toolbar is in Word, the chooser (Form1Instalar) installs or removes it, and the
// progress window (Form2) shows while it does.

#include "platform/procesador/AplicacionWord.h"

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class Escritorio;
class Form1Instalar;
class Servizos;
class frmSplash;

struct ModApi {
    std::shared_ptr<AplicacionWord> ObxWord;  // the invisible Word started by the splash
    QString RutaWindows;
    // Only element 1 is used: the install folder, with its trailing separator.
    std::array<QString, 3> RutasInstalador;
    int16_t BarraInstalada = 0;  // 16-bit Booleans: 0 False, -1 True
    int16_t BotonInstalado = 0;
    int16_t WordNonCreado = 0;
};

class Pelmora {
  public:
    Pelmora(Servizos& servizos, Escritorio& escritorio, CrearWord crearWord);
    ~Pelmora();
    Pelmora(const Pelmora&) = delete;
    Pelmora& operator=(const Pelmora&) = delete;

    // Shows the splash and runs its start-up; false when the program ended there.
    bool Arrancar();

    // The chooser, loaded at its first access (the splash sets its check box).
    Form1Instalar& Instalar();
    frmSplash* Splash() const;  // null once unloaded

    // End: the program ends once the running handler returns.
    void End();
    bool Rematado() const { return rematado_; }
    // Called at End (the program's main quits its event loop there).
    std::function<void()> AoRematar;

    Servizos& Servizo;
    Escritorio& Escritorio_;
    CrearWord CrearObxWord;
    ModApi Api;

  private:
    QPointer<frmSplash> splash_;
    std::unique_ptr<Form1Instalar> instalar_;
    bool rematado_ = false;
};

// Fills Api.RutasInstalador(1) from the App Paths value; when that gives no
// folder, unloads the splash, says so and ends the program (false).
bool ObterRutaPrograma(Pelmora& p, const QString& rutaWindows);
