/*
 * Declares the search's command-line options and turns what a parser read into an OpzioniGenera.
 * Both functions take the option objects from nomi(), so the names registered by
 * aggiungiOpzioniGenera are the ones opzioniGeneraLette asks for. A parser goes through the first,
 * then parses its arguments, then goes to the second.
 */
#include "app/matrici/OpzioniGenera.h"

#include <algorithm>

namespace {

struct NomiOpzioni
{
    QCommandLineOption seme{QStringLiteral("seme"), QStringLiteral("Seme della ricerca."),
                            QStringLiteral("n"), QStringLiteral("1")};
    QCommandLineOption secondi{QStringLiteral("secondi"), QStringLiteral("Tempo massimo della ricerca."),
                               QStringLiteral("s"), QStringLiteral("0")};
    QCommandLineOption passi{QStringLiteral("passi"), QStringLiteral("Passi massimi della ricerca locale."),
                             QStringLiteral("n"), QStringLiteral("0")};
    QCommandLineOption riavvii{QStringLiteral("riavvii"), QStringLiteral("Esecuzioni golose."),
                               QStringLiteral("n"), QStringLiteral("3")};
    QCommandLineOption obiettivo{QStringLiteral("obiettivo"),
                                 QStringLiteral("Righe a cui fermarsi (predefinito: quelle del piano)."),
                                 QStringLiteral("n"), QStringLiteral("0")};
    QCommandLineOption continua{QStringLiteral("continua"),
                                QStringLiteral("Riparte dalla matrice già nella cartella.")};
    QCommandLineOption rumore{QStringLiteral("rumore"),
                              QStringLiteral("Percentuale di passi casuali della ricerca locale."),
                              QStringLiteral("p"), QStringLiteral("0")};
    QCommandLineOption tabu{
        QStringLiteral("tabu"),
        QStringLiteral("Passi per cui una posizione lasciata non rientra nella riga (oltre 1)."),
        QStringLiteral("n"), QStringLiteral("8")};
};

// Built on first use and then shared by every parser, so registering and reading cannot disagree
// on a name or a default.
const NomiOpzioni &nomi()
{
    static const NomiOpzioni n;
    return n;
}

} // namespace

void aggiungiOpzioniGenera(QCommandLineParser &parser)
{
    const NomiOpzioni &n = nomi();
    parser.addOptions({n.seme, n.secondi, n.passi, n.riavvii, n.obiettivo, n.continua, n.rumore, n.tabu});
}

std::optional<OpzioniGenera> opzioniGeneraLette(const QCommandLineParser &parser)
{
    bool ok = true;
    // An option left out yields its default text, which parses like a typed one. A failure stays
    // in `ok` across the later calls, so one check at the end covers all the numeric options.
    const auto valore = [&](const QCommandLineOption &o) {
        bool buono = false;
        const qlonglong v = parser.value(o).toLongLong(&buono);
        ok = ok && buono && v >= 0;
        return v;
    };
    const NomiOpzioni &n = nomi();
    OpzioniGenera o;
    o.seme = uint64_t(valore(n.seme));
    o.secondi = double(valore(n.secondi));
    o.passi = valore(n.passi);
    // The limits cap large values silently: 5000 restarts become 1000 and a tabu of 0 becomes 1. A
    // negative value is still refused, since valore() has cleared `ok` before the clamp hides the
    // sign.
    o.riavvii = int(std::min<qlonglong>(valore(n.riavvii), 1000));
    o.obiettivo = valore(n.obiettivo);
    o.continua = parser.isSet(n.continua);
    o.rumore = int(std::min<qlonglong>(valore(n.rumore), 100));
    o.tabu = int(std::clamp<qlonglong>(valore(n.tabu), 1, 1000));
    if (!ok)
        return std::nullopt;
    return o;
}
