/*
 * Tests the user-dictionary panel of the options dialog: where its controls sit, how it is shown
 * and hidden, how typed text selects by prefix, how words are added by button or Enter, how
 * selected words are removed, and what happens when the database table refuses a change. Each test
 * starts a CorrectorConOpcions with seed words in the table and drives the dialog inside an
 * AbrirOpcions callback. Afterwards it compares the list, the table (PalabrasDaTaboa), the
 * messages shown and the speller's verdict on the word. The speller is checked separately from the
 * table, since a word can reach one and not the other.
 */
#include "OpcionsProba.h"

#include "ControisProba.h"

#include "platform/Formas.h"
#include "platform/dao/Conexion.h"

#include <gtest/gtest.h>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

const QString kTitulo = "Corvane Tolvek";
// The dialog's expected sizes by integer division: 335 wide, and 441 high with the panel or 273
// without it.
const QSize kConPanel(5028 / 15, (7020 - 405) / 15);
const QSize kSenPanel(5028 / 15, (4500 - 405) / 15);

// True only when SpellCheck returns the code for a correct word; any other code counts as unknown.
bool CorrectorCoñece(Programa& p, QString palabra) {
    return p.Corrector.SpellCheck(palabra) == CodigoSpellCheckCorrecta;
}

// Types a word key by key (the test library sends only ASCII keys; other
// words are set whole).
void Teclear(QLineEdit* texto, const QString& palabra) {
    // Cleared first, so that typed keys do not append to the previous text.
    texto->clear();
    const bool ascii =
        std::all_of(palabra.begin(), palabra.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        QTest::keyClicks(texto, palabra);
    } else {
        texto->setText(palabra);
    }
}

// Adds a word in the shown panel, by the Enter key or by the button.
void Engadir(Form4Opcions& f, const QString& palabra, bool enter) {
    Teclear(f.Text4Engadir, palabra);
    if (enter) {
        QTest::keyClick(f.Text4Engadir, Qt::Key_Return);
    } else {
        f.Bot4EngadirDic->click();
    }
}

// Each control is checked for name, caption, geometry and the last number. When ComprobarControl
// returns the widget, it must sit inside Frame3, the panel that Bot4Mais shows.
TEST(DicPersoalPanel, ControisNosSeusSitios) {
    const ControlEsperado controis[] = {
        {"Label1", "Atopar/ Engadir a palabra:", 240, 360, 1932, 252, 17},
        {"Text4Engadir", "", 2280, 360, 2052, 288, 14},
        {"List4DicPersoal", "", 2280, 840, 2052, 1230, 13},
        {"Bot4ElimDic", "&Suprimir", 720, 840, 1212, 372, 15},
        {"Bot4EngadirDic", "Engadir", 720, 1440, 1212, 372, 16},
    };
    Programa p;
    Form4Opcions form(p);
    for (const auto& c : controis) {
        if (QWidget* w = ComprobarControl(form, c)) {
            EXPECT_EQ(w->parentWidget(), form.Frame3) << c.Nome;
        }
    }
    EXPECT_TRUE(form.List4DicPersoal->isSortingEnabled());
    EXPECT_EQ(form.List4DicPersoal->selectionMode(), QAbstractItemView::ExtendedSelection);
}

