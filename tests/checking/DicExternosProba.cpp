#include "checking/ModDicExternos.h"

#include "CartafolProba.h"
#include "platform/Ansi.h"
#include "platform/ErroExecucion.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {

QByteArray Rexistro(uint8_t estado, const QString& ruta, const QString& nome) {
    QByteArray bytes(1, static_cast<char>(estado));
    bytes += aAnsi(ruta).leftJustified(255, ' ', true);
    bytes += aAnsi(nome).leftJustified(50, ' ', true);
    return bytes;
}

class ListaDicExternos : public ::testing::Test {
  protected:
    void SetUp() override { p_.RutaPrograma = sistema_.CrearCartafol("instalacion"); }
    QString Ruta() const { return RutaListaDicExternos(p_); }
    void Escribir(const QByteArray& bytes) {
        sistema_.EscribirFicheiro("instalacion/diccionarios.ovk", bytes);
    }

    CartafolSistemaProba sistema_;
    Programa p_;
};

TEST_F(ListaDicExternos, SenFicheiroCreaoBaleiro) {
    LerDicExternos(p_);
    EXPECT_EQ(p_.NumDicExternos, 0);
    EXPECT_TRUE(QFile::exists(Ruta()));
    GardarDicExternos(p_);
    EXPECT_EQ(LerFicheiro(Ruta()), QByteArray());
}

TEST_F(ListaDicExternos, TresRexistrosEUnAnacoSeConservanByteABbyte) {
    QByteArray bytes = Rexistro(1, "C:\\Termos\\a.lqd", "a.lqd") +
                       Rexistro(0, "C:\\Termos\\Coruña.lqd", "Coruña.lqd") + Rexistro(2, "", "");
    QByteArray anaco(100, '\0');
    for (int i = 0; i < anaco.size(); ++i) {
        anaco[i] = static_cast<char>(i * 7);
    }
    bytes += anaco;
    ASSERT_EQ(bytes.size(), 306 * 3 + 100);
    Escribir(bytes);

    LerDicExternos(p_);
    ASSERT_EQ(p_.NumDicExternos, 3);
    EXPECT_EQ(p_.DicExternos[1].Estado, EstadoDicActivo);
    EXPECT_EQ(p_.DicExternos[2].Nome.trimmed(), "Coruña.lqd");
    EXPECT_EQ(p_.DicExternos[2].Nome.size(), 50);
    EXPECT_EQ(p_.DicExternos[3].Estado, EstadoDicLibre);

    GardarDicExternos(p_);
    EXPECT_EQ(LerFicheiro(Ruta()), bytes);
}

TEST_F(ListaDicExternos, MaisDe254RexistrosDesborda) {
    QByteArray bytes;
    for (int i = 0; i < 254; ++i) {
        bytes += Rexistro(0, "", QStringLiteral("d%1.lqd").arg(i));
    }
    Escribir(bytes);
    LerDicExternos(p_);
    EXPECT_EQ(p_.NumDicExternos, 254);

    Escribir(bytes + Rexistro(0, "", "outro.lqd"));
    try {
        LerDicExternos(p_);
        FAIL() << "esperaba o desbordamento";
    } catch (const ErroExecucion& e) {
        EXPECT_EQ(e.Numero(), 6);
    }
}

TEST_F(ListaDicExternos, GardaSoAteNumDicExternosEAliñaONome) {
    Escribir(Rexistro(0, "", "a.lqd") + Rexistro(0, "", "b.lqd"));
    LerDicExternos(p_);
    p_.NumDicExternos = 1;
    p_.DicExternos[1].Nome = TextoFixo("  novo.lqd", 50).trimmed();
    p_.DicExternos[1].Estado = EstadoDicLibre;
    GardarDicExternos(p_);
    EXPECT_EQ(LerFicheiro(Ruta()), Rexistro(2, "", "novo.lqd") + Rexistro(0, "", "b.lqd"));
}

TEST_F(ListaDicExternos, BuscarIndicePorNomeSenBrancos) {
    Escribir(Rexistro(2, "", "") + Rexistro(1, "", "a.lqd") + Rexistro(0, "", "  b.lqd"));
    LerDicExternos(p_);
    const struct {
        QString Nome;
        int Indice;
    } casos[] = {{"a.lqd", 2}, {"b.lqd ", 3}, {"B.lqd", 0}, {"c.lqd", 0}, {"", 1}};
    for (const auto& c : casos) {
        EXPECT_EQ(BuscarIndiceDicExterno(p_, c.Nome), c.Indice) << c.Nome.toStdString();
    }
}

}  // namespace
