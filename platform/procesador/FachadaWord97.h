#pragma once
// "word.application": the Word 97 and later object model over the running word
// processor's document, with the objects and names the checker uses.
//
// | call (as logged)                       | text                | selection | clipboard     |
// |----------------------------------------|---------------------|---------------------------------------------|---------------|
// | selection.Type                         |                     | read: wdSelectionIP (1) nothing
// selected,   |               | |                                        |                     |
// wdSelectionNormal (2) some text selected    |               | | selection.Copy | | | the
// selection | | selection.HomeKey Unit:=6              |                     | insertion point at
// the start of the document|               | | selection.MoveEnd Unit:=6              | | its end
// moves to the end of the document    |               | | selection.Collapse Direction:=1        |
// | insertion point at its start                |               | | selection.Range.Text = r | the
// selection's text| covers r                                    |               | | | becomes r |
// |               | | selection.find.ClearFormatting         | (a plain text has no formatting to
// look for)                      |               | | selection.find.Text = w, .Forward = b, |
// settings of the find, kept for the run; at the start Text "",     |               | | .wrap = n,
// .MatchCase = b,             | Forward True, wrap 0, MatchCase False, MatchWholeWord False       |
// | | .MatchWholeWord = b                    | |               | | selection.find.Replacement. |
// the replacement text, kept for the run; ClearFormatting as above  |               | |
// ClearFormatting, .Replacement.Text = s | |               | | selection.find.Execute findtext:=w,
// | with Replace:=1 the     | the text found (or its replacement);      |               | |
// MatchWholeWord:=b, wrap:=n,            | text found becomes the  | unchanged when nothing is
// found           |               | | Replace:=n, Format:=b                  | replacement text |
// |               | | ActiveDocument.Range.Copy              |                     | | the whole
// text|
//
// Execute: the arguments given set the find's settings first, as in Word, then the
// find looks for Text from the selection, the way a user's "find next" does:
// forwards, the first occurrence that starts at or after the selection's start and
// is not the selection itself, so a word already found is passed over and the next
// occurrence is found; backwards (Forward False), the last that ends at or before
// the selection's end. MatchWholeWord finds no occurrence inside a longer word
// (EsCaracterPalabra: letters, digits and marks; punctuation, apostrophes and
// hyphens end a word). wrap 1 (wdFindContinue), when nothing is found up to the end,
// looks once more from the start of the document. Format only asks to match
// formatting, which a plain text does not have. Execute answers whether it found.
//
// A Range (selection.Range, ActiveDocument.Range) holds the bounds it had when it
// was asked for; take it again after a change, as the checker does.

#include "platform/procesador/Documento.h"
#include "platform/procesador/FachadaProcesador.h"

#include <QString>
#include <optional>

enum WdSelectionType { wdSelectionIP = 1, wdSelectionNormal = 2 };
enum WdUnits { wdStory = 6 };
enum WdCollapseDirection { wdCollapseStart = 1 };
enum WdFindWrap { wdFindStop = 0, wdFindContinue = 1 };
enum WdReplace { wdReplaceNone = 0, wdReplaceOne = 1 };

// The named arguments of Find.Execute that the checker passes; omitted ones keep
// the find's settings:  .Execute({.findtext = w, .MatchWholeWord = true, .wrap = wdFindContinue})
struct ArgumentosExecute {
    std::optional<QString> findtext = {};
    std::optional<bool> MatchWholeWord = {};
    std::optional<WdFindWrap> wrap = {};
    std::optional<WdReplace> Replace = {};
    std::optional<bool> Format = {};
};

class FachadaWord97;

class ReplacementWord97 {
  public:
    void ClearFormatting();
    void Text(const QString& texto);

  private:
    friend class FindWord97;
    explicit ReplacementWord97(FachadaWord97& word) : word_(word) {}

    FachadaWord97& word_;
    QString texto_;
};

class FindWord97 {
  public:
    void ClearFormatting();
    void Text(const QString& texto);
    void Forward(bool adiante);
    void wrap(WdFindWrap continuar);
    void MatchCase(bool distinguir);
    void MatchWholeWord(bool enteira);
    ReplacementWord97& Replacement() { return replacement_; }
    bool Execute(const ArgumentosExecute& argumentos = {});

  private:
    friend class SelectionWord97;
    explicit FindWord97(FachadaWord97& word) : word_(word), replacement_(word) {}

    FachadaWord97& word_;
    QString texto_;
    bool adiante_ = true;
    WdFindWrap wrap_ = wdFindStop;
    bool matchCase_ = false;
    bool matchWholeWord_ = false;
    bool format_ = false;
    ReplacementWord97 replacement_;
};

class RangeWord97 {
  public:
    void Text(const QString& texto);
    void Copy();

  private:
    friend class SelectionWord97;
    friend class DocumentWord97;
    RangeWord97(FachadaWord97& word, QString camino, Rango rango);

    FachadaWord97* word_;
    QString camino_;  // how the caller reached it, for the log
    Rango rango_;
};

class SelectionWord97 {
  public:
    WdSelectionType Type();
    void Copy();
    void HomeKey(WdUnits Unit);
    void MoveEnd(WdUnits Unit);
    void Collapse(WdCollapseDirection Direction);
    RangeWord97 Range();
    FindWord97& find() { return find_; }

  private:
    friend class FachadaWord97;
    explicit SelectionWord97(FachadaWord97& word) : word_(word), find_(word) {}

    FachadaWord97& word_;
    FindWord97 find_;
};

class DocumentWord97 {
  public:
    RangeWord97 Range();

  private:
    friend class FachadaWord97;
    explicit DocumentWord97(FachadaWord97& word) : word_(word) {}

    FachadaWord97& word_;
};

class FachadaWord97 : public FachadaProcesador {
  public:
    FachadaWord97(Documento& documento, Servizos& servizos);

    SelectionWord97& selection() { return selection_; }
    DocumentWord97& ActiveDocument() { return activeDocument_; }

  private:
    friend class ReplacementWord97;
    friend class FindWord97;
    friend class RangeWord97;
    friend class SelectionWord97;
    friend class DocumentWord97;

    SelectionWord97 selection_;
    DocumentWord97 activeDocument_;
};
