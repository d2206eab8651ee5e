/*
 * The chooser window: the constructor lays out labels, one check box and two buttons on a white
 * fixed-size dialog and centres it. "Aplicar" compares the check box with ModApi's BarraInstalada
 * and installs or removes the toolbar through ReceitaBarra, with a Form2 progress window open
 * meanwhile. Every Word call goes through ConWord with a SeguirTrasErro, so a failing call is
 * skipped and the next one still runs. The close box, Escape and "Saír" all lead to closeEvent,
 * which runs Form1Instalar_Unload; that quits the program's Word, drops it and ends the program.
 */
#include "installers/Form1Instalar.h"

#include "estado/Programa.h"
#include "installers/Form2.h"
#include "installers/ModApi.h"
#include "installers/ReceitaBarra.h"
#include "platform/ErroExecucion.h"
#include "platform/Formas.h"
#include "platform/Servizos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <memory>

using namespace WordInstalador;

namespace {

// Title of the message box shown when "Aplicar" finishes.
const QString kTitulo = QStringLiteral("Corvane Tolvek");
const QString kAplicar = QStringLiteral("\"Aplicar\".");

// Bold font at the given point size, used for Label1 at 12 points and Label4 at 9.75.
QFont LetraSansSerif(qreal puntos) {
    QFont letra(QStringLiteral("MS Sans Serif"));
    letra.setPointSizeF(puntos);
    letra.setBold(true);
    return letra;
}

}  // namespace

// CustomizeWindowHint with only the title and close hints leaves the window without minimize or
// maximize buttons.
Form1Instalar::Form1Instalar(ProgramaPelmora& p)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      p_(p) {
    setObjectName(QStringLiteral("Form1Instalar"));
    setWindowTitle(QStringLiteral("Pelmora Tolvek"));
    PorLetraOrixinal(this);
    setFixedSize(Pixels(7710), Pixels(4320));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    Label1 = CrearControl<QLabel>(
        this, "Label1", QStringLiteral("Para instalar a barra de ferramentas do Tolvek en Word:"),
        {240, 240, 7200, 375}, 0);
    Label1->setFont(LetraSansSerif(12));
    // Only elements 0 and 2 of Label2 are created; element 1 stays null because the array is
    // value-initialised, so any code reaching it must check.
    Label2[0] = CrearControl<QLabel>(
        this, "Label2(0)",
        QStringLiteral("1. Se a casa de verificación está marcada, a barra xa está instalada.\n"
                       "2. Se a casa non está marcada, márquea e prema ") +
            kAplicar,
        {240, 780, 7200, 600}, 1);
    Label2[2] = CrearControl<QLabel>(
        this, "Label2(2)",
        QStringLiteral("2. Se desexa desinstalar a barra, desmarque a casa e prema ") + kAplicar,
        {240, 1440, 7200, 375}, 2);
    // The check box has no text of its own; Label4, placed just to its right, serves as its
    // caption.
    Check1Procesadroes[0] =
        CrearControl<QCheckBox>(this, "Check1Procesadroes(0)", {}, {360, 2220, 255, 255}, 3);
    Label4 = CrearControl<QLabel>(
        this, "Label4",
        QStringLiteral("Instalar/Desinstalar a barra de ferramentas no Word 2003, 2007 ou 2010"),
        {720, 2100, 6720, 495}, 4);
    Label4->setFont(LetraSansSerif(9.75));
    Label4->setWordWrap(true);
    Bot1Procesadores = CrearControl<QPushButton>(
        this, "Bot1Procesadores", QStringLiteral("&Aplicar"), {3840, 3120, 1575, 495}, 5);
    Bot1Procesadores->setDefault(true);
    Bot1Procesadores->setToolTip(QStringLiteral("Crea/Elimina a barra de botóns"));
    Bot1Sair = CrearControl<QPushButton>(this, "Bot1Sair", QStringLiteral("&Saír"),
                                         {5640, 3120, 1575, 495}, 6);
    AxustarTitulos(this);
    OrdenarTabulacion(this);

    // With no primary screen the window keeps the position Qt gave it.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        move(pantalla->geometry().center() - rect().center());
    }
    connect(Bot1Procesadores, &QPushButton::clicked, this, &Form1Instalar::Bot1Procesadores_Click);
    connect(Bot1Sair, &QPushButton::clicked, this, &Form1Instalar::Bot1Sair_Click);
}

// Values 25, 35 and 40 are set inside Instalar, and 50 and 100 are set here whichever branch ran.
// As a result, the bar fills even when nothing was done or some Word calls failed.
void Form1Instalar::Bot1Procesadores_Click() {
    p_.Servizo.PorMousePointer(this, Punteiro::vbHourglass);
    auto progreso = std::make_unique<Form2>();
    progreso->show();
    progreso->ProgressBar1->setValue(5);

    const ModApi& api = p_.Api;
    // The splash disables the box when Word could not be started; then neither branch runs and
    // only the closing message shows.
    if (Check1Procesadroes[0]->isEnabled()) {
        const bool marcada = Check1Procesadroes[0]->isChecked();
        // The flags are 0 or -1, so they are tested as zero or non-zero. Checked with 0 leads to
        // Instalar, unchecked with -1 leads to Desinstalar, and checked with -1 or unchecked with
        // 0 does nothing.
        if (marcada && !api.BarraInstalada) {
            Instalar(progreso->ProgressBar1);
        } else if (api.BarraInstalada && !marcada) {
            Desinstalar();
        }
    }

    progreso->ProgressBar1->setValue(50);
    progreso->ProgressBar1->setValue(100);
    p_.Servizo.MsgBox(QStringLiteral("Acabou a configuración da Barra de Ferramentas"),
                      EstiloMsgBox::vbInformation, kTitulo);
    // The progress window is destroyed only after the message box is dismissed, and the hourglass
    // stays until then.
    progreso.reset();
    p_.Servizo.PorMousePointer(this, Punteiro::vbDefault);
}

