// What Qt itself draws on our forms speaks Galician too: the text boxes'
// right-click menu and the message boxes' one button.
#include "ProgramaProba.h"
#include "checking/Form1.h"
#include "checking/Form4Opcions.h"
#include "platform/Servizos.h"
#include "platform/TraducionQt.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>

namespace {

// The menu's entries, without their shortcuts.
QStringList Entradas(QLineEdit& caixa) {
    std::unique_ptr<QMenu> menu(caixa.createStandardContextMenu());
    QStringList entradas;
    for (const QAction* accion : menu->actions()) {
        if (!accion->isSeparator()) {
            entradas << accion->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    return entradas;
}

TEST(GalegoNaPantalla, OMenuDasCaixasDeTexto) {
    const std::unique_ptr<TraducionQt> traducion(InstalarTraducionQt(*qApp));
    ProgramaProba proba(false);
    Form1 form1(proba.P, *proba.Escritorio_);
    Form4Opcions form4(proba.P);
    const QStringList editable = {"&Desfacer", "&Refacer", "Cor&tar",         "&Copiar",
                                  "&Pegar",    "Eliminar", "Seleccionar todo"};
    const struct {
        const QWidget& Forma;
        const char* Caixa;
        bool SoLectura;
        QStringList Entradas;
    } casos[] = {
        {form1, "Text1PActual", false, editable},
        {form1, "Text1Cambiar", false, editable},
        {form4, "Text4Engadir", false, editable},
        // A read-only box offers what it can.
        {form1, "Text1Cambiar", true, {"&Copiar", "Seleccionar todo"}},
    };
    for (const auto& caso : casos) {
        auto* caixa = caso.Forma.findChild<QLineEdit*>(caso.Caixa);
        ASSERT_NE(caixa, nullptr) << caso.Caixa;
        const bool soLectura = caixa->isReadOnly();
        caixa->setReadOnly(caso.SoLectura);
        EXPECT_EQ(Entradas(*caixa), caso.Entradas) << caso.Caixa;
        caixa->setReadOnly(soLectura);
    }
}

TEST(GalegoNaPantalla, OBotonDasCaixasDeMensaxe) {
    for (const int estilo :
         {EstiloMsgBox::vbOKOnly, EstiloMsgBox::vbCritical, EstiloMsgBox::vbInformation}) {
        QStringList botons;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* caixa = qobject_cast<QMessageBox*>(w);
                if (caixa && caixa->isVisible()) {
                    for (const QAbstractButton* b : caixa->buttons()) {
                        botons << b->text();
                    }
                    caixa->accept();
                }
            }
        });
        ServizosQt servizos;
        EXPECT_EQ(servizos.MsgBox("Unha mensaxe", estilo, "Tolvek"), vbOK);
        EXPECT_EQ(botons, QStringList{"Aceptar"}) << estilo;
    }
}

}  // namespace
