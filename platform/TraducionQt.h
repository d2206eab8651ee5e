#pragma once
// Qt draws a few texts of its own on our forms: the right-click menus of the
// text boxes and of the lists' scroll bars. Debian's Qt 6 translations hold no
// current Galician catalogue of Qt's base widgets (only an old one, without the
// multi-line text menu), so those texts are given here. The message boxes' one
// button is named by Servizos.

#include <QTranslator>

class QCoreApplication;

class TraducionQt : public QTranslator {
  public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* texto, const char* desambiguacion,
                      int n) const override;
};

// Installs a TraducionQt that the application owns; returns it so that a test
// can take it away again by deleting it.
TraducionQt* InstalarTraducionQt(QCoreApplication& aplicacion);
