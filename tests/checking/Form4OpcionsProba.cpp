/*
 * Tests the options dialog Form4Opcions: its layout, the suggestion-level radio buttons and their
 * explanation, ticking external dictionaries (which opens or closes their database), removing
 * them, which controls are enabled at opening, its placement and its unloading. Verificador writes
 * the dictionary list before the program starts; Arrancar creates and loads Form1, and must run
 * before AbrirOpcions, which clicks Form1's button and runs the test's action inside the
 * modal-dialog hook while the dialog is shown. After unloading, Form().Opcions() gives a fresh
 * form that is only filled again at the next opening.
 */
#include "checking/Form4Opcions.h"

#include "ControisProba.h"
#include "ProgramaProba.h"
#include "checking/Form1.h"
#include "checking/ModDicExternos.h"
#include "platform/ErroExecucion.h"
#include "platform/Formas.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <vector>

namespace {

// The sample dictionary, also used as an installed name in several tests.
const QString kExemplo = "termos-exemplo.lqd";
const QString kSimples = "Xera suxestións que corrixen erros ortográficos simples.";
const QString kComplexas = "Xera suxestións que corrixen erros ortográficos complexos.";
// The explanation for no suggestions differs between opening the dialog and clicking its option.
const QString kNingunhaAoAbrir = "Non xera suxestións, funcionando só como detector de erros.";
const QString kNingunhaAoPremer = "Non ofrece suxestións, funciona só como detector de erros.";

// One record to write: its state and its file name.
struct Dic {
    uint8_t Estado;
    QString Nome;
};

// Source path recorded for each installed dictionary; no file there is needed.
QString RutaOrixe(const QString& nome) {
    return "C:\\Termos\\" + nome;
}

// The checker installed in a host folder of its own with a document open, and
// the sample dictionary installed under each name given and listed in that
// order with its state.
class Verificador {
  public:
    explicit Verificador(const std::vector<Dic>& dicionarios = {}) : proba_(false) {
        proba_.Instalar();
        proba_.AbrirSoDocumento("Unha casa.");
        // The sample lands in the data folder; when a dictionary name equals kExemplo, the copy
        // below fails because the target exists, and the sample already present serves.
        proba_.CopiarBase(kExemplo);
        Programa lista;
        lista.RutaPrograma = p().RutaPrograma;
        for (const Dic& d : dicionarios) {
            QFile::copy(Ruta(kExemplo), Ruta(d.Nome));
            lista.DicExternos.push_back({d.Estado,
                                         TextoFixo(RutaOrixe(d.Nome), DicExterno::LonxitudeRuta),
                                         TextoFixo(d.Nome, DicExterno::LonxitudeNome)});
        }
        // The records are written in the given order, with the count set to how many were given.
        lista.NumDicExternos = static_cast<uint8_t>(dicionarios.size());
        GardarDicExternos(lista);
    }

    bool Arrancar() {
        form_ = std::make_unique<Form1>(p(), *proba_.Escritorio_);
        // Both steps must succeed; the second is not attempted if the first fails.
        return form_->Form1_Initialize() && form_->Form1_Load("1");
    }

    // Opens the options dialog with its button; accion runs while it is shown.
    void AbrirOpcions(const std::function<void(Form4Opcions&)>& accion = {}) {
        bool mostrada = false;
        // Called with the dialog when it is shown modally; it captures locals by reference, so it
        // is valid only during the click below.
        proba_.Servizos.AccionModal = [&](QDialog* forma) {
            mostrada = true;
            auto* opcions = qobject_cast<Form4Opcions*>(forma);
            ASSERT_NE(opcions, nullptr);
            if (accion) {
                accion(*opcions);
            }
        };
        form_->Bot1Mais->click();
        // Cleared so that a later modal dialog is not caught by this action.
        proba_.Servizos.AccionModal = nullptr;
        EXPECT_TRUE(mostrada);
    }

