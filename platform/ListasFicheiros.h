#pragma once
// The form toolkit's drive, folder and file list boxes, over the drive table
// of Unidades. Their paths are Windows paths; the host paths stay inside.
//
// | original                       | here                                           |
// |--------------------------------|------------------------------------------------|
// | DriveListBox .List(i)          | ListaUnidades::List(i): "c: [NAME]"            |
// | DirListBox .Path = p           | ListaCartafoles::PorPath(p): raises 68 or 76,  |
// |                                | then lists p's subfolders and raises Change    |
// | DirListBox .Path               | Path(): "C:\" for a drive, "C:\a\b" otherwise  |
// | DirListBox .List(i), ListCount | a subfolder's full path ("C:\a\b\sub"), count  |
// | FileListBox .Pattern           | Pattern / PorPattern ("*.lqd"), without case   |
// | FileListBox .Path = p, .Path   | as the folder list; lists the matching files   |
// | FileListBox .FileName          | the current item's name, empty for none        |
//
// Both lists go in name order without case, and leave out hidden entries (names
// starting with ".") and names holding "\".

#include "platform/Unidades.h"

#include <QComboBox>
#include <QListWidget>
#include <QString>

// A Windows path in the lists' own form: the drive letter in upper case, "\"
// after a drive and no "\" at the end of a folder.
QString NormalizarRutaWindows(const QString& ruta);

class ListaUnidades : public QComboBox {
  public:
    ListaUnidades(const Unidades& unidades, QWidget* pai);
    int ListCount() const { return count(); }
    QString List(int i) const { return itemText(i); }
};

class ListaCartafoles : public QListWidget {
    Q_OBJECT
  public:
    ListaCartafoles(const Unidades& unidades, QWidget* pai);
    const QString& Path() const { return path_; }
    void PorPath(const QString& ruta);
    int ListCount() const { return count(); }
    QString List(int i) const;

  signals:
    void Change();

  private:
    const Unidades& unidades_;
    QString path_;
};

class ListaFicheiros : public QListWidget {
  public:
    ListaFicheiros(const Unidades& unidades, QWidget* pai);
    const QString& Pattern() const { return pattern_; }
    void PorPattern(const QString& pattern);
    const QString& Path() const { return path_; }
    void PorPath(const QString& ruta);
    QString FileName() const;
    int ListCount() const { return count(); }

  private:
    void Ler(const QString& ruta);

    const Unidades& unidades_;
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};