// A call on the program's Word, skipped when it fails; a Word that was never
// created fails each call on its own, as a late-bound call on Nothing does.
void Form1Instalar::ConWord(SeguirTrasErro& erro,
                            const std::function<void(AplicacionWord&)>& accion) {
    // erro runs the lambda and keeps any failure's number instead of letting it escape, so the
    // caller's next ConWord still runs.
    erro([&] {
        if (!p_.Api.ObxWord) {
            throw ErroExecucion(ErroObxectoNonEstablecido);
        }
        accion(*p_.Api.ObxWord);
    });
}

void Form1Instalar::Instalar(QProgressBar* progreso) {
    ModApi& api = p_.Api;
    SeguirTrasErro erro;
    // All ReceitaBarra steps below share this erro, so each failing Word call inside EngadirBarra
    // and EngadirBoton is skipped on its own.
    const ReceitaBarra::Paso paso = ReceitaBarra::PasoSeguindo(erro);
    QString cartafol;
    QString nome;
    // Both the folder and the name are needed for the destination; if either read fails, its
    // string stays empty and the path is built from what was read.
    ConWord(erro, [&](AplicacionWord& w) { cartafol = w.DefaultFilePath(wdUserTemplatesPath); });
    ConWord(erro, [&](AplicacionWord& w) { nome = w.NormalTemplate(); });
    progreso->setValue(25);
    // The install folder keeps its trailing separator.
    ConWord(erro, [&](AplicacionWord& w) {
        // RutasInstalador[1] ends in a separator, so plain concatenation works: a folder
        // "C:\Tolvek\" gives the source "C:\Tolvek\Tolvek.dot".
        ReceitaBarra::CopiarMacros(w, api.RutasInstalador[1] + ReceitaBarra::NomeModelo,
                                   ReceitaBarra::ModeloNormal(cartafol, nome));
    });
    ConWord(erro, [&](AplicacionWord& w) { ReceitaBarra::EngadirBarra(w, paso); });
    // Set even if some calls above failed; those failures live only in erro, which is discarded on
    // return.
    api.BarraInstalada = Verdadeiro;
    progreso->setValue(35);
    // Instalar is reached only with the box checked, so this turns on BotonInstalado alone;
    // BotonInstalado is set after the first button, before the second is added.
    if (Check1Procesadroes[0]->isChecked() && !api.BotonInstalado) {
        ConWord(erro, [&](AplicacionWord& w) {
            ReceitaBarra::EngadirBoton(w, ReceitaBarra::Botons[0], paso);
        });
        api.BotonInstalado = Verdadeiro;
        ConWord(erro, [&](AplicacionWord& w) {
            ReceitaBarra::EngadirBoton(w, ReceitaBarra::Botons[1], paso);
        });
    }
    progreso->setValue(40);
}

// The bar is deleted, then the macro item is removed from the normal template. Both flags are
// cleared whether or not these calls succeeded.
void Form1Instalar::Desinstalar() {
    ModApi& api = p_.Api;
    SeguirTrasErro erro;
    QString cartafol;
    QString nome;
    ConWord(erro, [&](AplicacionWord& w) { cartafol = w.DefaultFilePath(wdUserTemplatesPath); });
    ConWord(erro, [&](AplicacionWord& w) { nome = w.NormalTemplate(); });
    ConWord(erro, [&](AplicacionWord& w) { ReceitaBarra::BorrarBarra(w); });
    ConWord(erro, [&](AplicacionWord& w) {
        ReceitaBarra::BorrarMacros(w, ReceitaBarra::ModeloNormal(cartafol, nome));
    });
    api.BarraInstalada = Falso;
    api.BotonInstalado = Falso;
}

// close() leads to closeEvent, so this button unloads the window just as the close box does.
void Form1Instalar::Bot1Sair_Click() {
    close();
}

void Form1Instalar::closeEvent(QCloseEvent* evento) {
    Form1Instalar_Unload();
    QDialog::closeEvent(evento);
}

void Form1Instalar::reject() {
    close();
}

// descargado_ makes this run once, so repeated close events neither quit Word twice nor call End
// twice.
void Form1Instalar::Form1Instalar_Unload() {
    if (descargado_) {
        return;
    }
    descargado_ = true;
    ModApi& api = p_.Api;
    // When the splash could not create Word there is nothing to quit; otherwise Word is asked to
    // quit, prompting for unsaved changes.
    if (!api.WordNonCreado) {
        SeguirTrasErro erro;
        ConWord(erro, [](AplicacionWord& w) { w.Quit(wdPromptToSaveChanges); });
    }
    // Releases ModApi's hold on Word before the program is ended.
    api.ObxWord.reset();
    p_.End();
}
