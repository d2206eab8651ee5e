/*
 * Reads a Hunspell dictionary, the ".aff" first and then the ".dic", into affix tables and
 * entries, and expands an entry into its word forms. The constructor's order matters: LerAfixos
 * sets marcasNumericas_ from FLAG, and LerMarcas then reads the entries' flags by it. Affix rules
 * are kept per flag in sufixos_ and prefixos_, and Formas applies them through AplicarSufixo and
 * AplicarPrefixo, which test each Posicion of a rule's condition with Admite. The NEEDAFFIX and
 * ONLYINCOMPOUND flags stay -1 when the ".aff" has none, and TenMarca never matches a negative
 * flag.
 */
#include "DiccionarioHunspell.h"

#include <QFile>

#include <algorithm>

namespace {

// Throws when the file cannot be opened. Trailing "\r" is chopped so CRLF files give the same
// lines; a file ending in a newline yields a last empty line, which both readers skip.
QList<QByteArray> LerLinhas(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        throw ErroDiccionario("non se pode ler " + ruta.toStdString());
    }
    QList<QByteArray> linhas = f.readAll().split('\n');
    for (QByteArray& l : linhas) {
        if (l.endsWith('\r')) {
            l.chop(1);
        }
    }
    return linhas;
}

bool Branco(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Splits on runs of blanks and tabs and never yields empty fields; "SFX  A Y 2" gives "SFX", "A",
// "Y", "2".
QStringList Campos(const QString& linha) {
    QStringList campos;
    qsizetype i = 0;
    while (i < linha.size()) {
        while (i < linha.size() && Branco(linha[i])) {
            ++i;
        }
        const qsizetype comezo = i;
        while (i < linha.size() && !Branco(linha[i])) {
            ++i;
        }
        if (i > comezo) {
            campos << linha.mid(comezo, i - comezo);
        }
    }
    return campos;
}

QStringList Campos(const QByteArray& linha) {
    return Campos(QString::fromUtf8(linha));
}

// Where Hunspell ends the word of a ".dic" line: at the first tab, or at the
// first blank before a morphological field "xx:"; the line's length otherwise.
qsizetype FinPalabra(const QString& linha) {
    // Example: in "casa/1 po:nome" the blank at 6 is followed by "po:", so 6 is returned; in "a
    // priori" no blank is followed by two letters and a colon, so the blank stays part of the
    // word.
    qsizetype fin = linha.size();
    for (qsizetype i = 0; i + 3 < linha.size(); ++i) {
        if (linha[i] == QLatin1Char('\t')) {
            return i;
        }
        if (linha[i] == QLatin1Char(' ') && !Branco(linha[i + 1]) && !Branco(linha[i + 2]) &&
            linha[i + 1] != QLatin1Char(':') && linha[i + 2] != QLatin1Char(':') &&
            linha[i + 3] == QLatin1Char(':')) {
            return i;
        }
    }
    // The loop stops three characters before the end, so a tab among the last three is found only
    // here.
    const qsizetype tab = linha.indexOf(QLatin1Char('\t'));
    return tab >= 0 ? tab : fin;
}

}  // namespace

bool DiccionarioHunspell::Posicion::Admite(QChar c) const {
    // A bracket class matches when membership differs from Negada: for "[^aeiou]", 'b' is not
    // contained, false != true, so it is admitted.
    return Calquera || (Caracteres.contains(c) != Negada);
}

DiccionarioHunspell::DiccionarioHunspell(const QString& base) {
    LerAfixos(base + QStringLiteral(".aff"));
    LerEntradas(base + QStringLiteral(".dic"));
}

std::vector<int> DiccionarioHunspell::LerMarcas(const QString& texto) const {
    std::vector<int> marcas;
    // Numeric flags: "12,7" gives {12, 7}, empty parts are skipped, and any part that is not a
    // number throws. Otherwise each UTF-16 unit is one flag, "AB" giving {65, 66}.
    if (marcasNumericas_) {
        for (const QString& parte : texto.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            marcas.push_back(parte.toInt(&ok));
            if (!ok) {
                throw ErroDiccionario("marca non numérica: " + texto.toStdString());
            }
        }
    } else {
        for (QChar c : texto) {
            marcas.push_back(c.unicode());
        }
    }
    return marcas;
}

std::vector<DiccionarioHunspell::Posicion> DiccionarioHunspell::LerCondicion(const QString& texto) {
    std::vector<Posicion> condicion;
    // A bare "." is no condition at all: the empty vector makes the affix functions check nothing.
    if (texto == QLatin1String(".")) {
        return condicion;
    }
    for (qsizetype i = 0; i < texto.size(); ++i) {
        Posicion p;
        if (texto[i] == QLatin1Char('.')) {
            p.Calquera = true;
        } else if (texto[i] == QLatin1Char('[')) {
            const qsizetype fin = texto.indexOf(QLatin1Char(']'), i);
            if (fin < 0) {
                throw ErroDiccionario("condición sen ]: " + texto.toStdString());
            }
            QString dentro = texto.mid(i + 1, fin - i - 1);
            if (dentro.startsWith(QLatin1Char('^'))) {
                p.Negada = true;
                dentro.remove(0, 1);
            }
            p.Caracteres = dentro;
            // Jumping to "]" lets the loop's ++i step past the class, so "[^aeiou]r" gives two
            // positions.
            i = fin;
        } else {
            p.Caracteres = texto[i];
        }
        condicion.push_back(p);
    }
    return condicion;
}

