/*
 * Tests the external-dictionary chooser Form3Diccionarios: its layout, the drive and folder tree
 * that reads subfolders only when a node is first opened, the list of *.lqd files, installing a
 * file by double click, and how closing the chooser updates the options dialog. Each test builds a
 * CorrectorConOpcions and then a Unidades3, whose constructor creates the temporary folders and
 * registers the drive table through c.p(), so it must come before Arrancar and before any chooser
 * is opened. Instalar walks the tree from drive C, clicks the folder and double-clicks each named
 * file. Messages are checked through c.Mensaxes() after the actions.
 */
#include "OpcionsProba.h"

#include "checking/ModDicExternos.h"
#include "platform/ErroExecucion.h"
#include "platform/Formas.h"
#include "platform/ListasFicheiros.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// Title expected on every message the chooser records.
const QString kTitulo = "Corvane Tolvek";
// Expected messages for a refused file and for a name already installed; the middle value is
// compared exactly as it stands.
const MensaxeMostrada kNonValido{"O Diccionario externo non é válido", 64, kTitulo};
const MensaxeMostrada kXaExiste{"Xa existe ese Diccionario externo", 64, kTitulo};
// Mask of the nine owner, group and other bits, so permission checks ignore the user-specific bits
// that QFile::permissions also reports.
constexpr QFile::Permissions kPermisosUnix =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup |
    QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
// Builds a database that has the table of terms but not the index the install requires, so
// installing it must be refused as not valid.
const QByteArray kSenIndice = R"(CREATE TABLE "tabla de termos" (termo TEXT);
INSERT INTO "tabla de termos" VALUES ('ordenador');)";

// Drives of a test's own: A: has no medium (its folder is missing), C: and D:
// are fixture folders.
//   C:\raiz.lqd, C:\notas.txt, C:\.oculto (hidden)
//   C:\Aninado\Fondo, C:\Baleiro, C:\SoTexto\a.txt
//   C:\Termos: x.lqd, y.LQD (dictionaries), sen-indice.lqd, texto.lqd, volga.lqd
//   C:\Termos\Sub\z.lqd
class Unidades3 {
  public:
    // The order matters: folders first, since copies and writes need their target folder; the
    // folder "a" is never made, so drive A has no medium; the drive table comes last, once the
    // folders exist.
    explicit Unidades3(CorrectorConOpcions& c) {
        for (const char* cartafol :
             {"c/.oculto", "c/Aninado/Fondo", "c/Baleiro", "c/SoTexto", "c/Termos/Sub", "d"}) {
            QDir().mkpath(dir_.filePath(cartafol));
        }
        // Every installable dictionary is a copy of this one sample, so all hold the same words.
        const QString exemplo = RutaBuild("data/termos-exemplo.lqd");
        for (const char* dicionario : {"c/raiz.lqd", "c/Termos/x.lqd", "c/Termos/y.LQD",
                                       "c/Termos/volga.lqd", "c/Termos/Sub/z.lqd"}) {
            QFile::copy(exemplo, dir_.filePath(dicionario));
        }
        Escribir("c/notas.txt", "notas");
        Escribir("c/SoTexto/a.txt", "texto");
        // Has the .lqd extension, so the list shows it, but its contents are not a database.
        Escribir("c/Termos/texto.lqd", "non son unha base de datos");
        c.ConstruirBase(dir_.filePath("c/Termos/sen-indice.lqd"), kSenIndice);
        // Each entry gives the letter, the folder backing the drive and the label shown after it
        // in the tree, as in "c: [Sistema]".
        c.p().Unidades.PorTaboa({{'A', dir_.filePath("a"), "A"},
                                 {'C', dir_.filePath("c"), "Sistema"},
                                 {'D', dir_.filePath("d"), "CD"}});
    }
    QString Ruta(const QString& relativa) const { return dir_.filePath(relativa); }
    // ASSERT_TRUE only returns from Escribir, not from the test, if the file cannot be created.
    void Escribir(const QString& relativa, const QByteArray& contido) const {
        QFile f(Ruta(relativa));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contido);
    }

  private:
    // Removed with the fixture, so each test starts from the same fresh folders.
    QTemporaryDir dir_;
};

