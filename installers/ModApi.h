#pragma once
// Pelmora, the toolbar chooser: the state its handlers share (ModApi) and what
// its windows reach of the program (ProgramaPelmora). The splash finds out
// whether the toolbar is in Word, the chooser (Form1Instalar) installs or
// removes it, and the progress window (Form2) shows while it does. The program
// that owns the windows is Pelmora (Pelmora.h).

#include "platform/procesador/AplicacionWord.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>

class Escritorio;
class Form1Instalar;
class Servizos;

struct ModApi {
    std::shared_ptr<AplicacionWord> ObxWord;  // the invisible Word started by the splash
    QString RutaWindows;
    // Only element 1 is used: the install folder, with its trailing separator.
    std::array<QString, 3> RutasInstalador;
    int16_t BarraInstalada = 0;  // 16-bit Booleans: 0 False, -1 True
    int16_t BotonInstalado = 0;
    int16_t WordNonCreado = 0;
};

// What the windows' handlers reach of the program besides the shared state.
class ProgramaPelmora {
  public:
    ProgramaPelmora(Servizos& servizos, Escritorio& escritorio, CrearWord crearWord)
        : Servizo(servizos), Escritorio_(escritorio), CrearObxWord(std::move(crearWord)) {}
    virtual ~ProgramaPelmora() = default;
    ProgramaPelmora(const ProgramaPelmora&) = delete;
    ProgramaPelmora& operator=(const ProgramaPelmora&) = delete;

    // The chooser, loaded at its first access (the splash sets its check box).
    virtual Form1Instalar& Instalar() = 0;
    // End: the program ends once the running handler returns.
    virtual void End() = 0;
    // An early exit: the splash is unloaded, the message (critical icon) is
    // shown, and the program ends. The splash is gone once this returns, so a
    // handler of the splash that calls it must not touch the splash again.
    virtual void Rematar(const QString& mensaxe) = 0;

    Servizos& Servizo;
    Escritorio& Escritorio_;
    CrearWord CrearObxWord;
    ModApi Api;
};

// Fills api.RutasInstalador(1) from the App Paths value: the value without its
// last ten characters ("Tolvek.exe"), empty when it is that short or unreadable.
// False when it gives no folder; the caller then ends the program.
bool ObterRutaPrograma(ModApi& api, const QString& rutaWindows);