void DiccionarioHunspell::LerAfixos(const QString& ruta) {
    const QList<QByteArray> linhas = LerLinhas(ruta);
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        const QStringList c = Campos(linhas[n]);
        if (c.isEmpty() || c[0].startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QString& orde = c[0];
        // Lines are decoded as UTF-8 by Campos, so any other SET is refused.
        if (orde == QLatin1String("SET") && c.size() > 1 && c[1] != QLatin1String("UTF-8")) {
            throw ErroDiccionario("só se len dicionarios UTF-8, non " + c[1].toStdString());
        } else if (orde == QLatin1String("FLAG") && c.size() > 1) {
            // Only "num" is accepted; without a FLAG line flags stay one character each.
            if (c[1] != QLatin1String("num")) {
                throw ErroDiccionario("FLAG " + c[1].toStdString() + " non se le");
            }
            marcasNumericas_ = true;
        } else if (orde == QLatin1String("AF") || orde == QLatin1String("AM")) {
            throw ErroDiccionario("os alias de marcas (AF, AM) non se len");
        } else if (orde == QLatin1String("NEEDAFFIX") && c.size() > 1) {
            necesitaAfixo_ = LerMarcas(c[1]).at(0);
        } else if (orde == QLatin1String("ONLYINCOMPOUND") && c.size() > 1) {
            soEnCompostos_ = LerMarcas(c[1]).at(0);
        } else if (orde == QLatin1String("REP") && c.size() >= 3 &&
                   c[1].startsWith(QLatin1Char('^')) && c[1].endsWith(QLatin1Char('$'))) {
            // Hunspell reads "_" as a blank; some right forms are written with
            // blanks instead, and the whole rest of the line is the right form.
            QString correcta = c.mid(2).join(QLatin1Char(' '));
            correcta.replace(QLatin1Char('_'), QLatin1Char(' '));
            substitucions_.push_back({c[1].mid(1, c[1].size() - 2), correcta});
        } else if ((orde == QLatin1String("SFX") || orde == QLatin1String("PFX")) &&
                   c.size() >= 4 && (c[2] == QLatin1String("Y") || c[2] == QLatin1String("N"))) {
            const int marca = LerMarcas(c[1]).at(0);
            const bool cruzado = c[2] == QLatin1String("Y");
            const int numero = c[3].toInt();
            // operator[] creates the flag's table even for a count of 0; a second header with the
            // same flag appends to the same table.
            auto& taboa = (orde == QLatin1String("SFX") ? sufixos_ : prefixos_)[marca];
            for (int k = 0; k < numero; ++k) {
                // The rule lines are consumed here by advancing n, so they must follow the header
                // directly: a blank or comment line in the block fails the check below and throws.
                if (++n >= linhas.size()) {
                    throw ErroDiccionario("faltan liñas de " + orde.toStdString());
                }
                const QStringList e = Campos(linhas[n]);
                if (e.size() < 4 || e[0] != orde) {
                    throw ErroDiccionario("liña de afixo mal formada: " + linhas[n].toStdString());
                }
                Afixo a;
                a.Cruzado = cruzado;
                // "0" in the strip or append field means an empty string.
                a.Quitar = e[2] == QLatin1String("0") ? QString() : e[2];
                QString engadir = e[3];
                const qsizetype barra = engadir.indexOf(QLatin1Char('/'));
                // An append field such as "es/5" gives Engadir "es" and Continuacion {5}.
                if (barra >= 0) {
                    a.Continuacion = LerMarcas(engadir.mid(barra + 1));
                    engadir.truncate(barra);
                }
                a.Engadir = engadir == QLatin1String("0") ? QString() : engadir;
                // A rule line without a condition field behaves as ".".
                a.Condicion = LerCondicion(e.size() > 4 ? e[4] : QStringLiteral("."));
                taboa.push_back(a);
            }
        }
    }
}

void DiccionarioHunspell::LerEntradas(const QString& ruta) {
    const QList<QByteArray> linhas = LerLinhas(ruta);
    // The first line is the number of entries.
    for (qsizetype n = 1; n < linhas.size(); ++n) {
        QString linha = QString::fromUtf8(linhas[n]);
        if (linha.trimmed().isEmpty()) {
            continue;
        }
        const qsizetype fin = FinPalabra(linha);
        EntradaDiccionario entrada;
        entrada.Morfoloxia = Campos(linha.mid(fin));
        QString palabra = linha.left(fin).trimmed();
        // "\/" is a slash of the word; a slash at the start belongs to the word.
        qsizetype barra = -1;
        // Starting at 1 keeps a leading slash in the word; the first slash not preceded by a
        // backslash splits word from flags. "a\/b/3" splits at 4, giving the word "a/b" and flags
        // {3}.
        for (qsizetype i = 1; i < palabra.size(); ++i) {
            if (palabra[i] == QLatin1Char('/') && palabra[i - 1] != QLatin1Char('\\')) {
                barra = i;
                break;
            }
        }
        if (barra >= 0) {
            entrada.Marcas = LerMarcas(palabra.mid(barra + 1));
            palabra.truncate(barra);
        }
        palabra.replace(QStringLiteral("\\/"), QStringLiteral("/"));
        entrada.Palabra = palabra;
        entradas_.push_back(std::move(entrada));
    }
}

