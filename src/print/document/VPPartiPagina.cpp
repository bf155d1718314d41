/*
 * Shares the width of a header or footer among its left, centre and right parts, then fits each
 * line into the space of its part. Both public functions take the same geometry from spazi() and
 * differ only in a line that is too long: one shortens it, the other breaks it through aCapo. The
 * widths and distanza must be in the unit misura returns.
 */
#include "print/document/VPPartiPagina.h"

#include "core/NomeAccorciato.h"

#include <algorithm>

namespace {

double piuLarga(const QStringList &righe, const MisuraTesto &misura)
{
    double w = 0;
    for (const QString &riga : righe)
        w = std::max(w, misura(riga));
    return w;
}

bool presente(const QStringList &righe)
{
    // A part made only of empty lines counts as left out: it claims no width and prints no lines.
    return std::any_of(righe.begin(), righe.end(), [](const QString &r) { return !r.isEmpty(); });
}

// The space of one of two sharers of libero: all it needs when the other's need fits beside it,
// else at least its fair share.
double quota(double bisogno, double altri, double libero, double equa)
{
    // With libero 100 and equa 50, a need of 80 beside one of 30 gets 70, two needs of 80 get 50
    // each, and a need of 20 gets just 20.
    return std::max(0.0, std::min(bisogno, std::max(equa, libero - altri)));
}

// The space of each part, with no lines yet.
std::array<ParteDiRiga, 3> spazi(const std::array<QStringList, 3> &parti, double larghezza, double distanza,
                                 const MisuraTesto &misura)
{
    std::array<double, 3> bisogno{};
    for (size_t i = 0; i < 3; ++i)
        bisogno[i] = presente(parti[i]) ? piuLarga(parti[i], misura) : 0;
    const bool centro = presente(parti[1]);
    const bool lati = presente(parti[0]) || presente(parti[2]);
    std::array<ParteDiRiga, 3> spazi;
    if (centro && lati) {
        const double libero = std::max(0.0, larghezza - 2 * distanza);
        // The sides count as twice the wider one, since both get the same width. With larghezza
        // 320, distanza 10 and needs of 200, 20 and 40, libero is 300, the centre gets 20 at x
        // 150, and each side 140.
        const double c = quota(bisogno[1], 2 * std::max(bisogno[0], bisogno[2]), libero, libero / 3);
        const double lato = (libero - c) / 2;
        spazi[0] = {0, lato, {}};
        spazi[1] = {(larghezza - c) / 2, c, {}};
        spazi[2] = {larghezza - lato, lato, {}};
    } else if (presente(parti[0]) && presente(parti[2])) {
        const double libero = std::max(0.0, larghezza - distanza);
        const double sinistra = quota(bisogno[0], bisogno[2], libero, libero / 2);
        spazi[0] = {0, sinistra, {}};
        // The right part takes all that the left one leaves, so the gap between them is distanza.
        spazi[2] = {larghezza - (libero - sinistra), libero - sinistra, {}};
    } else {
        // At most one part has text here, so it can have the whole width; the others get the same
        // space but no lines.
        for (ParteDiRiga &s : spazi)
            s = {0, larghezza, {}};
    }
    return spazi;
}

} // namespace

std::array<ParteDiRiga, 3> partiNelloSpazio(const std::array<QStringList, 3> &parti, double larghezza,
                                            double distanza, const MisuraTesto &misura)
{
    std::array<ParteDiRiga, 3> uscita = spazi(parti, larghezza, distanza, misura);
    for (size_t i = 0; i < 3; ++i) {
        if (!presente(parti[i]))
            continue;
        for (const QString &riga : parti[i])
            uscita[i].righe.append(nomeNelloSpazio(riga, uscita[i].larghezza, misura));
    }
    return uscita;
}

std::array<ParteDiRiga, 3> partiACapo(const std::array<QStringList, 3> &parti, double larghezza,
                                      double distanza, const MisuraTesto &misura, const RigheACapo &aCapo)
{
    std::array<ParteDiRiga, 3> uscita = spazi(parti, larghezza, distanza, misura);
    for (size_t i = 0; i < 3; ++i) {
        if (!presente(parti[i]))
            continue;
        // An empty line is kept as one empty line without asking aCapo, so the lines below it keep
        // their place.
        for (const QString &riga : parti[i])
            uscita[i].righe.append(riga.isEmpty() ? QStringList{riga} : aCapo(riga, uscita[i].larghezza));
    }
    return uscita;
}
