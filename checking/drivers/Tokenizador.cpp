#include "checking/drivers/Tokenizador.h"

#include "platform/Ansi.h"
#include "platform/CadeasVb.h"
#include "platform/ErroExecucion.h"
#include "platform/procesador/Documento.h"
#include "suggestions/ModHeuristicas.h"

namespace {

const QString kSaltoLinea = QStringLiteral("\r\n");

// Runs the reader's steps: the WordPerfect copy skips a failing step and goes
// on with the next; the Word copy lets the failure reach its caller.
class ExecutorPasos {
  public:
    explicit ExecutorPasos(CopiaTokenizador copia) : copia_(copia) {}
    template <class Paso>
    void operator()(Paso&& paso) {
        if (copia_ == CopiaTokenizador::Wp8) {
            seguir_(std::forward<Paso>(paso));
        } else {
            std::forward<Paso>(paso)();
        }
    }

  private:
    CopiaTokenizador copia_;
    SeguirTrasErro seguir_;
};

// s = Right(s, n), in place: the front goes, the rest is not copied.
void QuedarCoFinal(QString& s, qsizetype n) {
    if (n < 0) {
        throw ErroExecucion(ErroChamadaNonValida);
    }
    if (n < s.size()) {
        s.remove(0, s.size() - n);
    }
}

// s = Mid(s, inicio), in place.
void QuedarDesde(QString& s, qsizetype inicio) {
    if (inicio < 1) {
        throw ErroExecucion(ErroChamadaNonValida);
    }
    s.remove(0, inicio - 1);
}

}  // namespace

bool EInicioPalabra(QChar c) {
    return EInicioPalabraAnsi(c);
}

bool ESeparador(QChar c, CopiaTokenizador copia) {
    return ESeparadorAnsi(c, copia == CopiaTokenizador::Wp8);
}

namespace {

const QChar kGuion = QLatin1Char('-');

// The reader begins a word at a word-start character when the characters
// before it that its scan passes over (those of neither class) follow the
// text's start, a blank or a separator: after a separator the reader goes on
// with the rest of the token, and after a blank with the next token.
bool ComezaPalabra(const CaracterEn& caracter, qsizetype inicio, CopiaTokenizador copia) {
    if (!EInicioPalabra(caracter(inicio))) {
        return false;
    }
    qsizetype antes = inicio - 1;
    while (antes >= 0 && !EInicioPalabra(caracter(antes)) && !ESeparador(caracter(antes), copia)) {
        --antes;
    }
    return antes < 0 || ESeparador(caracter(antes), copia);
}

// Whether the reader gives the word from inicio to fin (fin excluded): it
// begins there, holds no separator, and a separator (a blank is one) or the
// end of the text follows it.
bool EPalabraLida(const CaracterEn& caracter, qsizetype lonxitude, qsizetype inicio, qsizetype fin,
                  CopiaTokenizador copia) {
    if (inicio < 0 || fin > lonxitude || inicio >= fin || !ComezaPalabra(caracter, inicio, copia)) {
        return false;
    }
    for (qsizetype i = inicio; i < fin; ++i) {
        if (ESeparador(caracter(i), copia)) {
            return false;
        }
    }
    return fin == lonxitude || ESeparador(caracter(fin), copia);
}

}  // namespace

bool EPalabraEnteira(const CaracterEn& caracter, qsizetype lonxitude, qsizetype inicio,
                     qsizetype fin, CopiaTokenizador copia) {
    if (inicio < 0 || fin > lonxitude || inicio >= fin) {
        return false;
    }
    // The word read may hold one hyphen more on each side, trimmed off by the
    // driver before it was shown.
    const qsizetype inicioLido = inicio > 0 && caracter(inicio - 1) == kGuion ? inicio - 1 : inicio;
    const qsizetype finLido = fin < lonxitude && caracter(fin) == kGuion ? fin + 1 : fin;
    for (qsizetype a = inicioLido; a <= inicio; ++a) {
        for (qsizetype b = fin; b <= finLido; ++b) {
            if (!EPalabraLida(caracter, lonxitude, a, b, copia)) {
                continue;
            }
            QString palabra;
            palabra.reserve(b - a);
            for (qsizetype i = a; i < b; ++i) {
                palabra.append(caracter(i));
            }
            const qsizetype quitadoAntes = palabra.startsWith(kGuion) ? 1 : 0;
            QuitarGuionsExtremos(palabra);
            if (a + quitadoAntes == inicio && inicio + palabra.size() == fin) {
                return true;
            }
        }
    }
    return false;
}

bool EPalabraEnteira(const Documento& documento, Rango rango, CopiaTokenizador copia) {
    return EPalabraEnteira(
        [&documento](qsizetype posicion) { return documento.Caracter(static_cast<int>(posicion)); },
        documento.Lonxitude(), rango.Inicio, rango.Fin, copia);
}

