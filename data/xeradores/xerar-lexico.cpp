// xerar-lexico VORNELT.LEX PRINCIPAL.tsv DUBIDAS.tsv: the rows of the main
// lexicon ("diccionario principal") and of the castilianisms ("dubidas") from
// the Hunspell dictionary that the dictionary file names, for tolvek-base.
//
// The main lexicon holds every form that the affix rules make for the entries
// with a part of speech other than a verb, and the infinitive (the entry
// itself) of every verb; conjugated forms belong to the verb analyser. Entries
// without a part of speech (language codes, the accented verb stems that need
// an affix) are left out, and so are those tagged only as personal names
// ("po:antropónimo"): tens of thousands of them, which the speller accepts by
// itself, would only come up as suggestions and make the checker reject the
// common word they spell in lower case; place names stay. So is every form
// that the checker could never read as one word: a form must be letters,
// digits and inner hyphens that Windows-1252 holds, with at least one letter,
// as the tokenizer cuts words. Every row is then put to the speller library
// with the same dictionary file: a form it refuses would make the checker
// reject it (a lexicon hit after the speller's refusal rejects the word), so
// one such row fails the build.
//
// The castilianisms come from the replacement table's whole-word pairs
// ("REP ^wrong$ right"): the wrong form in lower case and the right form as
// written, one row per pair in the table's order, repeats left out. A pair is
// kept only when the speller refuses the wrong form, as written and in lower
// case, and accepts every word of the right form, so that the checker never
// rejects a word the speller knows nor suggests one it refuses.
//
// Exit status: 0 written, 1 failed (nothing written), 2 wrong arguments.

#include "DiccionarioHunspell.h"

#include "platform/Ansi.h"
#include "speller/libortcli.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

#include <utility>

