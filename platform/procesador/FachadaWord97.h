#pragma once
// "word.application": the Word 97 and later object model over the running word
// processor's document, with the objects and names the checker uses. "cursor" is
// the insertion point; b a Boolean, n a number, w, r, s texts.
//
// | call, as logged                 | text             | selection                  | clipboard  |
// |---------------------------------|------------------|----------------------------|------------|
// | selection.Type                  |                  | read: 1 (wdSelectionIP)    |            |
// |                                 |                  | when nothing is selected,  |            |
// |                                 |                  | else 2 (wdSelectionNormal) |            |
// | selection.Copy                  |                  |                            | selection  |
// | selection.HomeKey Unit:=6       |                  | cursor at the start        |            |
// | selection.MoveEnd Unit:=6       |                  | its end at the end of the  |            |
// |                                 |                  | document                   |            |
// | selection.Collapse Direction:=n |                  | 1: cursor at its start;    |            |
// |                                 |                  | 0: cursor at its end       |            |
// | selection.SetRange Start:=n,    |                  | from Start to End (kept    |            |
// |   End:=n                        |                  | inside the document)       |            |
// | selection.Range.Text = r        | selection -> r   | covers r                   |            |
// | selection.find.ClearFormatting  | (a plain text has no formatting to clear)     |            |
// | selection.find.Text = w,        | the find's settings, kept for the run; at the |            |
// |   .Forward = b, .wrap = n,      | start "", True, 0, False, False               |            |
// |   .MatchCase = b,               |                                               |            |
// |   .MatchWholeWord = b           |                                               |            |
// | selection.find.Replacement.     | (as ClearFormatting above)                    |            |
// |   ClearFormatting               |                                               |            |
// | selection.find.Replacement.     | the replacement text, kept for the run        |            |
// |   Text = s                      |                                               |            |
// | selection.find.Execute          | Replace:=1: the  | the text found (after      |            |
// |   findtext:=w,                  | text found -> s  | Replace:=1, s); unchanged  |            |
// |   MatchCase:=b,                 | (MatchCase False:| when nothing is found      |            |
// |   MatchWholeWord:=b, wrap:=n,   | s in the found   |                            |            |
// |   Replace:=n, Format:=b         | text's capitals) |                            |            |
// | ActiveDocument.Range.Copy       |                  |                            | whole text |
//
// Execute: the arguments given set the find's settings first, as in Word, then the
// find looks for Text from the selection, the way a user's "find next" does:
// forwards, the first occurrence that starts at or after the selection's start and
// is not the selection itself, so a word already found is passed over and the next
// occurrence is found; backwards (Forward False), the last that ends at or before
// the selection's end. MatchWholeWord finds no occurrence inside a longer word
// (EsCaracterPalabra: the checker's Windows-1252 word classes; punctuation,
// apostrophes, hyphens and characters outside the code page end a word). wrap 1
// (wdFindContinue), when nothing is found up to the end, looks once more from the
// start of the document. Format only asks to match formatting, which a plain text
// does not have. Execute answers whether it found. A replace without MatchCase
// gives s the capitals of the text found: all capitals ("CASA") make s all
// capitals, a first capital ("Casa") a first capital, and s stays as given
// otherwise ("casa", "cASA").
//
// A Range (selection.Range, ActiveDocument.Range) holds the bounds it had when it
// was asked for; take it again after a change, as the checker does.

#include "platform/procesador/Documento.h"
#include "platform/procesador/FachadaProcesador.h"

#include <QString>
#include <optional>

enum WdSelectionType { wdSelectionIP = 1, wdSelectionNormal = 2 };
enum WdUnits { wdStory = 6 };
enum WdCollapseDirection { wdCollapseEnd = 0, wdCollapseStart = 1 };
enum WdFindWrap { wdFindStop = 0, wdFindContinue = 1 };
enum WdReplace { wdReplaceNone = 0, wdReplaceOne = 1 };

// The named arguments of Find.Execute that the checker passes; omitted ones keep
// the find's settings:
//   find().Execute({.findtext = w, .MatchWholeWord = true, .wrap = wdFindContinue})
struct ArgumentosExecute {
    std::optional<QString> findtext = {};
    std::optional<bool> MatchCase = {};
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
    void SetRange(int Start, int End);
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
