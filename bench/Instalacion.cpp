#include "bench/Instalacion.h"

#include "checking/BaseLexica.h"
#include "checking/drivers/ModWord95.h"
#include "platform/Sistema.h"
#include "platform/dao/Contrasinal.h"
#include "suggestions/ModHeuristicas.h"

#include <QDir>

Instalacion::Instalacion(Servizos* servizos) {
    if (!dir_.isValid()) {
        Fallar(QStringLiteral("non se pode crear un cartafol temporal"));
    }
    qputenv("TOLVEK_SISTEMA", dir_.filePath(QStringLiteral("sistema")).toUtf8());
    Programa& p = p_;
    p.Servizo = servizos;
    p.RutaPrograma = dir_.filePath(QStringLiteral("instalacion"));
    p.Rutas[1] = dir_.filePath(QStringLiteral("instalacion/datos"));
    QDir().mkpath(Sistema::CartafolSystem32());
    QDir().mkpath(p.Rutas[1]);
    Copiar(QStringLiteral(TOLVEK_LIBORTCLI), Sistema::RutaLibortcli());
    Copiar(QStringLiteral(TOLVEK_BUILD "/data/volga.lqd"), RutaBaseLexica(p));
    vornelt_ = UnirRuta(p.RutaPrograma, QStringLiteral("vornelt.lex"));
    Copiar(QStringLiteral(TOLVEK_FONTE "/data/vornelt.lex"), vornelt_);

    // The built database uses the build's own password setting.
    p.Contrasinal = LerContrasinalConf(QStringLiteral(TOLVEK_BUILD));
    AbrirBaseLexica(p);
    QString ruta = vornelt_;
    if (p.Corrector.SpellInit(ruta) != OrtcliFeito) {
        Fallar(QStringLiteral("SpellInit non cargou o diccionario de ") + vornelt_);
    }
    // The library loads its dictionary on a thread of its own, and any call
    // waits for that load: wait here, so that no measure holds the load. The
    // empty word is never remembered.
    QString baleira;
    p.Corrector.SpellCheck(baleira);
    // No external dictionary is listed, so nothing shows a message.
    p.TipoProcesador = TipoProcesadorWordPerfect;
}

void PorTextoWord(Programa& p, QString texto) {
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    p.TextoRestante = texto + QLatin1Char(' ') + MarcaFinTexto;
    p.LonxitudeRestante = static_cast<int32_t>(p.TextoRestante.size());
    p.AnacoTexto.clear();
    p.FinTexto = Falso;
}

bool SeguintePalabraWord(Programa& p, QString& palabra) {
    palabra = ObterSeguintePalabraWord(p);
    if (p.FinTexto) {
        return false;
    }
    QuitarGuionsExtremos(palabra);
    return true;
}
