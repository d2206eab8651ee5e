#pragma once
// "wordperfect.perfectscript": PerfectScript of WordPerfect 8 over the running word
// processor's document. "cursor" is the insertion point; with a selection it is at
// the selection's end, where every command here that selects leaves it; n is a
// number, t a text.
//
// | call, as logged            | text           | selection                          | clipboard |
// |----------------------------|----------------|------------------------------------|-----------|
// | EnvSelectedTextSize        |                | read: how many characters are      |           |
// |                            |                | selected                           |           |
// | EnvSelectedText            |                | read: the characters selected      |           |
// | quit                       | ends the commands sent so far; nothing changes      |           |
// | SelectAll                  |                | the whole document                 |           |
// | EditCopy                   |                |                                    | selection |
// | posdoctop                  |                | cursor at the top of the document  |           |
// | SelectMode n               |                | 0: selecting off: the selection is |           |
// |                            |                | dropped, the cursor stays          |           |
// | SearchInSelection n        |                | 1: later searches stay inside the  |           |
// |                            |                | block selected now; 0: anywhere    |           |
// | posselecttop               |                | cursor at the top of the selection |           |
// | SelectDocBottom            |                | from its start to the bottom of    |           |
// |                            |                | the document                       |           |
// | PosBlockBeg                |                | cursor at the start of the block   |           |
// | SearchString t             | the search text, kept for the run                   |           |
// | SearchCaseSensitive n      | 1: the case as typed; 0 (at the start): any case    |           |
// | SearchFindWholeWordsOnly n | 1: whole words only; 0 (at the start): also inside  |           |
// |                            | longer words                                        |           |
// | SearchNext n               |                | the text found; unchanged when     |           |
// |                            |                | nothing is found (read: whether it |           |
// |                            |                | was found)                         |           |
// | selectword                 |                | the whole word around it           |           |
// | Type t                     | selection -> t | cursor after t                     |           |
//
// SearchNext looks for the search text from the insertion point towards the bottom
// of the document and stops there (no wrap). A whole word is one not preceded nor
// followed by a word character (EsCaracterPalabra), as in Word (FachadaWord97.h).
// n is the search mode; a plain text has only its main text, so every mode searches
// the same.
//
// SearchInSelection 1 keeps the block selected at that moment as the search's limit
// (with nothing selected there is no limit) until SearchInSelection 0; the block
// follows the text through Type. The checker turns it on to check a selection, with
// the insertion point then at the block's top, and off for a whole document.
//
// selectword extends the selection both ways over letters, digits, marks, hyphens
// and apostrophes, so a search for "cantá" selects "cantá-lo".
//
// SelectMode with any value but 0 (moves that extend the selection) is not
// modelled: it raises 5 rather than moving without selecting.

#include "platform/procesador/Documento.h"
#include "platform/procesador/FachadaProcesador.h"

#include <QString>
#include <optional>

class FachadaPerfectScript : public FachadaProcesador {
  public:
    FachadaPerfectScript(Documento& documento, Servizos& servizos);

    int EnvSelectedTextSize();
    QString EnvSelectedText();
    void quit();
    void SelectAll();
    void EditCopy();
    void posdoctop();
    void SelectMode(int estado);
    void SearchInSelection(int estado);
    void posselecttop();
    void SelectDocBottom();
    void PosBlockBeg();
    void SearchString(const QString& texto);
    void SearchCaseSensitive(int estado);
    void SearchFindWholeWordsOnly(int estado);
    bool SearchNext(int modo);
    void selectword();
    void Type(const QString& texto);

  private:
    void IrAoComezoDoBloque();

    QString textoBusca_;
    bool distinguirMaiusculas_ = false;
    bool palabrasCompletas_ = false;
    std::optional<Rango> bloque_;
};
