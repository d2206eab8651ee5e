#pragma once
// The strings of the accent-twin check (VerificarXemelgos.h), made from the
// verb rows of the built database: a root row with every ending with clitics
// that its codes pair with (a conjugation code and a class code in common; the
// verb type is the verb check's to judge). The current endings go with the
// plain root and with the accented one, the older spelling's endings (verb type
// "g") with the plain root, written without their hyphen.
//
// Every verb makes some 24 million strings: each is kept as the pair of its
// root and ending, not as text.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <vector>

struct Programa;

// What kind of ending a string has: the verb type of its ending row.
enum class TipoClitico : uint8_t {
    ObxectoDirecto,  // "t": a direct-object clitic (o, a, lo, llo, mos ...)
    Outro,           // any other clitic
    EscritaAntiga,   // "g": the older spelling, here without its hyphen
};

struct CadeasXemelgos {
    struct Raiz {
        QString Texto;
        QChar Conxugacion;  // null for a string that no row makes (Engadir)
        bool Acentuada = false;
    };
    struct Desinencia {
        QString Texto;
        TipoClitico Tipo = TipoClitico::Outro;
        uint8_t Tempo = 0;  // "tempo verbal"
    };
    struct Cadea {
        uint32_t Raiz;
        uint32_t Desinencia;
    };

    std::vector<Raiz> Raices;  // the plain and the accented root of each row
    std::vector<Desinencia> Desinencias;
    std::vector<Cadea> Cadeas;

    QString Forma(Cadea c) const { return Raices[c.Raiz].Texto + Desinencias[c.Desinencia].Texto; }
    // Whether a string of Cadeas, up to fin (sorted as CadeasDasRaices leaves
    // them), is forma.
    bool Contén(const QString& forma, std::size_t fin) const;
    // Adds a string that no row makes, of the kind tipo, as a root of its own.
    void Engadir(const QString& forma, TipoClitico tipo);
};

// Every string of every root for which quere(the root's conjugation, string)
// holds; each string once, sorted.
CadeasXemelgos CadeasDasRaices(Programa& p,
                               const std::function<bool(QChar, const QString&)>& quere);
