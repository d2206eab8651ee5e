#pragma once
// Reading a Hunspell dictionary (UTF-8 ".aff" and ".dic") to derive the
// lexical database's rows: the word forms that an entry's affix rules make,
// and the replacement table's whole-word pairs.
//
// What is read of the ".aff", and what is not:
// | directive            | use                                                        |
// |----------------------|------------------------------------------------------------|
// | SET                  | must be UTF-8 (anything else is refused)                   |
// | FLAG                 | "num" (comma-separated numbers) or one character per flag  |
// | NEEDAFFIX            | an entry or affix carrying it is no word by itself         |
// | ONLYINCOMPOUND       | an entry carrying it is no word by itself                  |
// | PFX, SFX             | strip, append, continuation flags, condition, cross product|
// | REP                  | the pairs "^wrong$ right"                                  |
// | anything else        | ignored (compounding, suggestions, conversions)            |
//
// Forms are made as Hunspell expands a root: the root itself, each suffix,
// the suffixes of a suffix's continuation flags (two-level suffixes), each
// prefix, and each prefix on a suffixed form when both allow the cross
// product. A suffix applies when the word is longer than its strip, ends with
// the strip and matches its condition; a prefix likewise at the word's start.

#include <QString>
#include <QStringList>

#include <map>
#include <stdexcept>
#include <vector>

class ErroDiccionario : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct EntradaDiccionario {
    QString Palabra;
    std::vector<int> Marcas;
    QStringList Morfoloxia;  // the fields after the word, such as "po:verbo"
};

struct ParSubstitucion {
    QString Erronea;   // the wrong form as written, without "^" and "$"
    QString Correcta;  // the right form, "_" read as a blank
};

class DiccionarioHunspell {
  public:
    // base: the dictionary's path without ".aff"/".dic". Throws ErroDiccionario.
    explicit DiccionarioHunspell(const QString& base);

    const std::vector<EntradaDiccionario>& Entradas() const { return entradas_; }
    const std::vector<ParSubstitucion>& Substitucions() const { return substitucions_; }

    // Every form the entry's affix rules make, the root included when it is a
    // word by itself; in the order made, possibly with repeats.
    QStringList Formas(const EntradaDiccionario& entrada) const;
    // True when the entry is a word by itself (no NEEDAFFIX, no ONLYINCOMPOUND).
    bool EPalabra(const EntradaDiccionario& entrada) const;

  private:
    struct Posicion {
        bool Calquera = false;
        bool Negada = false;
        QString Caracteres;
        bool Admite(QChar c) const;
    };
    struct Afixo {
        QString Quitar;
        QString Engadir;
        std::vector<int> Continuacion;
        std::vector<Posicion> Condicion;
        bool Cruzado = false;
    };

    void LerAfixos(const QString& ruta);
    void LerEntradas(const QString& ruta);
    std::vector<int> LerMarcas(const QString& texto) const;
    static std::vector<Posicion> LerCondicion(const QString& texto);
    // The affixed form, or an empty text when the affix does not apply.
    static QString AplicarSufixo(const Afixo& a, const QString& palabra);
    static QString AplicarPrefixo(const Afixo& a, const QString& palabra);
    bool TenMarca(const std::vector<int>& marcas, int marca) const;

    bool marcasNumericas_ = false;
    int necesitaAfixo_ = -1;
    int soEnCompostos_ = -1;
    std::map<int, std::vector<Afixo>> sufixos_;
    std::map<int, std::vector<Afixo>> prefixos_;
    std::vector<EntradaDiccionario> entradas_;
    std::vector<ParSubstitucion> substitucions_;
};