void PorTextoRestante(Programa& p, const QString& copia) {
    QString texto = copia;
    for (QChar& c : texto) {
        const char16_t u = c.unicode();
        if (u == 0 || u == MarcaFinTexto[0] || u == MarcaFinTexto[1]) {
            c = QLatin1Char(' ');
        }
    }
    p.TextoRestante = texto + QLatin1Char(' ') + MarcaFinTexto;
    p.LonxitudeRestante = static_cast<int32_t>(p.TextoRestante.size());
}

void EncherAnaco(Programa& p, std::array<int32_t, 2>& posicionsCorte) {
    const int32_t lonxitude = p.LonxitudeRestante;
    posicionsCorte[1] =
        static_cast<int32_t>(InStr(PrimeiroCorteAnaco, p.TextoRestante, kSaltoLinea));
    if (posicionsCorte[1] > 0) {
        const int32_t corte = posicionsCorte[1] - 1;
        p.AnacoTexto = Left(p.TextoRestante, corte) + QLatin1Char(' ') + MarcaFinAnaco;
        QuedarCoFinal(p.TextoRestante, lonxitude - corte);
        p.LonxitudeRestante = lonxitude - corte;
        return;
    }
    posicionsCorte[0] = static_cast<int32_t>(InStr(p.TextoRestante, MarcaFinTexto));
    const int32_t corte = posicionsCorte[0] + 1;
    p.AnacoTexto = Left(p.TextoRestante, corte);
    QuedarCoFinal(p.TextoRestante, lonxitude - corte);
    p.LonxitudeRestante = lonxitude - corte;
}

int32_t LocalizarInicioPalabra(Programa& p, CopiaTokenizador copia) {
    // The Word copy keeps its cut positions in locals; the WordPerfect copy in
    // its module state.
    std::array<int32_t, 2> locais{};
    auto& posicionsCorte = copia == CopiaTokenizador::Wp8 ? p.ModWp8.PosicionsCorte : locais;
    int32_t posicion = 1;
    bool rematado = false;
    while (!rematado) {
        if (posicion <= p.AnacoTexto.size()) {
            const QChar c = p.AnacoTexto[posicion - 1];
            if (EInicioPalabra(c)) {
                return posicion;
            }
            if (c == MarcaFinAnaco[0]) {
                p.AnacoTexto.clear();
                posicion = SenPosicion;
                rematado = true;
            } else {
                ++posicion;
            }
        } else if (!p.AnacoTexto.isEmpty()) {
            // Past the end of a chunk without its marker (only when the text
            // lacked its end marker): end the chunk rather than loop forever.
            p.AnacoTexto.clear();
        }
        if (p.AnacoTexto.isEmpty() || p.AnacoTexto == MarcaFinAnaco) {
            posicion = 1;
            if (p.TextoRestante.isEmpty() && p.AnacoTexto.isEmpty()) {
                posicion = SenPosicion;
                rematado = true;
            } else {
                EncherAnaco(p, posicionsCorte);
            }
        }
    }
    return posicion;
}

int32_t LocalizarSeparador(const QString& token, CopiaTokenizador copia) {
    for (qsizetype i = 0; i < token.size(); ++i) {
        if (ESeparador(token[i], copia)) {
            return static_cast<int32_t>(i + 1);
        }
    }
    return SenPosicion;
}

QString ObterSeguintePalabra(Programa& p, CopiaTokenizador copia) {
    ExecutorPasos paso(copia);
    QString palabra;
    int32_t inicio = 0;
    paso([&] {
        qsizetype brancos = 0;
        while (brancos < p.AnacoTexto.size() && p.AnacoTexto[brancos] == QLatin1Char(' ')) {
            ++brancos;
        }
        p.AnacoTexto.remove(0, brancos);
        inicio = LocalizarInicioPalabra(p, copia);
    });
    if (inicio == SenPosicion) {
        p.FinTexto = Verdadeiro;
        return QStringLiteral(" ");
    }
    qsizetype branco = 0;
    QString token;
    paso([&] {
        branco = InStr(inicio, p.AnacoTexto, QStringLiteral(" "));
        token = Mid(p.AnacoTexto, inicio, branco - inicio);
    });
    const int32_t separador = LocalizarSeparador(token, copia);
    if (separador != SenPosicion) {
        paso([&] {
            palabra = Mid(p.AnacoTexto, inicio, separador - 1);
            QuedarDesde(p.AnacoTexto, inicio + separador);
        });
        if (copia == CopiaTokenizador::Wp8) {
            p.ModWp8.BuscaPalabraCompleta = 0;
        }
    } else {
        palabra = token;
        paso([&] { QuedarDesde(p.AnacoTexto, branco); });
        if (copia == CopiaTokenizador::Wp8) {
            p.ModWp8.BuscaPalabraCompleta = 1;
        }
    }
    return palabra;
}
