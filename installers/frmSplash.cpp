/*
 * The start-up window. frmSplash_Activate runs its steps in order: it reads the Windows folder,
 * finds the install folder through ObterRutaPrograma, stops if a Word window is open, starts the
 * program's own Word and detects the bar and its button. It then unloads itself and shows the
 * chooser. Each stop before Word starts goes through Rematar, which ends the program and makes
 * frmSplash_Activate return false to Arrancar. If Word fails to start, the chooser's check box is
 * disabled and WordNonCreado is set, so the chooser neither applies changes nor quits Word.
 */
#include "installers/frmSplash.h"

#include "estado/Programa.h"
#include "installers/Form1Instalar.h"
#include "installers/ModApi.h"
#include "installers/ReceitaBarra.h"
#include "platform/ErroExecucion.h"
#include "platform/Formas.h"
#include "platform/Servizos.h"
#include "platform/Ventas.h"
#include "platform/procesador/Escritorio.h"

#include <QCheckBox>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {

// Size of the space-filled buffer handed to GetWindowsDirectoryA.
constexpr uint32_t kTamanoBufferWindows = 256;

}  // namespace

frmSplash::frmSplash(ProgramaPelmora& p) : QDialog(nullptr, Qt::SplashScreen), p_(p) {
    setObjectName(QStringLiteral("frmSplash"));
    PorLetraOrixinal(this);
    setFixedSize(Pixels(7710), Pixels(4710));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    // An empty label covering the left strip of the window at its full height.
    Picture1 = CrearControl<QLabel>(this, "Picture1", {}, {0, 0, 2460, 4710}, 0);
    Label1 = CrearControl<QLabel>(this, "Label1",
                                  QStringLiteral("Activación da barra de ferramentas en Word"),
                                  {2640, 840, 4860, 1935}, 1);
    QFont letra(QStringLiteral("Arial"));
    letra.setPointSizeF(20.25);
    Label1->setFont(letra);
    Label1->setWordWrap(true);
    LabelMensaxe = CrearControl<QLabel>(this, "LabelMensaxe", {}, {2640, 3960, 4860, 375}, 2);

    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        move(pantalla->geometry().center() - rect().center());
    }
}

void frmSplash::Descargar() {
    hide();
    deleteLater();
}

// Always returns false so a step can end the start-up with "return Rematar(...)".
bool frmSplash::Rematar(const QString& mensaxe) {
    p_.Rematar(mensaxe);
    return false;
}

bool frmSplash::frmSplash_Activate() {
    ModApi& api = p_.Api;
    LabelMensaxe->setText(QStringLiteral("Cargando Instalador ..."));
    SetWindowPos(this, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    p_.Servizo.PorMousePointer(this, Punteiro::vbHourglass);

    QString buffer(kTamanoBufferWindows, QLatin1Char(' '));
    const uint32_t lonxitude = GetWindowsDirectoryA(buffer, kTamanoBufferWindows);
    // A length of 0 means the call failed; otherwise left(lonxitude) trims the space padding.
    if (lonxitude == 0) {
        return Rematar(
            QStringLiteral("Non se atopa o directorio de Windows. A aplicación pecharase"));
    }
    api.RutaWindows = buffer.left(lonxitude);

    LabelMensaxe->setText(QStringLiteral("Iniciando Instalación ..."));
    // Paints at once, since no event loop runs until this handler returns.
    repaint();
    if (!ObterRutaPrograma(api, api.RutaWindows)) {
        return Rematar(QStringLiteral("Non se atopa o arquivo de configuración. "));
    }

    if (ProcesadorAberto()) {
        return Rematar(
            QStringLiteral("Debe ter os procesadores de textos pechados. A aplicación pecharase."));
    }

    SeguirTrasErro erro;
    // A failure to create Word is kept in erro rather than thrown; its number decides the branch
    // below.
    erro([&] { api.ObxWord = p_.CrearObxWord(); });
    LabelMensaxe->setText(QStringLiteral("Comprobando o procesador Word ..."));
    if (erro.Number != 0) {
        // Creates the chooser if needed, then disables its box so "Aplicar" changes nothing
        // without Word.
        p_.Instalar().Check1Procesadroes[0]->setEnabled(false);
        api.WordNonCreado = Verdadeiro;
        // Clears the failure so it does not carry over.
        erro.Clear();
    } else {
        DetectarBarra();
        LabelMensaxe->setText(QStringLiteral("Comprobando a barra de ferramentas ..."));
        api.WordNonCreado = Falso;
    }

    LabelMensaxe->setText(QStringLiteral("Cargando aplicación de Instalación..."));
    // p is taken before Descargar so the chooser is reached without going through the unloaded
    // splash.
    ProgramaPelmora& p = p_;
    Descargar();
    p.Instalar().show();
    return true;
}

bool frmSplash::ProcesadorAberto() {
    try {
        return p_.Escritorio_.FindWindowA(QStringLiteral("OpusApp")) != nullptr;
    } catch (const ErroExecucion&) {
        // A word processor that runs with a document it cannot open is open
        // all the same.
        return true;
    }
}

// BarraInstalada is set only when the bar is found, and BuscarBoton runs only then. The box is
// checked only when both are found. A bar without its first button leaves the box as created,
// unchecked, while BarraInstalada reads -1.
void frmSplash::DetectarBarra() {
    ModApi& api = p_.Api;
    SeguirTrasErro erro;
    erro([&] {
        if (ReceitaBarra::BuscarBarra(*api.ObxWord)) {
            api.BarraInstalada = Verdadeiro;
        }
    });
    LabelMensaxe->setText(QStringLiteral("Comprobando o estado do Word ..."));
    QCheckBox* casa = p_.Instalar().Check1Procesadroes[0];
    if (api.BarraInstalada) {
        erro([&] {
            if (ReceitaBarra::BuscarBoton(*api.ObxWord)) {
                api.BotonInstalado = Verdadeiro;
                casa->setChecked(true);
            }
        });
    } else {
        casa->setChecked(false);
    }
}