// The panel starts hidden: the dialog is at its short size, Frame3 lies below the visible area,
// and the list is empty. Bot4Mais toggles the caption and size without moving the window, filling
// the list sorted from the table, with the first row current and focus on the text box.
TEST(DicPersoalPanel, MostrarEAgocharOPanel) {
    CorrectorConOpcions c({"mesa", "casa", "cousa"});
    ASSERT_TRUE(c.Arrancar());
    c.AbrirOpcions([&](Form4Opcions& f) {
        EXPECT_EQ(f.size(), kSenPanel);
        EXPECT_GE(f.Frame3->y(), f.height());
        EXPECT_EQ(f.List4DicPersoal->count(), 0);

        const QPoint posicion = f.pos();
        f.Bot4Mais->click();
        EXPECT_EQ(f.Bot4Mais->text(), "&Dicionario <<");
        EXPECT_EQ(f.size(), kConPanel);
        EXPECT_EQ(f.pos(), posicion);
        EXPECT_LE(f.Frame3->geometry().bottom(), f.height());
        EXPECT_EQ(Itens(f.List4DicPersoal), QStringList({"casa", "cousa", "mesa"}));
        EXPECT_EQ(f.List4DicPersoal->currentRow(), 0);
        EXPECT_EQ(f.focusWidget(), f.Text4Engadir);

        // A word typed with capitals is listed as typed while the panel is shown.
        Teclear(f.Text4Engadir, "Porta");
        f.Bot4EngadirDic->click();
        EXPECT_EQ(Itens(f.List4DicPersoal), QStringList({"casa", "cousa", "mesa", "Porta"}));

        f.Bot4Mais->click();
        EXPECT_EQ(f.Bot4Mais->text(), "&Dicionario >>");
        EXPECT_EQ(f.size(), kSenPanel);
        EXPECT_EQ(f.List4DicPersoal->count(), 4);

        // Shown again, the list comes from the table.
        f.Bot4Mais->click();
        EXPECT_EQ(f.size(), kConPanel);
        EXPECT_EQ(Itens(f.List4DicPersoal), QStringList({"casa", "cousa", "mesa", "porta"}));
        f.Bot4Pechar->click();
    });
    // Each opening starts with the panel hidden and its list empty.
    c.AbrirOpcions([&](Form4Opcions& f) {
        EXPECT_EQ(f.Bot4Mais->text(), "&Dicionario >>");
        EXPECT_EQ(f.size(), kSenPanel);
        EXPECT_EQ(f.List4DicPersoal->count(), 0);
    });
    EXPECT_TRUE(c.Mensaxes().isEmpty());
}

// With an empty table the panel still opens at full size, with no items and no current item.
TEST(DicPersoalPanel, DicionarioBaleiro) {
    CorrectorConOpcions c;
    ASSERT_TRUE(c.Arrancar());
    c.AbrirOpcions([&](Form4Opcions& f) {
        f.Bot4Mais->click();
        EXPECT_EQ(f.size(), kConPanel);
        EXPECT_EQ(f.List4DicPersoal->count(), 0);
        EXPECT_EQ(f.List4DicPersoal->currentItem(), nullptr);
    });
    EXPECT_TRUE(c.Mensaxes().isEmpty());
}

// The first item that starts with the text is selected, comparing case and accents exactly. So
// "Ca" and "Á" select nothing, "Me" picks "Mesas" rather than "mesa", and empty text selects
// nothing.
TEST(DicPersoalBusca, SeleccionaOPrimeiroQueComezaPoloTexto) {
    const struct {
        QString Texto;
        QStringList Seleccion;
    } casos[] = {
        {"c", {"casa"}},
        {"co", {"cousa"}},
        {"ca", {"casa"}},
        {"cas", {"casa"}},
        {"d", {}},
        {"z", {}},
        {"Ca", {}},
        {"casas", {}},
        {"", {}},
        {"m", {"mesa"}},
        {"cousa", {"cousa"}},
        {"a", {}},
        {"Me", {"Mesas"}},
        {"á", {"ámbito"}},
        {"Á", {}},
    };
    // Words typed with capitals are listed as typed, among the table's.
    CorrectorConOpcions c({"cousa", "mesa", "casa", "ámbito"});
    ASSERT_TRUE(c.Arrancar());
    c.AbrirOpcions([&](Form4Opcions& f) {
        f.Bot4Mais->click();
        Teclear(f.Text4Engadir, "Mesas");
        f.Bot4EngadirDic->click();
        ASSERT_EQ(Itens(f.List4DicPersoal),
                  QStringList({"casa", "cousa", "mesa", "Mesas", "ámbito"}));
        for (const auto& caso : casos) {
            // Typed, and then set by code: both run the search.
            Teclear(f.Text4Engadir, caso.Texto);
            EXPECT_EQ(Seleccionados(f.List4DicPersoal), caso.Seleccion) << caso.Texto.toStdString();
            // Everything is selected before the second check, so the search must also clear other
            // selections. Setting the text with an "x" and then without it makes the text change
            // even when the case's text equals the current one.
            f.List4DicPersoal->selectAll();
            f.Text4Engadir->setText(caso.Texto + "x");
            f.Text4Engadir->setText(caso.Texto);
            EXPECT_EQ(Seleccionados(f.List4DicPersoal), caso.Seleccion) << caso.Texto.toStdString();
        }
    });
}

