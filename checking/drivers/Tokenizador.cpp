#include "checking/drivers/Tokenizador.h"

#include "platform/Ansi.h"
#include "platform/CadeasVb.h"
#include "platform/ErroExecucion.h"

namespace {

constexpr int kArroba = 64;
const QString kSaltoLinea = QStringLiteral("\r\n");

bool EnIntervalo(int codigo, int desde, int ata) {
    return codigo >= desde && codigo <= ata;
}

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

}  // namespace

bool EInicioPalabra(QChar c) {
    const int k = codigoAnsi(c);
    return k == 45 || EnIntervalo(k, 48, 57) || EnIntervalo(k, 64, 90) || EnIntervalo(k, 96, 122) ||
           EnIntervalo(k, 192, 207) || EnIntervalo(k, 209, 214) || EnIntervalo(k, 216, 221) ||
           EnIntervalo(k, 223, 246) || EnIntervalo(k, 248, 255);
}

bool ESeparador(QChar c, CopiaTokenizador copia) {
    const int k = codigoAnsi(c);
    if (k == kArroba) {
        return copia == CopiaTokenizador::Wp8;
    }
    return EnIntervalo(k, 1, 44) || k == 46 || k == 47 || EnIntervalo(k, 58, 63) ||
           EnIntervalo(k, 91, 95) || EnIntervalo(k, 123, 179) || EnIntervalo(k, 181, 191) ||
           k == 208 || k == 215 || k == 216 || k == 247;
}

void EncherAnaco(Programa& p, std::array<int32_t, 2>& posicionsCorte) {
    const int32_t lonxitude = p.LonxitudeRestante;
    posicionsCorte[1] =
        static_cast<int32_t>(InStr(PrimeiroCorteAnaco, p.TextoRestante, kSaltoLinea));
    if (posicionsCorte[1] > 0) {
        const int32_t corte = posicionsCorte[1] - 1;
        p.AnacoTexto = Left(p.TextoRestante, corte) + QLatin1Char(' ') + MarcaFinAnaco;
        p.TextoRestante = Right(p.TextoRestante, lonxitude - corte);
        p.LonxitudeRestante = lonxitude - corte;
        return;
    }
    posicionsCorte[0] = static_cast<int32_t>(InStr(p.TextoRestante, MarcaFinTexto));
    const int32_t corte = posicionsCorte[0] + 1;
    p.AnacoTexto = Left(p.TextoRestante, corte);
    p.TextoRestante = Right(p.TextoRestante, lonxitude - corte);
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
        p.AnacoTexto = LTrim(p.AnacoTexto);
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
            p.AnacoTexto = Mid(p.AnacoTexto, inicio + separador);
        });
        if (copia == CopiaTokenizador::Wp8) {
            p.ModWp8.BuscaPalabraCompleta = 0;
        }
    } else {
        palabra = token;
        paso([&] { p.AnacoTexto = Mid(p.AnacoTexto, branco); });
        if (copia == CopiaTokenizador::Wp8) {
            p.ModWp8.BuscaPalabraCompleta = 1;
        }
    }
    return palabra;
}
