#pragma once
// The host folder: what Windows keeps machine-wide lives under one folder,
// named by TOLVEK_SISTEMA (default: $XDG_DATA_HOME/tolvek/sistema, that is
// ~/.local/share/tolvek/sistema). Every test makes its own.
//
// | Windows                              | in the host folder                    |
// |--------------------------------------|---------------------------------------|
// | the registry                         | rexistro.reg                          |
// | the Windows folder                   | windows/                              |
// | the system folder, speller library   | windows/system32/libortcli.so         |
// | Word installed                       | word/                                 |
// | Word's user templates                | word/modelos/ (Normal.dot)            |

#include <QString>

namespace Sistema {

QString Cartafol();
QString RutaRexistro();
QString CartafolWindows();
QString CartafolSystem32();
QString RutaLibortcli();
QString CartafolWord();
QString CartafolModelos();

}  // namespace Sistema

// Joins a folder and a name as the original joined them with "\".
QString UnirRuta(const QString& cartafol, const QString& nome);
