#pragma once
// Stand-in for the Windows registry over the host folder's rexistro.reg, a text
// file in regedit's export format. Key and value names compare without case.
//
// | Windows call       | here                                                          |
// |--------------------|---------------------------------------------------------------|
// | RegOpenKeyExA      | 0 and a handle when the key exists under one of the seven     |
// |                    | predefined roots; 2 when it does not (also with no file);     |
// |                    | 5 for KEY_ALL_ACCESS when the file is not writable by the     |
// |                    | user (owner bits when the user owns it); 6 for another root   |
// | RegQueryValueExA   | type and bytes of the value; REG_SZ as Windows-1252 with its  |
// |                    | terminating zero; 234 and the size needed when the buffer is  |
// |                    | too small; 2 for a missing value; 6 for an unknown handle     |
// | RegCloseKey        | 0, or 6 for an unknown handle                                 |
//
// File format read and written:
//   Windows Registry Editor Version 5.00
//   [HKEY_LOCAL_MACHINE\Software\...]      a key (its parents exist with it)
//   @="C:\\P\\Tolvek.exe"                   the default value, \\ and \" escapes
//   "Nome"="texto"                          a REG_SZ value
//   "Numero"=dword:0000000a                 a REG_DWORD value
//   "Datos"=hex:01,02                       a REG_BINARY value
// A line that cannot be parsed (or a value before any key) counts as absent;
// a missing or empty file is an empty registry.
//
// Handles live in the Rexistro object; a value is read from the file as it
// stood when its key was opened.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <map>

namespace RexistroWindows {

constexpr int32_t HKEY_CLASSES_ROOT = static_cast<int32_t>(0x80000000u);
constexpr int32_t HKEY_CURRENT_USER = static_cast<int32_t>(0x80000001u);
constexpr int32_t HKEY_LOCAL_MACHINE = static_cast<int32_t>(0x80000002u);
constexpr int32_t HKEY_USERS = static_cast<int32_t>(0x80000003u);
constexpr int32_t HKEY_PERFORMANCE_DATA = static_cast<int32_t>(0x80000004u);
constexpr int32_t HKEY_CURRENT_CONFIG = static_cast<int32_t>(0x80000005u);
constexpr int32_t HKEY_DYN_DATA = static_cast<int32_t>(0x80000006u);

constexpr uint32_t KEY_READ = 0x20019;
constexpr uint32_t KEY_ALL_ACCESS = 0xF003F;

constexpr uint32_t REG_SZ = 1;
constexpr uint32_t REG_BINARY = 3;
constexpr uint32_t REG_DWORD = 4;

constexpr long ERROR_SUCCESS = 0;
constexpr long ERROR_FILE_NOT_FOUND = 2;
constexpr long ERROR_ACCESS_DENIED = 5;
constexpr long ERROR_INVALID_HANDLE = 6;
constexpr long ERROR_MORE_DATA = 234;

// The name of a predefined root ("HKEY_LOCAL_MACHINE"), empty for any other number.
QString NomeRaiz(int32_t hKey);

}  // namespace RexistroWindows

struct ValorRexistro {
    QString Nome;  // empty for the default value
    uint32_t Tipo = RexistroWindows::REG_SZ;
    QByteArray Datos;  // as RegQueryValueExA returns them
};

struct ChaveRexistro {
    QString Ruta;  // "HKEY_LOCAL_MACHINE\Software\..."
    QList<ValorRexistro> Valores;

    const ValorRexistro* Buscar(const QString& nome) const;
};

// The contents of rexistro.reg: read it, change it, write it back.
class FicheiroRexistro {
  public:
    static FicheiroRexistro Ler(const QString& ruta);

    // Creates the key when absent and sets one of its values.
    void PorCadea(const QString& chave, const QString& nome, const QString& valor);
    void PorDword(const QString& chave, const QString& nome, uint32_t valor);
    void PorValor(const QString& chave, ValorRexistro valor);

    // Writes the whole file anew; false when it cannot be written.
    bool Gardar(const QString& ruta) const;

    const ChaveRexistro* BuscarChave(const QString& ruta) const;
    // True when the key, or a key below it, is in the file.
    bool ExisteChave(const QString& ruta) const;

  private:
    QList<ChaveRexistro> chaves_;
};

class Rexistro {
  public:
    explicit Rexistro(QString ruta);

    long RegOpenKeyExA(int32_t hKey, const QString& subClave, uint32_t opcions, uint32_t acceso,
                       int32_t* resultado);
    // datos may be null to ask for the type and size only.
    long RegQueryValueExA(int32_t hKey, const QString& nomeValor, uint32_t* tipo, char* datos,
                          uint32_t* tamano);
    long RegCloseKey(int32_t hKey);

  private:
    QString ruta_;
    std::map<int32_t, ChaveRexistro> abertas_;
    int32_t seguinte_ = 1;
};
