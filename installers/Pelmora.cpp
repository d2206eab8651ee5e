/*
 * Pelmora owns the splash, tracked by a QPointer so it reads null once destroyed, and the chooser,
 * created on first request. Arrancar runs the splash start-up. End marks the program ended and
 * calls AoRematar; Rematar unloads the splash before showing its critical message.
 */
#include "installers/Pelmora.h"

#include "installers/Form1Instalar.h"
#include "installers/frmSplash.h"
#include "platform/Servizos.h"

Pelmora::Pelmora(Servizos& servizos, Escritorio& escritorio, CrearWord crearWord)
    : ProgramaPelmora(servizos, escritorio, std::move(crearWord)) {}

Pelmora::~Pelmora() {
    // Deleting a QPointer that is already null, because the splash was destroyed, does nothing.
    delete splash_;
}

bool Pelmora::Arrancar() {
    splash_ = new frmSplash(*this);
    splash_->show();
    return splash_->frmSplash_Activate();
}

frmSplash* Pelmora::Splash() const {
    return splash_;
}

// Created on first access, usually by the splash while it sets the check box.
Form1Instalar& Pelmora::Instalar() {
    if (!instalar_) {
        instalar_ = std::make_unique<Form1Instalar>(*this);
    }
    return *instalar_;
}

// The windows are not closed here; ending is left to AoRematar.
void Pelmora::End() {
    rematado_ = true;
    if (AoRematar) {
        AoRematar();
    }
}

void Pelmora::Rematar(const QString& mensaxe) {
    if (splash_) {
        splash_->Descargar();
    }
    // The message's own event loop destroys the unloaded splash.
    Servizo.MsgBox(mensaxe, EstiloMsgBox::vbCritical, QStringLiteral("Corvane Tolvek"));
    End();
}
