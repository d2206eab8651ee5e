#include "data/xeradores/CadeasXemelgos.h"

#include "estado/Programa.h"
#include "platform/dao/Dao.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

QString Texto(dao::Recordset& r, const char* nome) {
    return r.Fields(QString::fromLatin1(nome)).Value().Texto();
}

int16_t Numero(dao::Recordset& r, const char* nome) {
    return r.Fields(QString::fromLatin1(nome)).Value().Enteiro();
}

// The endings with clitics, by every conjugation code and class code they hold.
QHash<std::pair<QChar, QChar>, std::vector<uint32_t>> DesinenciasPorCodigos(
    dao::Recordset& taboa, std::vector<CadeasXemelgos::Desinencia>& desinencias) {
    QHash<std::pair<QChar, QChar>, std::vector<uint32_t>> porCodigos;
    for (taboa.MoveFirst(); !taboa.EOF_(); taboa.MoveNext()) {
        if (Numero(taboa, "pronome") == 0) {
            continue;
        }
        const QString tipo = Texto(taboa, "tipoverbo");
        desinencias.push_back({Texto(taboa, "formas"),
                               tipo == u"g"   ? TipoClitico::EscritaAntiga
                               : tipo == u"t" ? TipoClitico::ObxectoDirecto
                                              : TipoClitico::Outro,
                               static_cast<uint8_t>(Numero(taboa, "tempo verbal"))});
        const auto indice = static_cast<uint32_t>(desinencias.size() - 1);
        for (QChar conxugacion : Texto(taboa, "conxugacion")) {
            for (QChar clase : Texto(taboa, "clase")) {
                porCodigos[{conxugacion, clase}].push_back(indice);
            }
        }
    }
    return porCodigos;
}

// Compares two texts each written in two pieces, without joining them.
int Comparar(std::array<QStringView, 2> a, std::array<QStringView, 2> b) {
    std::size_t ia = 0;
    std::size_t ib = 0;
    QStringView ra = a[0];
    QStringView rb = b[0];
    for (;;) {
        while (ra.isEmpty() && ia + 1 < a.size()) {
            ra = a[++ia];
        }
        while (rb.isEmpty() && ib + 1 < b.size()) {
            rb = b[++ib];
        }
        if (ra.isEmpty() || rb.isEmpty()) {
            return ra.isEmpty() ? (rb.isEmpty() ? 0 : -1) : 1;
        }
        const qsizetype n = std::min(ra.size(), rb.size());
        if (const int c = ra.first(n).compare(rb.first(n)); c != 0) {
            return c;
        }
        ra = ra.sliced(n);
        rb = rb.sliced(n);
    }
}

std::array<QStringView, 2> Pezas(const CadeasXemelgos& t, CadeasXemelgos::Cadea c) {
    return {t.Raices[c.Raiz].Texto, t.Desinencias[c.Desinencia].Texto};
}

}  // namespace

bool CadeasXemelgos::Contén(const QString& forma, std::size_t fin) const {
    const auto final = Cadeas.begin() + static_cast<std::ptrdiff_t>(fin);
    const auto atopada =
        std::lower_bound(Cadeas.begin(), final, forma, [&](Cadea c, const QString& f) {
            return Comparar(Pezas(*this, c), {f, {}}) < 0;
        });
    return atopada != final && Comparar(Pezas(*this, *atopada), {forma, {}}) == 0;
}

void CadeasXemelgos::Engadir(const QString& forma, TipoClitico tipo) {
    Raices.push_back({forma, QChar(), false});
    Desinencias.push_back({QString(), tipo, 0});
    Cadeas.push_back(
        {static_cast<uint32_t>(Raices.size() - 1), static_cast<uint32_t>(Desinencias.size() - 1)});
}

CadeasXemelgos CadeasDasRaices(Programa& p,
                               const std::function<bool(QChar, const QString&)>& quere) {
    CadeasXemelgos t;
    const auto porCodigos = DesinenciasPorCodigos(*p.TaboaDesinencias, t.Desinencias);
    dao::Recordset& raices = *p.TaboaVerbos;
    for (raices.MoveFirst(); !raices.EOF_(); raices.MoveNext()) {
        const QChar conxugacion = Texto(raices, "conxugacion").front();
        std::vector<uint32_t> pares;
        for (QChar clase : Texto(raices, "clase")) {
            const auto atopados = porCodigos.constFind({conxugacion, clase});
            if (atopados != porCodigos.cend()) {
                pares.insert(pares.end(), atopados->begin(), atopados->end());
            }
        }
        std::sort(pares.begin(), pares.end());
        pares.erase(std::unique(pares.begin(), pares.end()), pares.end());
        t.Raices.push_back({Texto(raices, "raiz"), conxugacion, false});
        const Variante acentuada = raices.Fields(QStringLiteral("raiz acentuada")).Value();
        if (!acentuada.EsNull()) {
            t.Raices.push_back({acentuada.Texto(), conxugacion, true});
        }
        const auto plana = static_cast<uint32_t>(t.Raices.size() - (acentuada.EsNull() ? 1 : 2));
        for (auto r = plana; r < t.Raices.size(); ++r) {
            for (uint32_t d : pares) {
                if (t.Raices[r].Acentuada && t.Desinencias[d].Tipo == TipoClitico::EscritaAntiga) {
                    continue;
                }
                if (quere(conxugacion, t.Forma({r, d}))) {
                    t.Cadeas.push_back({r, d});
                }
            }
        }
    }
    // Equal strings keep the rows first in table order.
    std::sort(t.Cadeas.begin(), t.Cadeas.end(), [&t](auto a, auto b) {
        const int c = Comparar(Pezas(t, a), Pezas(t, b));
        return c != 0 ? c < 0 : std::pair{a.Raiz, a.Desinencia} < std::pair{b.Raiz, b.Desinencia};
    });
    t.Cadeas.erase(
        std::unique(t.Cadeas.begin(), t.Cadeas.end(),
                    [&t](auto a, auto b) { return Comparar(Pezas(t, a), Pezas(t, b)) == 0; }),
        t.Cadeas.end());
    return t;
}
