#pragma once
// The checker's program-wide state: one object owned by the program and handed
// by reference to the modules that read or write it. Integers and Booleans keep
// their original widths (16-bit Booleans hold 0 and -1).

#include "estado/EstadoModRegras.h"
#include "estado/EstadoModTratVerbos.h"
#include "estado/EstadoXeradores.h"
#include "platform/Maiusculas.h"
#include "platform/Ortcli.h"
#include "platform/Unidades.h"
#include "platform/dao/Dao.h"
#include "platform/procesador/ObxProcesador.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Servizos;

constexpr int16_t Verdadeiro = -1;
constexpr int16_t Falso = 0;

constexpr int16_t NivelSuxestionsSimples = 0;
constexpr int16_t NivelSuxestionsComplexas = 1;
constexpr int16_t NivelSuxestionsNingunha = 2;

constexpr int16_t ModoComezoDocumento = 0;
constexpr int16_t ModoComezoCursor = 1;

constexpr uint8_t AmbitoCorreccionDocumento = 1;
constexpr uint8_t AmbitoCorreccionSeleccion = 2;

inline const QString TipoProcesadorWordPerfect = QStringLiteral("0");
inline const QString TipoProcesadorWord97 = QStringLiteral("1");
inline const QString TipoProcesadorWord95 = QStringLiteral("2");

// Markers of the text under check.
inline const QString MarcaFinAnaco = QString(QChar(5));
inline const QString MarcaFinTexto = QString(QChar(5)) + QChar(7);
inline const QString MarcaNumero = QStringLiteral("*+*+*");

// States of an external dictionary record.
constexpr uint8_t EstadoDicInactivo = 0;
constexpr uint8_t EstadoDicActivo = 1;
constexpr uint8_t EstadoDicLibre = 2;

// One external dictionary: its fixed-length fields hold exactly their length.
struct DicExterno {
    static constexpr int LonxitudeRuta = 255;
    static constexpr int LonxitudeNome = 50;

    uint8_t Estado = EstadoDicInactivo;
    QString Ruta = QString(LonxitudeRuta, QLatin1Char(' '));
    QString Nome = QString(LonxitudeNome, QLatin1Char(' '));
};

// Stores a text in a fixed-length field: left-aligned, blank-filled, cut.
QString TextoFixo(const QString& texto, int lonxitude);

// Module state of the WordPerfect copy of the tokenizer.
struct EstadoModWp8 {
    int16_t BuscaPalabraCompleta = 0;
    std::array<int32_t, 2> PosicionsCorte{};  // 0: end marker, 1: line break
};

struct Programa {
    // Suggestions and checking.
    int16_t NivelSuxestions = NivelSuxestionsComplexas;
    // True from a start until the check's first find (Word 95 and Word 97).
    int16_t PrimeiraBusca = Falso;
    int16_t ModoComezo = ModoComezoDocumento;
    uint8_t AmbitoCorreccion = 0;
    int16_t CorreccionIniciada = Falso;

    // External dictionaries: element 0 is unused so that record k is element k.
    std::vector<DicExterno> DicExternos = std::vector<DicExterno>(1);
    uint8_t NumDicExternos = 0;
    int16_t NumDicExternosActivos = 0;

    // Folders.
    std::array<QString, 3> Rutas;  // only Rutas[1], the data folder, is used
    QString RutaPrograma;          // the install folder, without a trailing separator

    QString TipoProcesador;
    ::ObxProcesador ObxProcesador;  // the attached word processor, for the whole run

    // The text under check.
    QString TextoRestante;
    QString AnacoTexto;
    int32_t LonxitudeRestante = 0;
    int16_t FinTexto = Falso;

    // The common suggestion list of the current rejected word.
    QStringList Suxestions = QStringList{QString()};
    int16_t NumSuxestions = 0;
    int16_t UltimaSuxestionMarcada = -1;
    QString UltimoCastelanismo;

    // The open external dictionaries, parallel to DicExternos.
    std::vector<std::unique_ptr<dao::Database>> BasesDicExternos =
        std::vector<std::unique_ptr<dao::Database>>(1);
    std::vector<std::unique_ptr<dao::Recordset>> TaboasDicExternos =
        std::vector<std::unique_ptr<dao::Recordset>>(1);

    // The lexical database, open for the whole run. The recordsets are declared
    // after the database so that they close first.
    QString Contrasinal;  // the database password setting; never shown
    std::unique_ptr<dao::Database> BaseLexica;
    std::unique_ptr<dao::Recordset> TaboaPrincipal;
    std::unique_ptr<dao::Recordset> TaboaSecundaria;
    std::unique_ptr<dao::Recordset> TaboaVerbos;
    std::unique_ptr<dao::Recordset> TaboaDubidasVerbos;
    std::unique_ptr<dao::Recordset> TaboaDesinencias;
    std::unique_ptr<dao::Recordset> TaboaVerbosAcentuados;
    std::unique_ptr<dao::Recordset> TaboaDubidas;
    std::unique_ptr<dao::Recordset> TaboaNonSuxerir;
    dao::QueryDef* ConsultaAproximacion = nullptr;
    dao::QueryDef* ConsultaExcepcionsRaices = nullptr;
    dao::QueryDef* ConsultaExcepcionsDesinencias = nullptr;
    dao::QueryDef* ConsultaDubidasDesinencias = nullptr;
    dao::QueryDef* ConsultaDubidasRaices = nullptr;
    dao::QueryDef* ConsultaDubidasDesiraices = nullptr;

    // The speller library, bound at its first call.
    Ortcli Corrector;
    // The capitals of the word stopped on when "Cambiar sempre" gave the
    // speller each change pair, by the pair's lower-case word: for the run, as
    // the pairs.
    QHash<QString, PatronMaiusculas> MaiusculasParadaCambios;

    // The machine's drives as the dictionary chooser lists them.
    ::Unidades Unidades;

    // Message boxes, beep, pointer, menus and clipboard.
    Servizos* Servizo = nullptr;

    // Module state.
    EstadoModWp8 ModWp8;
    EstadoModPalabras ModPalabras;
    EstadoModHeuristicas ModHeuristicas;
    EstadoModRegras ModRegras;
    EstadoModTratVerbos ModTratVerbos;
};

// Empties the text under check: the end of every check.
void BaleirarTexto(Programa& p);

// The connect string of the lexical database and the external dictionaries.
QString CadeaConexion(const Programa& p);