// Searches only the direct children, returning the first whose column 0 text matches or nullptr;
// it does not expand, so a caller expands the parent first so that its subfolders are read.
QTreeWidgetItem* Nodo(QTreeWidgetItem* pai, const QString& texto) {
    for (int i = 0; i < pai->childCount(); ++i) {
        if (pai->child(i)->text(0) == texto) {
            return pai->child(i);
        }
    }
    return nullptr;
}

// Texts of the direct children in order; a node not yet read shows the single placeholder "".
QStringList Fillos(const QTreeWidgetItem* node) {
    QStringList textos;
    for (int i = 0; i < node->childCount(); ++i) {
        textos.append(node->child(i)->text(0));
    }
    return textos;
}

// The following three helpers read the per-item data roles the chooser stores on each tree node.
int Imaxe(const QTreeWidgetItem* node) {
    return node->data(0, Form3Diccionarios::RolImaxe).toInt();
}
int ImaxeAberta(const QTreeWidgetItem* node) {
    return node->data(0, Form3Diccionarios::RolImaxeAberta).toInt();
}
QString Clave(const QTreeWidgetItem* node) {
    return node->data(0, Form3Diccionarios::RolClave).toString();
}

// A node clicked with the mouse, as the user chooses a folder.
void Premer(QTreeWidget* arbore, QTreeWidgetItem* node) {
    // Scrolling first keeps visualItemRect non-empty; the click lands at the node's centre, as a
    // user's would.
    arbore->scrollToItem(node);
    QTest::mouseClick(arbore->viewport(), Qt::LeftButton, {},
                      arbore->visualItemRect(node).center());
}

// A double click on a file of the list.
void DobreClic(QListWidget* lista, const QString& nome) {
    const auto atopados = lista->findItems(nome, Qt::MatchExactly);
    // Exactly one item must match, otherwise the click could land on the wrong file.
    ASSERT_EQ(atopados.size(), 1) << nome.toStdString();
    lista->scrollToItem(atopados[0]);
    const QPoint centro = lista->visualItemRect(atopados[0]).center();
    // A single click selects the item before the double click, which is what triggers the install.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, centro);
}

// Opens the folder C:\Termos\ and installs the named files from it.
void Instalar(Form3Diccionarios& e, const QString& cartafol, const QStringList& nomes) {
    // Top-level index 1 is C: because the drive table lists A, C and D in that order.
    QTreeWidgetItem* node = e.tvwDirectory->topLevelItem(1);
    // "Termos\\Sub" goes C: → Termos → Sub; each level is expanded before Nodo so that its
    // children exist, and an empty path clicks the drive itself.
    for (const QString& parte : cartafol.split('\\', Qt::SkipEmptyParts)) {
        node->setExpanded(true);
        node = Nodo(node, parte);
        ASSERT_NE(node, nullptr) << parte.toStdString();
    }
    Premer(e.tvwDirectory, node);
    for (const QString& nome : nomes) {
        DobreClic(e.filFiles, nome);
    }
}