TEST(DicPersoalBusca, ListaBaleira) {
    CorrectorConOpcions c;
    ASSERT_TRUE(c.Arrancar());
    c.AbrirOpcions([&](Form4Opcions& f) {
        f.Bot4Mais->click();
        Teclear(f.Text4Engadir, "casa");
        EXPECT_TRUE(Seleccionados(f.List4DicPersoal).isEmpty());
    });
}

// Text is trimmed before adding. The table stores it in lower case while the list shows it as
// typed. Blank text added by the button is left in the box, but Enter clears it. A word already in
// the table, compared regardless of case, gives one message; the button keeps the text and Enter
// clears it.
TEST(DicPersoalEngadir, CasosDaPalabraTecleada) {
    const struct {
        const char* Descricion;
        QString Texto;
        bool Enter;
        QStringList Taboa, Lista;
        QString TextoDespois;
        QList<MensaxeMostrada> Mensaxes;
        QString Coñecida;  // the speller knows it afterwards
    } casos[] = {
        {"nova", "xqzorb", false, {"casa", "xqzorb"}, {"casa", "xqzorb"}, "", {}, "xqzorb"},
        {"con brancos e maiúsculas",
         "  Xqzorb ",
         false,
         {"casa", "xqzorb"},
         {"casa", "Xqzorb"},
         "",
         {},
         "xqzorb"},
        {"con Enter", "xqzorb", true, {"casa", "xqzorb"}, {"casa", "xqzorb"}, "", {}, "xqzorb"},
        {"baleira", "", false, {"casa"}, {"casa"}, "", {}, ""},
        {"só brancos", "   ", false, {"casa"}, {"casa"}, "   ", {}, ""},
        {"só brancos, con Enter", "   ", true, {"casa"}, {"casa"}, "", {}, ""},
        {"xa existe",
         "Casa",
         false,
         {"casa"},
         {"casa"},
         "Casa",
         {{"Xa existe esa palabra no Dicionario do usuario", 64, kTitulo}},
         ""},
        {"xa existe, con Enter",
         "casa ",
         true,
         {"casa"},
         {"casa"},
         "",
         {{"Xa existe esa palabra no Dicionario do usuario", 64, kTitulo}},
         ""},
    };
    for (const auto& caso : casos) {
        CorrectorConOpcions c({"casa"});
        ASSERT_TRUE(c.Arrancar()) << caso.Descricion;
        EXPECT_FALSE(CorrectorCoñece(c.p(), "xqzorb"));
        c.AbrirOpcions([&](Form4Opcions& f) {
            f.Bot4Mais->click();
            Engadir(f, caso.Texto, caso.Enter);
            EXPECT_EQ(Itens(f.List4DicPersoal), caso.Lista) << caso.Descricion;
            EXPECT_EQ(f.Text4Engadir->text(), caso.TextoDespois) << caso.Descricion;
            // After a real addition nothing in the list stays selected.
            if (caso.Taboa.size() > 1) {
                EXPECT_TRUE(Seleccionados(f.List4DicPersoal).isEmpty()) << caso.Descricion;
            }
        });
        EXPECT_EQ(c.PalabrasDaTaboa(), caso.Taboa) << caso.Descricion;
        EXPECT_EQ(c.Mensaxes(), caso.Mensaxes) << caso.Descricion;
        // Only the three cases that add the word make the speller accept it.
        EXPECT_EQ(CorrectorCoñece(c.p(), "xqzorb"), caso.Coñecida == "xqzorb") << caso.Descricion;
    }
}

