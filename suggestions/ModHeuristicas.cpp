#include "suggestions/ModHeuristicas.h"

#include "platform/Ansi.h"
#include "platform/ErroExecucion.h"

#include <QListWidget>

namespace {

const QString kFabricante = QStringLiteral("corvane");
const QStringList kCreditos = {
    QStringLiteral("Tecnoloxías da lingua"),
    QStringLiteral("Dicionarios"),
    QStringLiteral("Corrección ortográfica"),
    QStringLiteral("https://corvane.example"),
};

}  // namespace

bool ExisteEnSuxestions(const Programa& p, const QString& candidato) {
    return p.Suxestions.contains(candidato.toLower());
}

void EngadirSuxestion(Programa& p, const QString& suxestion) {
    p.Suxestions.resize(p.NumSuxestions + 1);
    p.Suxestions[p.NumSuxestions] = suxestion;
    ++p.NumSuxestions;
}

void BaleirarSuxestions(Programa& p) {
    p.UltimoCastelanismo.clear();
    p.Suxestions = QStringList{QString()};
    p.NumSuxestions = 0;
    p.UltimaSuxestionMarcada = -1;
}

bool BuscarCastelanismo(Programa& p, const QString& palabra) {
    if (p.NivelSuxestions == NivelSuxestionsNingunha) {
        return false;
    }
    const QString lw = palabra.toLower();
    BaleirarSuxestions(p);
    if (p.NivelSuxestions == NivelSuxestionsSimples) {
        return false;
    }
    dao::Recordset& dubidas = *p.TaboaDubidas;
    dubidas.Seek(QStringLiteral("="), lw);
    if (dubidas.NoMatch()) {
        return false;
    }
    bool atopado = false;
    // The seek ignores case; the rows of the word are those equal to it exactly.
    while (!dubidas.EOF_() && dubidas.Fields(QStringLiteral("termocastelan")).Value() == lw) {
        EngadirSuxestion(p, dubidas.Fields(QStringLiteral("termogalego")).Value().Texto());
        ++p.UltimaSuxestionMarcada;
        p.UltimoCastelanismo = palabra;
        atopado = true;
        dubidas.MoveNext();
    }
    return atopado;
}

void QuitarGuionsExtremos(QString& palabra) {
    const QChar guion = QLatin1Char('-');
    const qsizetype primeiro = palabra.indexOf(guion);
    if (primeiro < 0) {
        return;
    }
    if (primeiro == 0) {
        palabra.remove(0, 1);
        if (palabra.size() > 1 && palabra.indexOf(guion) == palabra.size() - 1) {
            palabra.chop(1);
        }
    } else if (primeiro == palabra.size() - 1) {
        palabra.chop(1);
    }
}

void SepararLetras(const QString& palabra, QStringList& letras, QStringList& minusculas) {
    constexpr int kSubindiceFora = 9;
    if (letras.size() <= palabra.size() || minusculas.size() <= palabra.size()) {
        throw ErroExecucion(kSubindiceFora);
    }
    for (qsizetype i = 1; i <= palabra.size(); ++i) {
        letras[i] = palabra[i - 1];
        minusculas[i] = letras[i].toLower();
    }
}

bool EMaiuscula(const QString& letra) {
    if (letra.isEmpty()) {
        return false;
    }
    const int codigo = codigoAnsi(letra[0]);
    return (codigo >= 65 && codigo <= 90) || (codigo >= 192 && codigo <= 223);
}

bool TenTodasMaiusculas(const QStringList& letras, int n) {
    if (n < 1) {
        return false;
    }
    for (int i = 1; i <= n; ++i) {
        if (!EMaiuscula(letras.value(i))) {
            return false;
        }
    }
    return true;
}

bool TenPrimeiraMaiuscula(const QStringList& letras) {
    return EMaiuscula(letras.value(1));
}

void CapitalizarPrimeira(QString& s) {
    s = s.left(1).toUpper() + s.mid(1);
}

void EncherListaSuxestions(Programa& p, QListWidget* lista, const QString& palabra) {
    const int n = static_cast<int>(palabra.size());
    QStringList letras(n + 1), minusculas(n + 1);
    SepararLetras(palabra, letras, minusculas);
    const bool todasMaiusculas = TenTodasMaiusculas(letras, n);
    const bool primeiraMaiuscula = !todasMaiusculas && TenPrimeiraMaiuscula(letras);

    if (palabra.toLower() == kFabricante) {
        lista->setEnabled(true);
        lista->addItems(kCreditos);
        lista->setCurrentRow(0);
        return;
    }
    for (qsizetype i = 0; i < p.Suxestions.size(); ++i) {
        const QString& s = p.Suxestions[i];
        if (s.size() <= 1) {
            continue;
        }
        p.TaboaNonSuxerir->Seek(QStringLiteral("="), s.toLower());
        if (!p.TaboaNonSuxerir->NoMatch()) {
            continue;
        }
        QString texto = s;
        if (todasMaiusculas) {
            texto = s.toUpper();
        } else if (primeiraMaiuscula) {
            CapitalizarPrimeira(texto);
        }
        if (i <= p.UltimaSuxestionMarcada) {
            texto.prepend(MarcaSuxestion);
        }
        lista->addItem(texto);
    }
    if (p.Suxestions.isEmpty() || p.Suxestions[0].isEmpty()) {
        lista->addItem(QStringLiteral("(Non hai suxestións)"));
        lista->setEnabled(false);
    } else if (lista->count() > 0) {
        lista->setEnabled(true);
        lista->setCurrentRow(0);
    }
}