// Each control must be a direct child of the form, with its caption, visibility and geometry;
// every value in the table is divided by 15 with integer division, e.g. 2775 / 15 = 185.
TEST(Form3DiccionariosControis, TitulosEPosicions) {
    const struct {
        const char* Nome;
        QString Titulo;
        int Left, Top, Width, Height;
        bool Visible;
    } controis[] = {
        {"Label1", "Carpeta do dicionario", 120, 120, 2775, 255, true},
        {"tvwDirectory", "", 120, 360, 2535, 3210, true},
        {"Label2", "Elixe o dicionario con dobre clic", 2640, 120, 2412, 252, true},
        {"filFiles", "", 2640, 360, 2655, 3210, true},
        {"Bot1Aplicar", "&Aceptar", 1800, 3840, 1692, 372, true},
        {"DirFolders", "", 3120, 1080, 2175, 315, false},
        {"driDrives", "", 3120, 720, 2145, 315, false},
    };
    CorrectorConOpcions c;
    Unidades3 u(c);
    Form4Opcions opcions(c.p());
    Form3Diccionarios e(c.p(), opcions);
    EXPECT_EQ(e.windowTitle(), "Dicionarios externos");
    // 5415 / 15 = 361 and 4320 / 15 = 288.
    EXPECT_EQ(e.size(), QSize(5415 / 15, 4320 / 15));
    for (const auto& k : controis) {
        auto* w = e.findChild<QWidget*>(k.Nome);
        ASSERT_NE(w, nullptr) << k.Nome;
        EXPECT_EQ(w->parentWidget(), &e) << k.Nome;
        EXPECT_EQ(w->geometry(), QRect(k.Left / 15, k.Top / 15, k.Width / 15, k.Height / 15))
            << k.Nome;
        // The tree and the list have no "text" property, so the empty QVariant gives "" and
        // matches their empty caption.
        EXPECT_EQ(w->property("text").toString(), k.Titulo) << k.Nome;
        EXPECT_EQ(!w->isHidden(), k.Visible) << k.Nome;
    }
    EXPECT_EQ(e.filFiles->Pattern(), "*.lqd");
    // Relies on the image constants being consecutive from ImaxeDisquete to ImaxeCartafolAberto;
    // every slot must hold a picture.
    for (int i = ImaxeDisquete; i <= ImaxeCartafolAberto; ++i) {
        EXPECT_FALSE(e.ilsTVWDirectory[i].isNull()) << i;
    }
}

TEST(Form3DiccionariosArbore, UnidadesAoCargar) {
    CorrectorConOpcions c;
    Unidades3 u(c);
    ASSERT_TRUE(c.Arrancar());
    c.AbrirEscolla([&](Form3Diccionarios& e) {
        const struct {
            QString Clave, Texto;
            int Imaxe;
        } unidades[] = {
            {"A:\\", "a: [A]", ImaxeDisquete},
            {"C:\\", "c: [Sistema]", ImaxeDisco},
            {"D:\\", "d: [CD]", ImaxeCd},
        };
        ASSERT_EQ(e.tvwDirectory->topLevelItemCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QTreeWidgetItem* node = e.tvwDirectory->topLevelItem(i);
            EXPECT_EQ(Clave(node), unidades[i].Clave);
            EXPECT_EQ(node->text(0), unidades[i].Texto);
            EXPECT_EQ(Imaxe(node), unidades[i].Imaxe);
            // Comparing cache keys shows that the icon is the very image-list entry named by the
            // node's image role.
            EXPECT_EQ(node->icon(0).cacheKey(), e.ilsTVWDirectory[unidades[i].Imaxe].cacheKey());
            EXPECT_EQ(Fillos(node), QStringList{""}) << i;
        }
        EXPECT_EQ(e.filFiles->Path(), "C:\\");
        EXPECT_EQ(Itens(e.filFiles), QStringList{"raiz.lqd"});
    });
    EXPECT_TRUE(c.Mensaxes().isEmpty());
}