// The checking dialog's refusals, word for word: nothing reaches the table,
// the list or the speller.
TEST(DicPersoalEngadir, RexeitaOQueOCorrectorNonXulga) {
    // Repeats "xqzórb" and cuts it to n characters; 99 is accepted and 100 is refused, by button
    // or by Enter alike.
    const auto longa = [](qsizetype n) { return QString::fromUtf8("xqzórb").repeated(n).left(n); };
    const QString moiLonga = QString::fromUtf8(
        "Non se pode engadir a palabra ao dicionario persoal: o corrector só admite palabras de "
        "ata 99 caracteres.");
    const QString kassa = QString::fromUtf8(
        "Non se pode engadir «kaśsa» ao dicionario persoal: o corrector non admite o carácter "
        "«ś».");
    const struct {
        const char* Descricion;
        QString Texto;
        bool Enter;
        QString Mensaxe;  // none: added
    } casos[] = {
        {"a máis longa que xulga", longa(99), false, {}},
        {"unha letra máis", longa(100), false, moiLonga},
        {"unha letra máis, con Enter", longa(100), true, moiLonga},
        {"5.000 letras", longa(5000), false, moiLonga},
        {"fóra de Windows-1252", QString::fromUtf8("kaśsa"), false, kassa},
        {"fóra de Windows-1252, con Enter", QString::fromUtf8("kaśsa"), true, kassa},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Descricion);
        const bool engadida = caso.Mensaxe.isEmpty();
        // A refused word must appear in neither the list nor the table.
        const QStringList quedan = engadida ? QStringList{"casa", caso.Texto} : QStringList{"casa"};
        CorrectorConOpcions c({"casa"});
        ASSERT_TRUE(c.Arrancar());
        c.AbrirOpcions([&](Form4Opcions& f) {
            f.Bot4Mais->click();
            Engadir(f, caso.Texto, caso.Enter);
            EXPECT_EQ(Itens(f.List4DicPersoal), quedan);
        });
        EXPECT_EQ(c.PalabrasDaTaboa(), quedan);
        const QList<MensaxeMostrada> mensaxes =
            engadida ? QList<MensaxeMostrada>{}
                     : QList<MensaxeMostrada>{{caso.Mensaxe, 64, kTitulo}};
        EXPECT_EQ(c.Mensaxes(), mensaxes);
        EXPECT_EQ(CorrectorCoñece(c.p(), caso.Texto), engadida);
        // Sent as "ka?sa", the word would have let this one through too.
        EXPECT_FALSE(CorrectorCoñece(c.p(), QString::fromUtf8("kařsa")));
    }
}

TEST(DicPersoalEngadir, UnhaPalabraEngadidaPasaNaCorreccion) {
    // Run once without adding and once adding by Enter. Unknown, the check stops on "xqzorb" and
    // shows it; added, the check runs to its closing message.
    for (bool engadir : {false, true}) {
        CorrectorConOpcions c({}, {}, "Unha xqzorb.");
        ASSERT_TRUE(c.Arrancar());
        c.AbrirOpcions([&](Form4Opcions& f) {
            f.Bot4Mais->click();
            if (engadir) {
                Teclear(f.Text4Engadir, "Xqzorb");
                QTest::keyClick(f.Text4Engadir, Qt::Key_Return);
            }
            f.Bot4Pechar->click();
        });
        // The menu choice that the press on Bot1Comenzar takes.
        c.Proba().Servizos.EleccionMenu = "Mnu1";
        QTest::mousePress(c.Form().Bot1Comenzar, Qt::LeftButton);
        if (engadir) {
            EXPECT_EQ(c.Mensaxes(),
                      (QList<MensaxeMostrada>{{"Acabouse de corrixir o documento", 64, kTitulo}}));
        } else {
            EXPECT_EQ(c.Form().Text1PActual->text(), "xqzorb");
            EXPECT_TRUE(c.Mensaxes().isEmpty());
        }
    }
}

