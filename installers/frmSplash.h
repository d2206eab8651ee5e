#pragma once
// Pelmora's start-up window: while it shows, the program finds its install
// folder, makes sure Word is not open, starts its own invisible Word and reads
// whether the toolbar and its first button are there.

#include <QDialog>

class ProgramaPelmora;
class QLabel;

class frmSplash : public QDialog {
    Q_OBJECT
  public:
    explicit frmSplash(ProgramaPelmora& p);

    QLabel* Picture1;
    QLabel* Label1;
    QLabel* LabelMensaxe;

    // Runs when the splash first shows (the program calls it right after
    // showing it); false when the program ended in it.
    bool frmSplash_Activate();

    // Unload: hidden now, destroyed once control returns to the event loop, as
    // the handler that unloads it is still running.
    void Descargar();

  private:
    // The splash goes and the message is shown; then the program ends. The
    // splash is destroyed by then: the handler returns at once.
    bool Rematar(const QString& mensaxe);
    void DetectarBarra();
    // A window of class "OpusApp" exists: Word is running.
    bool ProcesadorAberto();

    ProgramaPelmora& p_;
};