// Opening C: reads its subfolders once; closing and reopening it reads nothing more.
TEST(Form3DiccionariosArbore, AbrirCartafolesLeOsSubcartafolesUnhaVez) {
    CorrectorConOpcions c;
    Unidades3 u(c);
    ASSERT_TRUE(c.Arrancar());
    c.AbrirEscolla([&](Form3Diccionarios& e) {
        QTreeWidgetItem* unidadeC = e.tvwDirectory->topLevelItem(1);
        // Cleared so that only the pointer changes made by this expansion are recorded.
        c.Proba().Servizos.HistoriaPunteiro.clear();
        unidadeC->setExpanded(true);
        EXPECT_EQ(c.Proba().Servizos.HistoriaPunteiro, QList<int>({11, 0}));
        // Sorted by name, and the hidden .oculto is left out.
        EXPECT_EQ(Fillos(unidadeC), QStringList({"Aninado", "Baleiro", "SoTexto", "Termos"}));
        const struct {
            QString Nome;
            bool Marcador;
        } cartafoles[] = {
            {"Aninado", true}, {"Baleiro", false}, {"SoTexto", false}, {"Termos", true}};
        for (const auto& k : cartafoles) {
            QTreeWidgetItem* node = Nodo(unidadeC, k.Nome);
            EXPECT_EQ(Clave(node), "C:\\" + k.Nome + "\\");
            EXPECT_EQ(Imaxe(node), ImaxeCartafol);
            // Only folders with subfolders get an open picture and a placeholder; Baleiro and
            // SoTexto have none, so their open image is 0 and they have no children.
            EXPECT_EQ(ImaxeAberta(node), k.Marcador ? ImaxeCartafolAberto : 0);
            EXPECT_EQ(Fillos(node), k.Marcador ? QStringList{""} : QStringList{})
                << k.Nome.toStdString();
        }
        // The file list ends on the opened folder.
        EXPECT_EQ(e.filFiles->Path(), "C:\\");
        EXPECT_EQ(Itens(e.filFiles), QStringList{"raiz.lqd"});

        // A folder with nothing to show offers nothing to open.
        EXPECT_EQ(Nodo(unidadeC, "Baleiro")->childIndicatorPolicy(),
                  QTreeWidgetItem::DontShowIndicatorWhenChildless);

        // Opened, a folder shows its open picture and its subfolders.
        QTreeWidgetItem* termos = Nodo(unidadeC, "Termos");
        // Opening Termos also moves the file list to it, as the next checks show.
        termos->setExpanded(true);
        EXPECT_EQ(termos->icon(0).cacheKey(), e.ilsTVWDirectory[ImaxeCartafolAberto].cacheKey());
        EXPECT_EQ(Fillos(termos), QStringList{"Sub"});
        EXPECT_EQ(Clave(Nodo(termos, "Sub")), "C:\\Termos\\Sub\\");
        // Sorted, the upper-case y.LQD matched by the pattern, and the subfolder Sub not listed.
        EXPECT_EQ(Itens(e.filFiles),
                  QStringList({"sen-indice.lqd", "texto.lqd", "volga.lqd", "x.lqd", "y.LQD"}));
        termos->setExpanded(false);
        // Closing restores the closed-folder picture.
        EXPECT_EQ(termos->icon(0).cacheKey(), e.ilsTVWDirectory[ImaxeCartafol].cacheKey());

        // Opening C: again reads nothing: a folder made since does not show.
        QDir().mkpath(u.Ruta("c/Novo"));
        unidadeC->setExpanded(false);
        c.Proba().Servizos.HistoriaPunteiro.clear();
        // Reopening keeps the children read the first time, so c/Novo is absent and the pointer
        // history is the same as on the first opening.
        unidadeC->setExpanded(true);
        EXPECT_EQ(Fillos(unidadeC), QStringList({"Aninado", "Baleiro", "SoTexto", "Termos"}));
        EXPECT_EQ(c.Proba().Servizos.HistoriaPunteiro, QList<int>({11, 0}));
        EXPECT_EQ(Fillos(termos), QStringList{"Sub"});
    });
    EXPECT_TRUE(c.Mensaxes().isEmpty());
}

// Clicking a folder points the file list at it: SoTexto holds only a.txt, so 0 files; Termos holds
// 5.
TEST(Form3DiccionariosArbore, PremerListaOsDicionariosDoCartafol) {
    CorrectorConOpcions c;
    Unidades3 u(c);
    ASSERT_TRUE(c.Arrancar());
    c.AbrirEscolla([&](Form3Diccionarios& e) {
        QTreeWidgetItem* unidadeC = e.tvwDirectory->topLevelItem(1);
        unidadeC->setExpanded(true);
        Premer(e.tvwDirectory, Nodo(unidadeC, "SoTexto"));
        EXPECT_EQ(e.filFiles->Path(), "C:\\SoTexto");
        EXPECT_EQ(e.filFiles->count(), 0);
        Premer(e.tvwDirectory, Nodo(unidadeC, "Termos"));
        EXPECT_EQ(e.filFiles->Path(), "C:\\Termos");
        EXPECT_EQ(e.filFiles->count(), 5);

        // A drive without a medium: the list stays, the drive keeps its
        // placeholder and can be tried again.
        QTreeWidgetItem* unidadeA = e.tvwDirectory->topLevelItem(0);
        // Clicking A: fails, as its folder is missing, yet no message is recorded (checked at the
        // end).
        Premer(e.tvwDirectory, unidadeA);
        EXPECT_EQ(e.filFiles->Path(), "C:\\Termos");
        EXPECT_EQ(Fillos(unidadeA), QStringList{""});
        unidadeA->setExpanded(true);
        EXPECT_EQ(Fillos(unidadeA), QStringList{""});
        // The expansion is undone, so the drive shows closed with its placeholder still in place.
        EXPECT_FALSE(unidadeA->isExpanded());
        // The pointer is reset even on this failure path.
        EXPECT_EQ(c.Proba().Servizos.MousePointer(&e), 0);

        // Once the medium is in, it opens.
        QDir().mkpath(u.Ruta("a/Disquete"));
        unidadeA->setExpanded(true);
        // The placeholder was kept, so this expansion reads the drive afresh.
        EXPECT_EQ(Fillos(unidadeA), QStringList{"Disquete"});
    });
    EXPECT_TRUE(c.Mensaxes().isEmpty());
}

