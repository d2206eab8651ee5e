/*
 * Opens the lexical database volga.lqd and keeps its tables and named queries in the program
 * state, then releases them all again. AbrirBaseLexica builds the path from the second entry of
 * Rutas and the connection string from CadeaConexion, opens each table with a named index already
 * set, and looks up the named queries. CerrarBasesDatos releases the tables and the external
 * dictionaries' tables and bases first, then clears the query pointers and closes the database
 * last.
 */
#include "checking/BaseLexica.h"

#include "platform/ErroExecucion.h"
#include "platform/Sistema.h"

namespace {

// Sets the index by name on the freshly opened table, so each returned recordset already orders
// and searches by that index.
std::unique_ptr<dao::Recordset> AbrirTaboa(Programa& p, const char* taboa, const char* indice) {
    auto recordset = p.BaseLexica->OpenRecordset(QString::fromUtf8(taboa), dao::dbOpenTable);
    recordset->Index(QString::fromUtf8(indice));
    return recordset;
}

dao::QueryDef* Consulta(Programa& p, const char* nome) {
    return p.BaseLexica->QueryDefs(QString::fromUtf8(nome));
}

}  // namespace

QString RutaBaseLexica(const Programa& p) {
    return UnirRuta(p.Rutas[1], QStringLiteral("volga.lqd"));
}

void AbrirBaseLexica(Programa& p) {
    p.BaseLexica = dao::OpenDatabase(RutaBaseLexica(p), true, false, CadeaConexion(p));
    p.TaboaPrincipal = AbrirTaboa(p, "diccionario principal", "entrada");
    p.TaboaSecundaria = AbrirTaboa(p, "diccionario secundario", "termo");
    p.ConsultaAproximacion = Consulta(p, "consulta primeira aproximacion");
    p.TaboaVerbos = AbrirTaboa(p, "VERBOS C1C2C3C4C5", "RAICES");
    p.TaboaDubidasVerbos = AbrirTaboa(p, "dubidas verbos", "raiz erronea");
    p.TaboaDesinencias = AbrirTaboa(p, "xdesinencias do mundo mundial", "formas");
    // The same table as TaboaVerbos, opened a second time so that each recordset keeps its own
    // index.
    p.TaboaVerbosAcentuados = AbrirTaboa(p, "VERBOS C1C2C3C4C5", "raices acentuadas");
    p.ConsultaExcepcionsRaices = Consulta(p, "Consulta Excepcions Raices");
    p.ConsultaExcepcionsDesinencias = Consulta(p, "Consulta Excepcions Desinencias");
    p.ConsultaDubidasDesinencias = Consulta(p, "Consulta dubidas desinencias");
    p.ConsultaDubidasRaices = Consulta(p, "Consulta dubidas raices");
    p.ConsultaDubidasDesiraices = Consulta(p, "Consulta dubidas desiraices");
    p.TaboaDubidas = AbrirTaboa(p, "dubidas", "termocastelan");
    p.TaboaNonSuxerir = AbrirTaboa(p, "non_suxerir", "palabra");
}

void CerrarBasesDatos(Programa& p) {
    SeguirTrasErro seguir;
    for (auto* taboa :
         {&p.TaboaPrincipal, &p.TaboaSecundaria, &p.TaboaVerbos, &p.TaboaDubidasVerbos,
          &p.TaboaDesinencias, &p.TaboaVerbosAcentuados, &p.TaboaDubidas, &p.TaboaNonSuxerir}) {
        seguir([&] { taboa->reset(); });
    }
    for (auto& taboa : p.TaboasDicExternos) {
        seguir([&] { taboa.reset(); });
    }
    for (auto& base : p.BasesDicExternos) {
        seguir([&] { base.reset(); });
    }
    // The queries belong to the database and close with it.
    p.ConsultaAproximacion = p.ConsultaExcepcionsRaices = p.ConsultaExcepcionsDesinencias =
        p.ConsultaDubidasDesinencias = p.ConsultaDubidasRaices = p.ConsultaDubidasDesiraices =
            nullptr;
    // Closed after every table and query pointer that came from it has been released.
    seguir([&] { p.BaseLexica.reset(); });
}
