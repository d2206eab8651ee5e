#pragma once
// The verb module: decides whether a word is a Galician verb form (a root and an
// ending from the verb tables, which agree), also with an enclitic pronoun written
// with or without a hyphen, and offers corrected forms from the doubt tables.
//
// Its state (the ending and verb cells, the analyses) lives in
// Programa::ModTratVerbos. The lookups seek the table recordsets that the
// start-up opened; the segmentation and the check run the stored queries.

#include "estado/EstadoModTratVerbos.h"

#include <QString>
#include <cstdint>

struct Programa;

// --- Text helpers ------------------------------------------------------------

// Every acute-accented lower-case vowel in s becomes its plain vowel, in place.
void QuitarAcentos(QString& s);

// True when s holds "á", "é", "í", "ó" or "ú". Capitals and other marks do not count.
bool TenVogalAcentuada(const QString& s);

// The same answer, scanning from the last character.
bool TenVogalAcentuadaDesdeFinal(const QString& palabra);

// True when some character of a occurs in b: whether two code sets intersect.
bool TenLetraComun(const QString& a, const QString& b);

// The ending without its final atonic pronouns ("me", "te", "se", "nos", "vos",
// tested once each in this order).
QString QuitarPronomeAton(const QString& palabra);

// The word with a final "lo", "la", "los" or "las" written after a hyphen.
QString EngadirGuionPronome(const QString& palabra);

// --- One-row lookups in the verb tables ----------------------------------------
// Each is one equality seek; a missing row is no failure. A database failure or
// a found value that cannot be converted raises ErroExecucion.

// The answer of BuscarDubidaVerbo when there is no valid form.
inline const QString NonAtopado = QStringLiteral("False");

// Seeks the ending in capitals; when found, fills the seven ending cells.
bool LerDesinencia(Programa& p, const QString& desinencia);
bool BuscarRaiz(Programa& p, const QString& raiz);
bool BuscarRaizAcentuada(Programa& p, const QString& raiz);
bool BuscarDesinencia(Programa& p, const QString& desinencia);

// The valid form of a known wrong root (tipo 0) or ending (tipo 1): its accented
// valid root when acentuada is not 0, else its valid root; NonAtopado when the
// key's first row is of the other kind or has no accented form.
QString BuscarDubidaVerbo(Programa& p, const QString& clave, int16_t acentuada, int16_t tipo);

// Fields of a root's row, as text: 0 "categoria", 1 "modelo", 2 "CONXUGACIoN",
// 3 "clase"; "" for another number or a root the table lacks.
enum CampoVerbo : int16_t {
    CampoVerboCategoria = 0,
    CampoVerboModelo = 1,
    CampoVerboConxugacion = 2,
    CampoVerboClase = 3,
};
QString LerCampoVerbo(Programa& p, int16_t campo, const QString& raiz);

// --- Root and ending segmentation ----------------------------------------------

// A word of the document (corrected readings from the doubt tables at the
// complex suggestion level), or a generated candidate (plain readings only).
constexpr uint8_t ModoPalabraDocumento = 0;
constexpr uint8_t ModoCandidata = 1;

// Replaces Analises and NumAnalises with every root + ending reading of the word,
// the one-character ending first.
void AnalizarFormaVerbal(Programa& p, const QString& palabra, uint8_t modo);

// True when an element of Analises, the closing empty one included, has exactly
// this root and this ending.
bool ExisteEnAnalises(const EstadoModTratVerbos& v, const QString& raiz, const QString& desinencia);

// --- Verb agreement table ---------------------------------------------------------

enum ConcordanciaVerbal : int16_t {
    ConcordanciaVerbalCorrecta = 0,     // root and ending agree, written accent included
    ConcordanciaVerbalAcento = 1,       // they agree, but the root's written accent is wrong
    ConcordanciaVerbalTipo = 5,         // no common class, or a verb type the verb lacks
    ConcordanciaVerbalConxugacion = 7,  // no common conjugation
};

// The attributes of one analysis, in the order the check passes them.
struct EntradasConcordancia {
    Variante ClaseVerbo = QString();
    QString ClaseDesinencia = {};
    Variante ConxugacionDesinencia = QString();
    Variante ConxugacionVerbo = QString();
    Variante Pronome = QString();
    Variante Persoa = QString();
    int16_t Tempo = 0;
    int16_t Modelo = 0;
    QString Categoria = {};
    bool RaizAcentuada = false;
    bool DesinenciaAcentuada = false;
    QString Desinencia = {};
};

// Whether root and ending agree. Besides its inputs it reads EncliticoConGuion
// and DesinenciaTipoVerbo of the module state.
ConcordanciaVerbal ComprobarConcordanciaVerbal(const EstadoModTratVerbos& v,
                                               const EntradasConcordancia& e);

// --- Verb-form check ---------------------------------------------------------------

// The word as the analysis reads it: a hyphenated enclitic "lo", "la", "los" or
// "las" after a vowel sets EncliticoConGuion and is joined to the word
// ("canta-lo" is read "cantalo"; "...eno-lo", "...evo-lo", "...elle-lo" are
// read "...enos", "...evos", "...elles").
QString NormalizarEncliticos(EstadoModTratVerbos& v, const QString& palabra);

// The verdict's last test, given the document word in lower case: true when it is
// a valid verb form. Appends corrections (marked) and near forms (not marked) to
// the suggestion list. A run-time failure shows "Produciuse un erro no Sistema"
// and ends the program.
bool ComprobarFormaVerbal(Programa& p, const QString& palabra);

// The same test for a generated suggestion; never touches the suggestion list.
bool ComprobarFormaVerbalCandidata(Programa& p, const QString& candidato);

// Erases Analises (NumAnalises keeps its value).
void LimparAnalises(Programa& p);