// Installs x.lqd, checks the copy, the new record and the options list, then tries the same name
// again.
TEST(Form3DiccionariosInstalar, UnDicionarioValidoEOMesmoOutraVez) {
    CorrectorConOpcions c;
    Unidades3 u(c);
    ASSERT_TRUE(c.Arrancar());
    Programa& p = c.p();
    c.AbrirOpcions([&](Form4Opcions& f) {
        // With no dictionaries the list starts disabled; closing the chooser enables it.
        EXPECT_FALSE(f.L1Diccionarios->isEnabled());
        c.AbrirEscolla(f, [&](Form3Diccionarios& e) {
            // An empty list of names only opens C:\Termos.
            Instalar(e, "Termos", {});
            c.Proba().Servizos.HistoriaPunteiro.clear();
            // The source is made readable by group and others so the check below shows the copy
            // does not keep the source's permissions.
            QFile::setPermissions(u.Ruta("c/Termos/x.lqd"), QFile::ReadOwner | QFile::WriteOwner |
                                                                QFile::ReadGroup |
                                                                QFile::ReadOther);
            DobreClic(e.filFiles, "x.lqd");
            EXPECT_TRUE(c.Mensaxes().isEmpty());
            EXPECT_EQ(c.Proba().Servizos.HistoriaPunteiro, QList<int>({11, 0, 11, 0}));
            // The installed copy goes into the data folder, byte for byte the same as the source.
            EXPECT_EQ(LerFicheiro(c.RutaDatos("x.lqd")), LerFicheiro(u.Ruta("c/Termos/x.lqd")));
            // The user's words are the owner's only, as in the lexical database.
            EXPECT_EQ(QFile::permissions(c.RutaDatos("x.lqd")) & kPermisosUnix,
                      QFile::ReadOwner | QFile::WriteOwner);
            // Records are numbered from 1, so the single dictionary sits at index 1 and the
            // parallel arrays of bases and tables hold 2 entries.
            ASSERT_EQ(p.NumDicExternos, 1);
            EXPECT_EQ(p.DicExternos[1].Estado, EstadoDicInactivo);
            // Both fields are kept padded to their fixed lengths, so comparisons use TextoFixo.
            EXPECT_EQ(p.DicExternos[1].Ruta,
                      TextoFixo("C:\\Termos\\x.lqd", DicExterno::LonxitudeRuta));
            EXPECT_EQ(p.DicExternos[1].Nome, TextoFixo("x.lqd", DicExterno::LonxitudeNome));
            EXPECT_EQ(p.BasesDicExternos.size(), 2u);
            EXPECT_EQ(p.TaboasDicExternos.size(), 2u);
            ASSERT_EQ(Itens(f.L1Diccionarios), QStringList{"x.lqd"});
            // A new dictionary is installed inactive: unticked and not counted as active.
            EXPECT_EQ(f.L1Diccionarios->item(0)->checkState(), Qt::Unchecked);
            EXPECT_EQ(p.NumDicExternosActivos, 0);

            // The chooser stays open; the same name again is refused.
            DobreClic(e.filFiles, "x.lqd");
            EXPECT_EQ(c.Mensaxes(), QList<MensaxeMostrada>{kXaExiste});
            EXPECT_EQ(p.NumDicExternos, 1);
            EXPECT_EQ(f.L1Diccionarios->count(), 1);
            // Aceptar unloads the chooser.
            e.Bot1Aplicar->click();
            EXPECT_TRUE(e.Descargado());
        });
        // Closing the chooser brings the options dialog up to date.
        EXPECT_TRUE(f.L1Diccionarios->isEnabled());
        // The first row becomes current, and since it is inactive Eliminar is enabled.
        EXPECT_EQ(f.L1Diccionarios->currentRow(), 0);
        EXPECT_TRUE(f.Bot1Eliminar->isEnabled());
        EXPECT_TRUE(f.Bot1Agregar->isEnabled());

        // Ticked, its words are accepted.
        f.L1Diccionarios->item(0)->setCheckState(Qt::Checked);
        EXPECT_TRUE(BuscarEnDicExternos(p, "teclado"));
        f.Bot4Pechar->click();
    });
    // Unloading the main form saves the list; reading it into a fresh Programa shows the state
    // saved as active.
    c.Form().Form1_Unload();
    Programa lido;
    lido.RutaPrograma = p.RutaPrograma;
    LerDicExternos(lido);
    ASSERT_EQ(lido.NumDicExternos, 1);
    EXPECT_EQ(lido.DicExternos[1].Nome, TextoFixo("x.lqd", DicExterno::LonxitudeNome));
    EXPECT_EQ(lido.DicExternos[1].Estado, EstadoDicActivo);
}