    Programa& p() { return proba_.P; }
    Form1& Form() { return *form_; }
    QList<MensaxeMostrada>& Mensaxes() { return proba_.Servizos.Mensaxes; }
    // Rutas[1] is the data folder where installed dictionaries live.
    QString Ruta(const QString& nome) const { return proba_.P.Rutas[1] + "/" + nome; }
    // Whether another program could open the dictionary exclusively now.
    bool LibreParaOutros(const QString& nome) {
        try {
            dao::OpenDatabase(Ruta(nome), true, false, CadeaConexion(p()));
            return true;
        } catch (const ErroExecucion&) {
            return false;
        }
    }
    // The records as the list file holds them now.
    std::vector<DicExterno> RexistrosGardados() const {
        Programa lido;
        lido.RutaPrograma = proba_.P.RutaPrograma;
        LerDicExternos(lido);
        return lido.DicExternos;
    }

  private:
    ProgramaProba proba_;
    std::unique_ptr<Form1> form_;
};

// A mouse click on the text of a list item, as the user selects it.
void PremerItem(QListWidget* lista, int fila) {
    // Clicks the centre of the item's rectangle, so the item must be visible.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(lista->item(fila)).center());
}

// ComprobarControl checks each control's name, caption, geometry and tab order and returns nullptr
// when it fails, so parent, enablement and visibility are checked only for controls it found.
TEST(Form4OpcionsControis, TitulosPosicionsTabulacionEMarcos) {
    const struct {
        const char* Pai;
        ControlEsperado Control;
    } controis[] = {
        {"Form4Opcions", {"Frame2", "Niveis de suxestións", 120, 120, 4572, 1452, 3}},
        {"Frame2", {"Check4Sux1", "Suxestións complexas", 120, 240, 1932, 432, 5}},
        {"Frame2", {"Check4Sux2", "Suxestións simples", 120, 720, 1812, 192, 6}},
        {"Frame2", {"Check4Sux3", "Sen suxestións", 120, 1080, 1812, 252, 7}},
        {"Frame2", {"Frame4", "Explicacións", 2280, 240, 2172, 1092, 11}},
        {"Frame4", {"Label4Explic", "", 120, 240, 1932, 732, 12}},
        {"Form4Opcions", {"Frame1", "Dicionarios externos", 120, 1680, 4572, 1815, 0}},
        {"Frame1", {"L1Diccionarios", "", 240, 360, 1812, 1185, 4}},
        {"Frame1", {"Bot1Agregar", "&Engadir", 2760, 480, 1212, 375, 2}},
        {"Frame1", {"Bot1Eliminar", "E&liminar", 2760, 1200, 1212, 375, 1}},
        {"Form4Opcions", {"Bot4Mais", "&Dicionario >>", 360, 3600, 1212, 372, 10}},
        {"Form4Opcions", {"Bot4Pechar", "&Aceptar", 2880, 3600, 1212, 372, 8}},
        {"Form4Opcions", {"Frame3", "Dicionario do usuario", 120, 4200, 4572, 2295, 9}},
    };
    Programa p;
    Form4Opcions form(p);
    form.Form_Load();
    EXPECT_EQ(form.windowTitle(), "Configuración do Tolvek");
    // 5028 / 15 = 335 and (4500 - 405) / 15 = 273.
    EXPECT_EQ(form.size(), QSize(5028 / 15, (4500 - 405) / 15));
    // The user dictionary panel starts hidden below the lower edge.
    EXPECT_GE(form.Frame3->y(), form.height());
    for (const auto& [pai, c] : controis) {
        QWidget* w = ComprobarControl(form, c);
        if (w == nullptr) {
            continue;
        }
        EXPECT_EQ(w->parentWidget()->objectName(), pai) << c.Nome;
        EXPECT_TRUE(w->isEnabled()) << c.Nome;
        EXPECT_FALSE(w->isHidden()) << c.Nome;
    }
    EXPECT_FALSE(form.L1Diccionarios->isSortingEnabled());
    // The form has no Data1 control.
    EXPECT_EQ(form.findChild<QWidget*>("Data1"), nullptr);
}

TEST(Form4OpcionsNivel, ExplicacionAoAbrirSegundoONivel) {
    const struct {
        int16_t Nivel;
        const char* Opcion;
        QString Explicacion;
    } casos[] = {
        {NivelSuxestionsSimples, "Check4Sux2", kSimples},
        {NivelSuxestionsComplexas, "Check4Sux1", kComplexas},
        {NivelSuxestionsNingunha, "Check4Sux3", kNingunhaAoAbrir},
    };
    for (const auto& c : casos) {
        Verificador v;
        ASSERT_TRUE(v.Arrancar());
        // Both the form loaded at start-up and one loaded again after closing.
        for (bool pechar : {true, false}) {
            // Set before each opening, as the dialog reads the level when it is filled.
            v.p().NivelSuxestions = c.Nivel;
            v.AbrirOpcions([&](Form4Opcions& f) {
                for (const char* opcion : {"Check4Sux1", "Check4Sux2", "Check4Sux3"}) {
                    EXPECT_EQ(f.findChild<QRadioButton*>(opcion)->isChecked(),
                              QString(opcion) == c.Opcion)
                        << c.Nivel << " " << opcion;
                }
                EXPECT_EQ(f.Label4Explic->text(), c.Explicacion) << c.Nivel;
                if (pechar) {
                    f.Bot4Pechar->click();
                }
            });
            // Only opening and closing the dialog leaves the level unchanged.
            EXPECT_EQ(v.p().NivelSuxestions, c.Nivel);
        }
    }
}

// Each click sets the level and the explanation; choosing none replaces the suggestions with a
// single empty string but leaves NumSuxestions at 2. The level starts at none, so the first click
// is a real change.
TEST(Form4OpcionsNivel, AsOpcionsCambianONivelEAExplicacion) {
    const struct {
        const char* Opcion;
        int16_t Nivel;
        QString Explicacion;
        bool BaleiraSuxestions;
    } pasos[] = {
        {"Check4Sux2", NivelSuxestionsSimples, kSimples, false},
        {"Check4Sux1", NivelSuxestionsComplexas, kComplexas, false},
        {"Check4Sux3", NivelSuxestionsNingunha, kNingunhaAoPremer, true},
        {"Check4Sux2", NivelSuxestionsSimples, kSimples, false},
    };
    Verificador v;
    ASSERT_TRUE(v.Arrancar());
    v.p().NivelSuxestions = NivelSuxestionsNingunha;
    v.AbrirOpcions([&](Form4Opcions& f) {
        for (const auto& paso : pasos) {
            // Refilled before every click so each step's effect on the suggestions is seen on its
            // own.
            const QStringList suxestions{"+casa", "cousa"};
            v.p().Suxestions = suxestions;
            v.p().NumSuxestions = 2;
            f.findChild<QRadioButton*>(paso.Opcion)->click();
            EXPECT_EQ(v.p().NivelSuxestions, paso.Nivel) << paso.Opcion;
            EXPECT_EQ(f.Label4Explic->text(), paso.Explicacion) << paso.Opcion;
            EXPECT_EQ(v.p().Suxestions,
                      paso.BaleiraSuxestions ? QStringList{QString()} : suxestions)
                << paso.Opcion;
            EXPECT_EQ(v.p().NumSuxestions, 2) << paso.Opcion;
        }
    });
    EXPECT_TRUE(v.Mensaxes().isEmpty());
}

// Ticking opens the dictionary's database and table and counts it active; unticking closes them;
// Eliminar is enabled only while unticked.
TEST(Form4OpcionsDicionarios, MarcarAbreEDesmarcarPechaODicionario) {
    const struct {
        Qt::CheckState Marca;
        bool Activo;
    } pasos[] = {{Qt::Checked, true}, {Qt::Unchecked, false}, {Qt::Checked, true}};
    Verificador v({{EstadoDicInactivo, kExemplo}});
    ASSERT_TRUE(v.Arrancar());
    Programa& p = v.p();
    EXPECT_FALSE(BuscarEnDicExternos(p, "teclado"));
    v.AbrirOpcions([&](Form4Opcions& f) {
        ASSERT_EQ(f.L1Diccionarios->count(), 1);
        QListWidgetItem* item = f.L1Diccionarios->item(0);
        EXPECT_EQ(item->checkState(), Qt::Unchecked);
        EXPECT_TRUE(f.Bot1Eliminar->isEnabled());
        for (const auto& paso : pasos) {
            item->setCheckState(paso.Marca);
            const std::string cal = paso.Activo ? "marcado" : "desmarcado";
            EXPECT_EQ(p.DicExternos[1].Estado, paso.Activo ? EstadoDicActivo : EstadoDicInactivo)
                << cal;
            EXPECT_EQ(p.BasesDicExternos[1] != nullptr, paso.Activo) << cal;
            EXPECT_EQ(p.TaboasDicExternos[1] != nullptr, paso.Activo) << cal;
            EXPECT_EQ(p.NumDicExternosActivos, paso.Activo ? 1 : 0) << cal;
            EXPECT_EQ(f.Bot1Eliminar->isEnabled(), !paso.Activo) << cal;
            EXPECT_EQ(BuscarEnDicExternos(p, "teclado"), paso.Activo) << cal;
            // "casa" is not in the external dictionary, whatever its state.
            EXPECT_FALSE(BuscarEnDicExternos(p, "casa")) << cal;
            // Held exclusively while active, released when unticked.
            EXPECT_EQ(v.LibreParaOutros(kExemplo), !paso.Activo) << cal;
        }
    });
    EXPECT_TRUE(v.Mensaxes().isEmpty());
}

// When ticking cannot open the file, a message naming it is recorded, the tick is undone and the
// record stays inactive; once the file is usable, ticking opens it.
TEST(Form4OpcionsDicionarios, MarcarSenPoderAbrirAvisaEQuedaInactivo) {
    const struct {
        const char* Descricion;
        // Makes the file unusable: moved out of the data folder (put back below), or
        // held open by the database returned.
        std::function<std::unique_ptr<dao::Database>(Verificador&)> Estragar;
    } casos[] = {
        {"ficheiro borrado",
         [](Verificador& v) {
             // Renamed rather than deleted, so it can be put back below.
             QFile::rename(v.Ruta(kExemplo), v.Ruta("apartado.lqd"));
             return std::unique_ptr<dao::Database>();
         }},
        {"ficheiro aberto por outro programa",
         [](Verificador& v) {
             return dao::OpenDatabase(v.Ruta(kExemplo), true, false, CadeaConexion(v.p()));
         }},
    };
    for (const auto& c : casos) {
        Verificador v({{EstadoDicInactivo, kExemplo}});
        ASSERT_TRUE(v.Arrancar()) << c.Descricion;
        Programa& p = v.p();
        v.AbrirOpcions([&](Form4Opcions& f) {
            ASSERT_EQ(f.L1Diccionarios->count(), 1);
            QListWidgetItem* item = f.L1Diccionarios->item(0);
            // Spoiled after the dialog is filled, so the item exists before the failure.
            auto retido = c.Estragar(v);
            item->setCheckState(Qt::Checked);
            ASSERT_EQ(v.Mensaxes().size(), 1) << c.Descricion;
            EXPECT_EQ(v.Mensaxes()[0].Estilo, 64) << c.Descricion;
            EXPECT_EQ(v.Mensaxes()[0].Titulo, "Corvane Tolvek") << c.Descricion;
            EXPECT_TRUE(v.Mensaxes()[0].Texto.contains(kExemplo)) << c.Descricion;
            EXPECT_EQ(item->checkState(), Qt::Unchecked) << c.Descricion;
            EXPECT_EQ(p.DicExternos[1].Estado, EstadoDicInactivo) << c.Descricion;
            EXPECT_EQ(p.BasesDicExternos[1], nullptr) << c.Descricion;
            EXPECT_EQ(p.TaboasDicExternos[1], nullptr) << c.Descricion;
            EXPECT_EQ(p.NumDicExternosActivos, 0) << c.Descricion;
            EXPECT_TRUE(f.Bot1Eliminar->isEnabled()) << c.Descricion;
            EXPECT_FALSE(BuscarEnDicExternos(p, "teclado")) << c.Descricion;

            // The program goes on: once the file is usable again, ticking opens it.
            retido.reset();
            QFile::rename(v.Ruta("apartado.lqd"), v.Ruta(kExemplo));
            item->setCheckState(Qt::Checked);
            // Still one message: the successful tick adds none.
            EXPECT_EQ(v.Mensaxes().size(), 1) << c.Descricion;
            EXPECT_EQ(p.DicExternos[1].Estado, EstadoDicActivo) << c.Descricion;
            EXPECT_EQ(p.NumDicExternosActivos, 1) << c.Descricion;
            EXPECT_TRUE(BuscarEnDicExternos(p, "teclado")) << c.Descricion;
        });
        // The main form has not ended despite the failure.
        EXPECT_FALSE(v.Form().Rematado()) << c.Descricion;
    }
}

// Before each click Eliminar is set to the opposite of the expected value, so the click itself
// must set it: row 0 is active, so it disables Eliminar, and row 1, inactive, enables it.
TEST(Form4OpcionsDicionarios, PremerUnActivoDesactivaEliminar) {
    Verificador v({{EstadoDicActivo, kExemplo}, {EstadoDicInactivo, "b.lqd"}});
    ASSERT_TRUE(v.Arrancar());
    const struct {
        int Fila;
        bool Eliminar;
    } pulsacions[] = {{1, true}, {0, false}, {1, true}, {1, true}, {0, false}, {0, false}};
    v.AbrirOpcions([&](Form4Opcions& f) {
        ASSERT_EQ(f.L1Diccionarios->count(), 2);
        // Opening makes the first item current: the active one.
        EXPECT_EQ(f.L1Diccionarios->currentRow(), 0);
        EXPECT_FALSE(f.Bot1Eliminar->isEnabled());
        for (const auto& c : pulsacions) {
            // A click on an item also enables the add button.
            f.Bot1Agregar->setEnabled(false);
            f.Bot1Eliminar->setEnabled(!c.Eliminar);
            PremerItem(f.L1Diccionarios, c.Fila);
            EXPECT_EQ(f.L1Diccionarios->currentRow(), c.Fila);
            EXPECT_EQ(f.Bot1Eliminar->isEnabled(), c.Eliminar) << c.Fila;
            EXPECT_TRUE(f.Bot1Agregar->isEnabled()) << c.Fila;
        }
        // Selecting opens and closes nothing.
        EXPECT_EQ(f.L1Diccionarios->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(f.L1Diccionarios->item(1)->checkState(), Qt::Unchecked);
    });
    EXPECT_EQ(v.p().NumDicExternosActivos, 1);
    EXPECT_NE(v.p().BasesDicExternos[1], nullptr);
    EXPECT_EQ(v.p().BasesDicExternos[2], nullptr);
}

// Removing frees the record in both cases; a free file is deleted, while a held file stays and a
// message is recorded.
TEST(Form4OpcionsDicionarios, EliminarOUnicoDicionario) {
    const struct {
        const char* Descricion;
        bool Retido;  // another program holds the file open
        QList<MensaxeMostrada> Mensaxes;
        bool QuedaOFicheiro;
    } casos[] = {
        {"libre", false, {}, false},
        {"retido", true, {{"Non se pode eliminar o dicionario", 64, "Corvane Tolvek"}}, true},
    };
    for (const auto& c : casos) {
        Verificador v({{EstadoDicInactivo, kExemplo}});
        ASSERT_TRUE(v.Arrancar()) << c.Descricion;
        Programa& p = v.p();
        std::unique_ptr<dao::Database> retido;
        if (c.Retido) {
            retido = dao::OpenDatabase(v.Ruta(kExemplo), true, false, CadeaConexion(p));
        }
        v.AbrirOpcions([&](Form4Opcions& f) {
            ASSERT_EQ(f.L1Diccionarios->count(), 1);
            ASSERT_TRUE(f.Bot1Eliminar->isEnabled());
            f.Bot1Eliminar->click();
            EXPECT_EQ(v.Mensaxes(), c.Mensaxes) << c.Descricion;
            // The list empties even when the file could not be deleted.
            EXPECT_EQ(f.L1Diccionarios->count(), 0) << c.Descricion;
            if (!c.Retido) {
                EXPECT_FALSE(f.L1Diccionarios->isEnabled());
                EXPECT_FALSE(f.Bot1Eliminar->isEnabled());
            }
            f.Bot4Pechar->click();
        });
        EXPECT_EQ(p.DicExternos[1].Estado, EstadoDicLibre) << c.Descricion;
        EXPECT_EQ(QFile::exists(v.Ruta(kExemplo)), c.QuedaOFicheiro) << c.Descricion;
        // Released before reopening, so only the freed record keeps it off the list.
        retido.reset();

        // Reopened, the dialog no longer lists it.
        v.AbrirOpcions([&](Form4Opcions& f) {
            EXPECT_EQ(f.L1Diccionarios->count(), 0) << c.Descricion;
            EXPECT_FALSE(f.L1Diccionarios->isEnabled()) << c.Descricion;
            EXPECT_FALSE(f.Bot1Eliminar->isEnabled()) << c.Descricion;
        });

        // After unloading, the saved list keeps the freed record with its name and source path;
        // the file has two entries.
        v.Form().Form1_Unload();
        const auto gardados = v.RexistrosGardados();
        ASSERT_EQ(gardados.size(), 2u) << c.Descricion;
        EXPECT_EQ(gardados[1].Estado, EstadoDicLibre) << c.Descricion;
        EXPECT_EQ(gardados[1].Nome, TextoFixo(kExemplo, DicExterno::LonxitudeNome)) << c.Descricion;
        EXPECT_EQ(gardados[1].Ruta, TextoFixo(RutaOrixe(kExemplo), DicExterno::LonxitudeRuta))
            << c.Descricion;
    }
}

// After a removal nothing is selected: a second press removes nothing more.
TEST(Form4OpcionsDicionarios, DuasPulsacionsDeEliminarBorranSoUn) {
    Verificador v({{EstadoDicInactivo, "un.lqd"}, {EstadoDicInactivo, "outro.lqd"}});
    ASSERT_TRUE(v.Arrancar());
    v.AbrirOpcions([&](Form4Opcions& f) {
        ASSERT_EQ(f.L1Diccionarios->count(), 2);
        // A row must be current for Eliminar to be enabled.
        f.L1Diccionarios->setCurrentRow(0);
        ASSERT_TRUE(f.Bot1Eliminar->isEnabled());
        f.Bot1Eliminar->click();
        EXPECT_EQ(f.L1Diccionarios->count(), 1);
        EXPECT_EQ(f.L1Diccionarios->currentItem(), nullptr);
        EXPECT_TRUE(f.L1Diccionarios->selectedItems().isEmpty());
        EXPECT_FALSE(f.Bot1Eliminar->isEnabled());
        // Clicking again with nothing current removes nothing, as the count shows.
        f.Bot1Eliminar->click();
        EXPECT_EQ(f.L1Diccionarios->count(), 1);
        f.Bot4Pechar->click();
    });
    EXPECT_FALSE(QFile::exists(v.Ruta("un.lqd")));
    EXPECT_TRUE(QFile::exists(v.Ruta("outro.lqd")));
    EXPECT_EQ(v.p().DicExternos[2].Estado, EstadoDicInactivo);
    EXPECT_TRUE(v.Mensaxes().isEmpty());
}

// Once correction has started the list, Agregar and Eliminar are all disabled; otherwise the list
// and Eliminar follow whether a dictionary exists, and Agregar keeps the state it had before the
// opening.
TEST(Form4OpcionsDicionarios, EstadoDosControisAoAbrir) {
    const struct {
        const char* Descricion;
        bool Iniciada;
        bool ConDicionario;
        bool AgregarAntes;
        bool Lista, Agregar, Eliminar;
    } casos[] = {
        {"antes da corrección", false, true, false, true, true, true},
        {"corrección iniciada", true, true, true, false, false, false},
        {"corrección iniciada, sen dicionarios", true, false, true, false, false, false},
        {"sen dicionarios", false, false, true, false, true, false},
        {"sen dicionarios, engadir desactivado", false, false, false, false, false, false},
    };
    for (const auto& c : casos) {
        Verificador v(c.ConDicionario ? std::vector<Dic>{{EstadoDicInactivo, kExemplo}}
                                      : std::vector<Dic>{});
        ASSERT_TRUE(v.Arrancar()) << c.Descricion;
        v.p().CorreccionIniciada = c.Iniciada ? Verdadeiro : Falso;
        // Set on the form loaded at start-up, before the first opening; the second opening uses a
        // fresh form, so Agregar is checked only on the first.
        v.Form().Opcions().Bot1Agregar->setEnabled(c.AgregarAntes);
        // The first opening uses the form loaded at start-up; each later one a fresh form.
        for (int apertura = 1; apertura <= 2; ++apertura) {
            v.AbrirOpcions([&](Form4Opcions& f) {
                EXPECT_EQ(f.L1Diccionarios->count(), c.ConDicionario ? 1 : 0) << c.Descricion;
                EXPECT_EQ(f.L1Diccionarios->isEnabled(), c.Lista) << c.Descricion;
                EXPECT_EQ(f.Bot1Eliminar->isEnabled(), c.Eliminar) << c.Descricion;
                if (apertura == 1) {
                    EXPECT_EQ(f.Bot1Agregar->isEnabled(), c.Agregar) << c.Descricion;
                }
                f.Bot4Pechar->click();
            });
        }
    }
}

TEST(Form4OpcionsForma, ColocadaMaisArribaDoCentro) {
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    // For a screen of 19200 by 10800 in the Twips scale, x = (19200 - 5028) / 2 = 7086 and y =
    // (10800 - 1500 - 4500) / 2 = 2400, each converted with Pixels.
    const QPoint esperado(Pixels((Twips(pantalla.width()) - 5028) / 2),
                          Pixels((Twips(pantalla.height()) - 1500 - 4500) / 2));
    Verificador v;
    ASSERT_TRUE(v.Arrancar());
    EXPECT_EQ(v.Form().Opcions().pos(), esperado);
    // Moved away while shown, it is placed again at its next loading.
    v.AbrirOpcions([](Form4Opcions& f) {
        f.move(0, 0);
        f.Bot4Pechar->click();
    });
    // The move is not kept, since the form is loaded again and placed again.
    EXPECT_EQ(v.Form().Opcions().pos(), esperado);
    EXPECT_EQ(v.Form().Opcions().size(), QSize(5028 / 15, (4500 - 405) / 15));
}

// Aceptar, the close box and Escape all unload the form; the fresh form is empty until the next
// opening fills it, and the level chosen before closing is kept.
TEST(Form4OpcionsForma, PecharDescargaAForma) {
    const struct {
        const char* Descricion;
        std::function<void(Form4Opcions&)> Pechar;
    } casos[] = {
        {"Aceptar", [](Form4Opcions& f) { f.Bot4Pechar->click(); }},
        {"caixa de pechar", [](Form4Opcions& f) { f.close(); }},
        {"Escape", [](Form4Opcions& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
    };
    for (const auto& c : casos) {
        Verificador v({{EstadoDicInactivo, kExemplo}});
        ASSERT_TRUE(v.Arrancar()) << c.Descricion;
        v.AbrirOpcions([&](Form4Opcions& f) {
            ASSERT_EQ(f.L1Diccionarios->count(), 1);
            // Check4Sux2 is clicked to show that the level persists after the form is replaced.
            f.Check4Sux2->click();
            c.Pechar(f);
            EXPECT_TRUE(f.Descargado()) << c.Descricion;
        });
        Form4Opcions& nova = v.Form().Opcions();
        EXPECT_FALSE(nova.Descargado()) << c.Descricion;
        EXPECT_EQ(nova.L1Diccionarios->count(), 0) << c.Descricion;
        EXPECT_TRUE(nova.Label4Explic->text().isEmpty()) << c.Descricion;
        EXPECT_FALSE(nova.Check4Sux2->isChecked()) << c.Descricion;
        // The next opening fills the fresh form again; the level chosen holds.
        v.AbrirOpcions([&](Form4Opcions& f) {
            EXPECT_EQ(f.L1Diccionarios->count(), 1) << c.Descricion;
            EXPECT_TRUE(f.Check4Sux2->isChecked()) << c.Descricion;
            EXPECT_EQ(f.Label4Explic->text(), kSimples) << c.Descricion;
        });
    }
}

}  // namespace
