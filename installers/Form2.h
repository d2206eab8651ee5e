#pragma once
// Pelmora's progress window, shown while "Aplicar" works.

#include <QDialog>

class QLabel;
class QProgressBar;

class Form2 : public QDialog {
    Q_OBJECT
  public:
    Form2();

    QProgressBar* ProgressBar1;
    QLabel* Label1;

    // Centres the window on the screen.
    void Form2_Load();
};