// Each file is refused with its message, the pointer is reset, and nothing is added to the list or
// copied into the data folder.
TEST(Form3DiccionariosInstalar, FicheirosQueNonSeInstalan) {
    const struct {
        const char* Descricion;
        QString Ficheiro;
        bool Retido;  // another program holds it open exclusively
        MensaxeMostrada Mensaxe;
    } casos[] = {
        {"sen o índice termo", "sen-indice.lqd", false, kNonValido},
        {"non é unha base de datos", "texto.lqd", false, kNonValido},
        {"aberto por outro programa", "x.lqd", true, kNonValido},
        // The lexical database, held by the checker, cannot be replaced.
        {"co nome da base léxica", "volga.lqd", false, kXaExiste},
    };
    for (const auto& k : casos) {
        // One inactive record b.lqd exists, so the list has one fixed entry to compare after each
        // refusal.
        CorrectorConOpcions c({}, {{EstadoDicInactivo, "b.lqd"}});
        Unidades3 u(c);
        ASSERT_TRUE(c.Arrancar()) << k.Descricion;
        Programa& p = c.p();
        // The lexical database's bytes are kept to show that a same-named install never overwrites
        // it.
        const QByteArray volga = LerFicheiro(c.RutaDatos("volga.lqd"));
        std::unique_ptr<dao::Database> retido;
        if (k.Retido) {
            // Held open exclusively until the end of the iteration, so the chooser cannot open it.
            retido =
                dao::OpenDatabase(u.Ruta("c/Termos/" + k.Ficheiro), true, false, CadeaConexion(p));
        }
        c.AbrirOpcions([&](Form4Opcions& f) {
            c.AbrirEscolla(f, [&](Form3Diccionarios& e) {
                Instalar(e, "Termos", {k.Ficheiro});
                EXPECT_EQ(c.Mensaxes(), QList<MensaxeMostrada>{k.Mensaxe}) << k.Descricion;
                EXPECT_EQ(c.Proba().Servizos.MousePointer(&e), 0) << k.Descricion;
            });
            // The list still shows only b.lqd, padded to 50 characters.
            EXPECT_EQ(Itens(f.L1Diccionarios), QStringList{TextoFixo("b.lqd", 50)}) << k.Descricion;
        });
        EXPECT_EQ(p.NumDicExternos, 1) << k.Descricion;
        EXPECT_EQ(LerFicheiro(c.RutaDatos("volga.lqd")), volga) << k.Descricion;
        // volga.lqd is always present in the data folder as the lexical database, so only the
        // other files are checked to be absent.
        if (k.Ficheiro != "volga.lqd") {
            EXPECT_FALSE(QFile::exists(c.RutaDatos(k.Ficheiro))) << k.Descricion;
        }
    }
}