namespace {

QTextStream& Erros() {
    static QTextStream erros(stderr);
    return erros;
}

// The dictionary base path that the dictionary file names, as the speller
// library reads it: its first line that is not blank and does not begin with
// "#", relative to the file's folder when it is not absolute.
QString BaseDiccionario(const QString& rutaLex) {
    QFile f(rutaLex);
    if (!f.open(QIODevice::ReadOnly)) {
        throw ErroDiccionario("non se pode ler " + rutaLex.toStdString());
    }
    while (!f.atEnd()) {
        const QString linha = QString::fromUtf8(f.readLine()).trimmed();
        if (!linha.isEmpty() && !linha.startsWith(QLatin1Char('#'))) {
            return QFileInfo(rutaLex).dir().absoluteFilePath(linha);
        }
    }
    throw ErroDiccionario(rutaLex.toStdString() + " non nomea ningún dicionario");
}

// A character that continues a word for the tokenizer: letters, digits and
// the hyphen of Windows-1252, without the codes that also end a word.
bool CaracterDePalabra(QChar c) {
    const int codigo = codigoAnsi(c);
    if (codigo < 0) {
        return false;
    }
    if (codigo == '-' || (codigo >= '0' && codigo <= '9') || (codigo >= 'A' && codigo <= 'Z') ||
        (codigo >= 'a' && codigo <= 'z')) {
        return true;
    }
    return codigo >= 192 && codigo != 208 && codigo != 215 && codigo != 216 && codigo != 222 &&
           codigo != 247;
}

bool PalabraLexible(const QString& forma) {
    if (forma.isEmpty() || forma.startsWith(QLatin1Char('-')) || forma.endsWith(QLatin1Char('-'))) {
        return false;
    }
    bool letra = false;
    for (QChar c : forma) {
        if (!CaracterDePalabra(c)) {
            return false;
        }
        letra = letra || c.isLetter();
    }
    return letra;
}

bool Acepta(const QString& palabra) {
    QByteArray ansi = aAnsi(palabra);
    return SpellCheck(ansi.data()) == CodigoSpellCheckCorrecta;
}

bool TenCategoria(const EntradaDiccionario& e, QLatin1String prefixo) {
    for (const QString& campo : e.Morfoloxia) {
        if (campo.startsWith(prefixo)) {
            return true;
        }
    }
    return false;
}

// True when every part of speech of the entry, at least one, is a personal name.
bool SoAntroponimo(const EntradaDiccionario& e) {
    const QLatin1String categoria("po:");
    const QString antroponimo = QStringLiteral("po:antropónimo");
    bool algunha = false;
    for (const QString& campo : e.Morfoloxia) {
        if (campo.startsWith(categoria)) {
            if (campo != antroponimo) {
                return false;
            }
            algunha = true;
        }
    }
    return algunha;
}

QStringList FilasPrincipal(const DiccionarioHunspell& d) {
    QStringList filas;
    QSet<QString> vistas;
    for (const EntradaDiccionario& e : d.Entradas()) {
        QStringList formas;
        if (TenCategoria(e, QLatin1String("po:verbo"))) {
            if (d.EPalabra(e)) {
                formas << e.Palabra;
            }
        } else if (TenCategoria(e, QLatin1String("po:")) && !SoAntroponimo(e)) {
            formas = d.Formas(e);
        }
        for (const QString& forma : std::as_const(formas)) {
            if (PalabraLexible(forma) && !vistas.contains(forma)) {
                vistas.insert(forma);
                filas << forma;
            }
        }
    }
    return filas;
}

// The rows the speller refuses; none is allowed.
QStringList Rexeitadas(const QStringList& filas) {
    QStringList rexeitadas;
    for (const QString& f : filas) {
        if (!Acepta(f)) {
            rexeitadas << f;
        }
    }
    return rexeitadas;
}

QList<std::pair<QString, QString>> FilasDubidas(const DiccionarioHunspell& d) {
    QList<std::pair<QString, QString>> filas;
    QSet<QString> vistas;
    for (const ParSubstitucion& par : d.Substitucions()) {
        const QString castelan = par.Erronea.toLower();
        if (!PalabraLexible(par.Erronea) || Acepta(par.Erronea) ||
            (castelan != par.Erronea && Acepta(castelan))) {
            continue;
        }
        const QStringList palabras = par.Correcta.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool boa = !palabras.isEmpty();
        for (const QString& p : palabras) {
            boa = boa && PalabraLexible(p) && Acepta(p);
        }
        const QString galego = palabras.join(QLatin1Char(' '));
        const QString clave = castelan + QLatin1Char('\t') + galego;
        if (boa && !vistas.contains(clave)) {
            vistas.insert(clave);
            filas.append({castelan, galego});
        }
    }
    return filas;
}

void Escribir(const QString& ruta, const QStringList& linhas) {
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) {
        throw ErroDiccionario("non se pode escribir " + ruta.toStdString());
    }
    for (const QString& l : linhas) {
        f.write(l.toUtf8());
        f.write("\n");
    }
    if (!f.commit()) {
        throw ErroDiccionario("non se pode escribir " + ruta.toStdString());
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacion(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.size() != 4) {
        Erros() << "Uso: xerar-lexico VORNELT.LEX PRINCIPAL.tsv DUBIDAS.tsv\n";
        return 2;
    }
    QElapsedTimer reloxo;
    reloxo.start();
    try {
        const QString& rutaLex = argumentos[1];
        QByteArray lexAnsi = aAnsi(rutaLex);
        if (SpellInit(lexAnsi.data()) != OrtcliFeito) {
            throw ErroDiccionario("o corrector non carga o dicionario de " + rutaLex.toStdString());
        }
        const DiccionarioHunspell d(BaseDiccionario(rutaLex));

        const QStringList principal = FilasPrincipal(d);
        const QStringList rexeitadas = Rexeitadas(principal);
        if (!rexeitadas.isEmpty()) {
            Erros() << "xerar-lexico: o corrector rexeita " << rexeitadas.size()
                    << " formas do léxico xerado, por exemplo:";
            for (const QString& r : rexeitadas.mid(0, 20)) {
                Erros() << ' ' << r;
            }
            Erros() << '\n';
            return 1;
        }

        QStringList dubidas;
        for (const auto& [castelan, galego] : FilasDubidas(d)) {
            dubidas << castelan + QLatin1Char('\t') + galego;
        }
        Escribir(argumentos[2], principal);
        Escribir(argumentos[3], dubidas);
        QTextStream(stdout) << "xerar-lexico: " << d.Entradas().size() << " entradas, "
                            << principal.size() << " formas no diccionario principal, "
                            << dubidas.size() << " filas en dubidas, " << reloxo.elapsed()
                            << " ms\n";
    } catch (const ErroDiccionario& erro) {
        Erros() << "xerar-lexico: " << erro.what() << '\n';
        return 1;
    }
    return 0;
}