bool DiccionarioHunspell::TenMarca(const std::vector<int>& marcas, int marca) const {
    // The negative check makes an absent NEEDAFFIX or ONLYINCOMPOUND (-1) match nothing.
    return marca >= 0 && std::find(marcas.begin(), marcas.end(), marca) != marcas.end();
}

bool DiccionarioHunspell::EPalabra(const EntradaDiccionario& entrada) const {
    return !TenMarca(entrada.Marcas, necesitaAfixo_) && !TenMarca(entrada.Marcas, soEnCompostos_);
}

QString DiccionarioHunspell::AplicarSufixo(const Afixo& a, const QString& palabra) {
    const qsizetype n = palabra.size();
    const auto k = static_cast<qsizetype>(a.Condicion.size());
    // n must exceed the strip's length, so stripping never empties the word. The condition is
    // tested on the last k characters of the word before stripping.
    if (n <= a.Quitar.size() || n < k || !palabra.endsWith(a.Quitar)) {
        return {};
    }
    for (qsizetype i = 0; i < k; ++i) {
        if (!a.Condicion[i].Admite(palabra[n - k + i])) {
            return {};
        }
    }
    // Example: "cantar" with strip "r", append "mos" and condition "[aei]r" (k = 2): positions 4
    // and 5 are 'a' and 'r', both admitted, so "canta" + "mos" gives "cantamos".
    return palabra.left(n - a.Quitar.size()) + a.Engadir;
}

QString DiccionarioHunspell::AplicarPrefixo(const Afixo& a, const QString& palabra) {
    const qsizetype n = palabra.size();
    const auto k = static_cast<qsizetype>(a.Condicion.size());
    if (n <= a.Quitar.size() || n < k || !palabra.startsWith(a.Quitar)) {
        return {};
    }
    for (qsizetype i = 0; i < k; ++i) {
        // For a prefix the condition covers the first k characters instead.
        if (!a.Condicion[i].Admite(palabra[i])) {
            return {};
        }
    }
    return a.Engadir + palabra.mid(a.Quitar.size());
}

QStringList DiccionarioHunspell::Formas(const EntradaDiccionario& entrada) const {
    QStringList formas;
    const QString& raiz = entrada.Palabra;
    // A NEEDAFFIX or ONLYINCOMPOUND flag on the entry drops only the root itself; its affixed
    // forms are still made.
    if (EPalabra(entrada)) {
        formas << raiz;
    }
    // Suffixed forms that a prefix may still take.
    QStringList cruzables;
    for (int marca : entrada.Marcas) {
        const auto s = sufixos_.find(marca);
        if (s == sufixos_.end()) {
            continue;
        }
        for (const Afixo& a : s->second) {
            const QString forma = AplicarSufixo(a, raiz);
            if (forma.isEmpty()) {
                continue;
            }
            // A suffix whose continuation carries NEEDAFFIX adds no form of its own and feeds no
            // cross products, but its continuation suffixes below still apply to it.
            if (!TenMarca(a.Continuacion, necesitaAfixo_)) {
                formas << forma;
                if (a.Cruzado) {
                    cruzables << forma;
                }
            }
            // Second-level suffixes go one level only: their own continuation flags are not
            // followed, and their forms are never prefixed.
            for (int seguinte : a.Continuacion) {
                const auto s2 = sufixos_.find(seguinte);
                if (s2 == sufixos_.end()) {
                    continue;
                }
                for (const Afixo& a2 : s2->second) {
                    const QString forma2 = AplicarSufixo(a2, forma);
                    if (!forma2.isEmpty() && !TenMarca(a2.Continuacion, necesitaAfixo_)) {
                        formas << forma2;
                    }
                }
            }
        }
    }
    for (int marca : entrada.Marcas) {
        const auto p = prefixos_.find(marca);
        if (p == prefixos_.end()) {
            continue;
        }
        for (const Afixo& a : p->second) {
            // A prefix carrying NEEDAFFIX is skipped whole, cross products included.
            if (TenMarca(a.Continuacion, necesitaAfixo_)) {
                continue;
            }
            const QString forma = AplicarPrefixo(a, raiz);
            if (!forma.isEmpty()) {
                formas << forma;
            }
            // Both sides must allow the cross product: cruzables holds only suffixed forms whose
            // suffix had "Y", and the prefix needs "Y" too.
            if (!a.Cruzado) {
                continue;
            }
            for (const QString& sufixada : cruzables) {
                const QString cruzada = AplicarPrefixo(a, sufixada);
                if (!cruzada.isEmpty()) {
                    formas << cruzada;
                }
            }
        }
    }
    return formas;
}