// Free records are reused before new ones are appended: with a free, b inactive and c free, x
// takes slot 1, y takes slot 3 and z becomes slot 4, while the list shows b first and the new
// names in install order.
TEST(Form3DiccionariosInstalar, ReutilizaOsRexistrosLibres) {
    CorrectorConOpcions c(
        {}, {{EstadoDicLibre, "a.lqd"}, {EstadoDicInactivo, "b.lqd"}, {EstadoDicLibre, "c.lqd"}});
    Unidades3 u(c);
    ASSERT_TRUE(c.Arrancar());
    Programa& p = c.p();
    c.AbrirOpcions([&](Form4Opcions& f) {
        c.AbrirEscolla(f, [&](Form3Diccionarios& e) {
            Instalar(e, "Termos", {"x.lqd", "y.LQD"});
            Instalar(e, "Termos\\Sub", {"z.lqd"});
        });
        EXPECT_EQ(Itens(f.L1Diccionarios),
                  QStringList({TextoFixo("b.lqd", 50), "x.lqd", "y.LQD", "z.lqd"}));
    });
    EXPECT_TRUE(c.Mensaxes().isEmpty());
    ASSERT_EQ(p.NumDicExternos, 4);
    const struct {
        QString Nome, Ruta;
        uint8_t Estado;
    } rexistros[] = {
        {"x.lqd", "C:\\Termos\\x.lqd", EstadoDicInactivo},
        {"b.lqd", "C:\\Termos\\b.lqd", EstadoDicInactivo},
        {"y.LQD", "C:\\Termos\\y.LQD", EstadoDicInactivo},
        {"z.lqd", "C:\\Termos\\Sub\\z.lqd", EstadoDicInactivo},
    };
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(p.DicExternos[k].Nome, TextoFixo(rexistros[k - 1].Nome, 50)) << k;
        EXPECT_EQ(p.DicExternos[k].Ruta, TextoFixo(rexistros[k - 1].Ruta, 255)) << k;
        EXPECT_EQ(p.DicExternos[k].Estado, rexistros[k - 1].Estado) << k;
    }
    // 4 records plus the entry at index 0 give 5.
    EXPECT_EQ(p.BasesDicExternos.size(), 5u);
}

// Names the list cannot keep are refused with their own message, and nothing is installed.
TEST(Form3DiccionariosInstalar, NomesQueARelacionNonGarda) {
    // 46 characters plus ".lqd" make exactly 50.
    const QString cincuenta = QString(46, 'n') + ".lqd";
    const struct {
        const char* Descricion;
        QString Nome;
        QList<MensaxeMostrada> Mensaxes;
    } casos[] = {
        {"50 caracteres", cincuenta, {}},
        {"51 caracteres",
         "n" + cincuenta,
         {{"O nome do Diccionario externo ten máis de 50 caracteres: cámbielle o nome", 64,
           kTitulo}}},
        {"fóra de Windows-1252",
         "Ελληνικά.lqd",
         {{"O nome do Diccionario externo ten caracteres que non se poden gardar: cámbielle o "
           "nome",
           64, kTitulo}}},
        // The list compares and opens names without their edge blanks.
        {"cun espazo diante",
         " espazo.lqd",
         {{"O nome do Diccionario externo comeza ou remata cun espazo: cámbielle o nome", 64,
           kTitulo}}},
        {"cun espazo no medio", "dous termos.lqd", {}},
    };
    for (const auto& k : casos) {
        CorrectorConOpcions c;
        Unidades3 u(c);
        QFile::copy(u.Ruta("c/Termos/x.lqd"), u.Ruta("c/" + k.Nome));
        ASSERT_TRUE(c.Arrancar());
        c.AbrirOpcions([&](Form4Opcions& f) {
            c.AbrirEscolla(f, [&](Form3Diccionarios& e) { DobreClic(e.filFiles, k.Nome); });
            EXPECT_EQ(Itens(f.L1Diccionarios),
                      k.Mensaxes.isEmpty() ? QStringList{k.Nome} : QStringList{})
                << k.Descricion;
        });
        EXPECT_EQ(c.Mensaxes(), k.Mensaxes) << k.Descricion;
        // The file is copied, and a record added, only when no message was expected.
        EXPECT_EQ(QFile::exists(c.RutaDatos(k.Nome)), k.Mensaxes.isEmpty()) << k.Descricion;
        EXPECT_EQ(c.p().NumDicExternos, k.Mensaxes.isEmpty() ? 1 : 0) << k.Descricion;
    }
}