TEST(DicPersoalSuprimir, SuprimeAsPalabrasSeleccionadas) {
    CorrectorConOpcions c({"casa", "cousa", "mesa"});
    ASSERT_TRUE(c.Arrancar());
    Programa& p = c.p();
    c.AbrirOpcions([&](Form4Opcions& f) {
        f.Bot4Mais->click();
        // Added with a capital, "Xqzorb" is listed as typed and sorted among lower-case words,
        // ahead of "yzzvak".
        for (const QString palabra : {"Xqzorb", "yzzvak", "wqplim"}) {
            Teclear(f.Text4Engadir, palabra);
            f.Bot4EngadirDic->click();
        }
        ASSERT_EQ(Itens(f.List4DicPersoal),
                  QStringList({"casa", "cousa", "mesa", "wqplim", "Xqzorb", "yzzvak"}));
        EXPECT_TRUE(CorrectorCoñece(p, "xqzorb"));
        EXPECT_TRUE(CorrectorCoñece(p, "yzzvak"));
        // wqplim leaves the table behind the list's back: selected, it stays.
        p.TaboaSecundaria->Seek("=", QString("wqplim"));
        p.TaboaSecundaria->Delete();

        // Rows 0, 2, 3, 4 and 5 are casa, mesa, wqplim, Xqzorb and yzzvak; cousa at row 1 is left
        // unselected.
        for (int fila : {0, 2, 3, 4, 5}) {
            f.List4DicPersoal->item(fila)->setSelected(true);
        }
        f.Bot4ElimDic->click();
        // Every selected word whose table row could be deleted leaves the list. wqplim, already
        // gone from the table, stays listed and selected, shows no message, and is still accepted
        // by the speller.
        EXPECT_EQ(Itens(f.List4DicPersoal), QStringList({"cousa", "wqplim"}));
        EXPECT_EQ(Seleccionados(f.List4DicPersoal), QStringList({"wqplim"}));
        f.Bot4Pechar->click();
    });
    EXPECT_EQ(c.PalabrasDaTaboa(), QStringList({"cousa"}));
    EXPECT_FALSE(CorrectorCoñece(p, "xqzorb"));
    EXPECT_FALSE(CorrectorCoñece(p, "yzzvak"));
    EXPECT_TRUE(CorrectorCoñece(p, "wqplim"));
    EXPECT_TRUE(c.Mensaxes().isEmpty());

    // The table's change holds in a later opening.
    c.AbrirOpcions([&](Form4Opcions& f) {
        f.Bot4Mais->click();
        EXPECT_EQ(Itens(f.List4DicPersoal), QStringList({"cousa"}));
    });
}

TEST(DicPersoalFallos, ATaboaRexeitaOCambio) {
    // Triggers are created in the database file before the program starts, so the program's own
    // insert and delete meet them. RAISE(ABORT) makes the statement fail for exactly one word each
    // way.
    CorrectorConOpcions c({"casa", "fixa"});
    {
        // The table refuses one word and the removal of another.
        dao::Conexion base(c.RutaDatos("volga.lqd"), dao::Conexion::Modo::LecturaEscritura,
                           c.p().Contrasinal);
        base.Executar(R"(CREATE TRIGGER rexeitar BEFORE INSERT ON "diccionario secundario"
                         WHEN NEW.termo = 'xqrexeit' BEGIN SELECT RAISE(ABORT, 'non'); END)");
        base.Executar(R"(CREATE TRIGGER fixar BEFORE DELETE ON "diccionario secundario"
                         WHEN OLD.termo = 'fixa' BEGIN SELECT RAISE(ABORT, 'non'); END)");
    }
    ASSERT_TRUE(c.Arrancar());
    c.AbrirOpcions([&](Form4Opcions& f) {
        f.Bot4Mais->click();
        Teclear(f.Text4Engadir, "xqrexeit");
        f.Bot4EngadirDic->click();
        // A refused insert gives one message and changes neither the list nor the speller.
        EXPECT_EQ(c.Mensaxes(),
                  (QList<MensaxeMostrada>{
                      {"Non se puido engadir a palabra ao Dicionario do usuario", 64, kTitulo}}));
        EXPECT_EQ(Itens(f.List4DicPersoal), QStringList({"casa", "fixa"}));
        EXPECT_FALSE(CorrectorCoñece(c.p(), "xqrexeit"));

        // The dialog goes on: another word is added.
        Teclear(f.Text4Engadir, "xqzorb");
        f.Bot4EngadirDic->click();
        EXPECT_EQ(Itens(f.List4DicPersoal), QStringList({"casa", "fixa", "xqzorb"}));

        c.Mensaxes().clear();
        // With everything selected, only "fixa" fails. It gives one message and stays in the list
        // and the table, while the other words, casa among them, are removed.
        f.List4DicPersoal->selectAll();
        f.Bot4ElimDic->click();
        EXPECT_EQ(c.Mensaxes(),
                  (QList<MensaxeMostrada>{
                      {"Non se puido suprimir a palabra do Dicionario do usuario", 64, kTitulo}}));
        EXPECT_TRUE(Itens(f.List4DicPersoal).contains("fixa"));
        EXPECT_FALSE(Itens(f.List4DicPersoal).contains("casa"));
    });
    EXPECT_TRUE(c.PalabrasDaTaboa().contains("fixa"));
    EXPECT_FALSE(c.PalabrasDaTaboa().contains("casa"));
    // The table's refusals end neither the dialog nor the checking form.
    EXPECT_FALSE(c.Form().Rematado());
}

}  // namespace
