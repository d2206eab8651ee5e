// What Qt itself draws on our forms speaks Galician too: the text boxes' and
// the lists' scroll bars' right-click menus and the message boxes' one button.
#include "ProgramaProba.h"
#include "checking/Form1.h"
#include "checking/Form3Diccionarios.h"
#include "checking/Form4Opcions.h"
#include "platform/Servizos.h"
#include "platform/TraducionQt.h"

#include <gtest/gtest.h>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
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

// The entries of the menu that a right click in the middle of the bar opens,
// read while it is open and then closed unchosen.
QStringList EntradasDaBarra(QScrollBar& barra) {
    QStringList entradas;
    QObject vixia;  // takes the timer away if no menu opens
    QTimer::singleShot(0, &vixia, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        for (const QAction* accion : menu->actions()) {
            if (!accion->isSeparator()) {
                entradas << accion->text();
            }
        }
        menu->close();
    });
    const QPoint medio = barra.rect().center();
    QContextMenuEvent clic(QContextMenuEvent::Mouse, medio, barra.mapToGlobal(medio));
    QCoreApplication::sendEvent(&barra, &clic);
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

TEST(GalegoNaPantalla, OMenuDasBarrasDasListas) {
    const std::unique_ptr<TraducionQt> traducion(InstalarTraducionQt(*qApp));
    ProgramaProba proba(false);
    Form1 form1(proba.P, *proba.Escritorio_);
    Form4Opcions form4(proba.P);
    Form3Diccionarios form3(proba.P, form4);
    const QStringList vertical = {"Desprazar ata aquí", "Arriba",        "Abaixo",
                                  "Páxina arriba",      "Páxina abaixo", "Desprazar arriba",
                                  "Desprazar abaixo"};
    const QStringList horizontal = {
        "Desprazar ata aquí", "Bordo esquerdo",       "Bordo dereito",      "Páxina á esquerda",
        "Páxina á dereita",   "Desprazar á esquerda", "Desprazar á dereita"};
    const struct {
        const QWidget& Forma;
        const char* Lista;
    } casos[] = {
        {form1, "List1"},        {form4, "List4DicPersoal"}, {form4, "L1Diccionarios"},
        {form3, "tvwDirectory"}, {form3, "filFiles"},
    };
    for (const auto& caso : casos) {
        auto* lista = caso.Forma.findChild<QAbstractScrollArea*>(caso.Lista);
        ASSERT_NE(lista, nullptr) << caso.Lista;
        EXPECT_EQ(EntradasDaBarra(*lista->verticalScrollBar()), vertical) << caso.Lista;
        EXPECT_EQ(EntradasDaBarra(*lista->horizontalScrollBar()), horizontal) << caso.Lista;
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