// The list holds at most 254 records: with 253 the install fits and the count becomes 254; with
// 254 it is refused and stays 254.
TEST(Form3DiccionariosInstalar, ARelacionTenSitioPara254) {
    for (int existentes : {253, 254}) {
        CorrectorConOpcions c;
        Unidades3 u(c);
        {
            // Records in a state of no use: kept, never listed nor reused.
            Programa lista;
            lista.RutaPrograma = c.p().RutaPrograma;
            // Sized one more than the count because records are numbered from 1.
            lista.DicExternos.resize(existentes + 1, DicExterno{3, {}, {}});
            lista.NumDicExternos = static_cast<uint8_t>(existentes);
            GardarDicExternos(lista);
        }
        ASSERT_TRUE(c.Arrancar());
        // The chooser is opened here without the options dialog.
        c.AbrirEscolla([&](Form3Diccionarios& e) { Instalar(e, "Termos", {"x.lqd"}); });
        const bool cabe = existentes < 254;
        const MensaxeMostrada chea{
            "Xa hai 254 Diccionarios externos: elimine algún antes de engadir outro", 64, kTitulo};
        EXPECT_EQ(c.Mensaxes(), cabe ? QList<MensaxeMostrada>() : QList<MensaxeMostrada>{chea})
            << existentes;
        EXPECT_EQ(c.p().NumDicExternos, 254) << existentes;
        EXPECT_EQ(QFile::exists(c.RutaDatos("x.lqd")), cabe) << existentes;
    }
}

// Closing the chooser resets the list's enablement, the Eliminar button and the current row; each
// case sets them to the opposite first, so only the close can produce the expected values. With no
// current row and rows present, row 0 becomes current, and Eliminar is enabled only if that row is
// inactive.
TEST(Form3DiccionariosPechar, PonAoDiaODialogoDeOpcions) {
    const struct {
        const char* Descricion;
        std::vector<DicListado> Dicionarios;
        int FilaActual;  // -1: none
        bool Lista, Eliminar;
        int FilaDespois;
    } casos[] = {
        {"lista baleira", {}, -1, false, false, -1},
        {"sen actual, o primeiro activo",
         {{EstadoDicActivo, "a.lqd"}, {EstadoDicInactivo, "b.lqd"}},
         -1,
         true,
         false,
         0},
        {"sen actual, o primeiro inactivo",
         {{EstadoDicInactivo, "b.lqd"}, {EstadoDicActivo, "a.lqd"}},
         -1,
         true,
         true,
         0},
        {"actual inactivo",
         {{EstadoDicActivo, "a.lqd"}, {EstadoDicInactivo, "b.lqd"}},
         1,
         true,
         true,
         1},
        {"actual activo",
         {{EstadoDicInactivo, "b.lqd"}, {EstadoDicActivo, "a.lqd"}},
         1,
         true,
         false,
         1},
    };
    for (const auto& k : casos) {
        // Both closing paths, the Aceptar button and the window's close box, must give the same
        // result.
        for (bool caixa : {false, true}) {
            CorrectorConOpcions c({}, k.Dicionarios);
            Unidades3 u(c);
            ASSERT_TRUE(c.Arrancar()) << k.Descricion;
            c.AbrirOpcions([&](Form4Opcions& f) {
                f.L1Diccionarios->setCurrentRow(k.FilaActual);
                f.L1Diccionarios->setEnabled(!k.Lista);
                f.Bot1Eliminar->setEnabled(!k.Eliminar);
                c.AbrirEscolla(f, [&](Form3Diccionarios& e) {
                    if (caixa) {
                        e.close();
                    } else {
                        e.Bot1Aplicar->click();
                    }
                });
                EXPECT_EQ(f.L1Diccionarios->isEnabled(), k.Lista) << k.Descricion;
                EXPECT_EQ(f.Bot1Eliminar->isEnabled(), k.Eliminar) << k.Descricion;
                EXPECT_EQ(f.L1Diccionarios->currentRow(), k.FilaDespois) << k.Descricion;
            });
        }
    }
}

}  // namespace
