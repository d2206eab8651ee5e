#pragma once
// The machine's drives, as the forms list and name them. The forms keep
// Windows keys and paths ("C:\", "C:\datos\"); only this module turns them
// into host paths.
//
// | Windows                     | here                                                |
// |-----------------------------|-----------------------------------------------------|
// | C:\                         | the root file system "/"                            |
// | D:\, E:\, ... Z:\           | the other mounted volumes that a block device       |
// |                             | backs, in the order of their mount points           |
// | A:\, B:\ (floppy drives)    | none on the machine (a table of one's own may have  |
// |                             | them)                                               |
// | a drive list entry          | "c: [NAME]": the letter in lower case, then the     |
// |                             | volume's name, or its mount point when it has none  |
// | C:\a\b\ (or C:\a\b)         | ROOT/a/b; drive letters compare without case        |
// | a drive with no medium      | 68 (device unavailable): an unknown letter, or a    |
// |                             | volume whose folder is gone                         |
// | a path that is not found    | 76: not a drive path, a "." or ".." part, a part    |
// |                             | holding "/", or a folder that is not there          |
//
// A host name holding "\" cannot be written in a Windows path: the folder and
// file lists leave such entries out.
//
// The table is read from the machine at its first use; PorTaboa replaces it
// (tests point "C:\" at a fixture folder of their own).

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct Unidade {
    QChar Letra;   // upper case
    QString Raiz;  // host folder
    QString Nome;  // shown in the drive list; empty: the host folder
};

class Unidades {
  public:
    const std::vector<Unidade>& Lista() const;
    void PorTaboa(std::vector<Unidade> taboa);

    // The drive list's entries, in letter order.
    QStringList Entradas() const;
    // The host path of a Windows path; raises 68 or 76 (table above).
    QString RutaHost(const QString& rutaWindows) const;
    // The host path of an existing folder; raises 68 or 76 when it is not one.
    QString CartafolHost(const QString& rutaWindows) const;

  private:
    mutable std::optional<std::vector<Unidade>> taboa_;
};

constexpr int ErroDispositivoNonDisponible = 68;
constexpr int ErroRutaNonAtopada = 76;
