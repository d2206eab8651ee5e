/*
 * The progress window: a tool window with a title bar but no close box, a fixed size, a 0–100 bar
 * without text and a label above it. The constructor centres it through Form2_Load.
 * Bot1Procesadores_Click creates it, raises the bar and destroys it.
 */
#include "installers/Form2.h"

#include "platform/Formas.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

Form2::Form2() : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Actualizando ..."));
    PorLetraOrixinal(this);
    setFixedSize(Pixels(4080), Pixels(1320));
    ProgressBar1 = CrearControl<QProgressBar>(this, "ProgressBar1", {}, {240, 600, 3600, 375}, 0);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    Label1 = CrearControl<QLabel>(this, "Label1",
                                  QStringLiteral("Actualizando Barras de Ferramentas ..."),
                                  {240, 180, 3600, 300}, 1);
    Form2_Load();
}

void Form2::Form2_Load() {
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    if (!pantalla) {
        return;
    }
    const QRect area = pantalla->geometry();
    // Integer halves of the spare space: a 1920-wide screen at left 0 and a 300-wide window give x
    // = 810.
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}
