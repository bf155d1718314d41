/*
 * Computes where each part of the score selector goes, from the range, the caption extents and the
 * button sizes, all in twips. The total size comes first, because the level list is placed back
 * from the right and bottom edges, while the columns run from the left. It touches no widget and
 * keeps no state.
 */
#include "punti/LayoutPunti.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSpazioDopoEtichette = 60;
constexpr double kMargineDestro = 90;
constexpr double kSpazioRighe = 15;
constexpr double kMargineVerticale = 120;
constexpr double kMargineSottoLista = 45;

// Whole twips, halves to even, as every computed size of the control.
int twipsInteri(double x)
{
    return int(std::nearbyint(x));
}

// The wider caption sets the column, but a recovery caption that is not shown takes no room.
int colonnaEtichette(const ParametriLayoutPunti &p)
{
    if (p.recuperiAttivi && p.larghezzaRecuperi > p.larghezzaPresenze)
        return twipsInteri(p.larghezzaRecuperi);
    return twipsInteri(p.larghezzaPresenze);
}

} // namespace

LayoutPunti CalcolaLayoutPunti(const ParametriLayoutPunti &p)
{
    LayoutPunti l;
    const int n = p.massimo - p.minimo + 1;
    l.recuperiVisibili = p.recuperiAttivi;
    l.colonnaEtichette = colonnaEtichette(p);

    double larghezza = n * p.larghezzaBottone + l.colonnaEtichette + kSpazioDopoEtichette + kMargineDestro;
    double altezza =
        kMargineVerticale + p.altezzaBottonePresenze + kSpazioRighe + kAltezzaLed + kMargineVerticale;
    // With the default sizes, empty captions and the range 0 to 10, the presence part is 11 * 315
    // + 60 + 90 = 3615 wide and 720 high; the recovery part makes it 4380 by 1020.
    if (p.recuperiAttivi) {
        larghezza += p.larghezzaLista + kMargineDestro;
        altezza += kSpazioRighe + p.altezzaBottoneRecuperi;
    }
    l.larghezza = twipsInteri(larghezza);
    l.altezza = twipsInteri(altezza);

    const double topPresenze = kMargineVerticale;
    const double topLed = topPresenze + p.altezzaBottonePresenze + kSpazioRighe;
    const double topRecuperi = topLed + kAltezzaLed + kSpazioRighe;

    // Indexed by score, not by position: entries below minimo keep visibile = false.
    l.colonne.resize(std::size_t(std::max(p.massimo + 1, 0)));
    double x = kSpazioDopoEtichette + l.colonnaEtichette;
    for (int s = p.minimo; s <= p.massimo; ++s) {
        LayoutPunti::Colonna &c = l.colonne[std::size_t(s)];
        c.visibile = true;
        c.presenza = QRectF(x, topPresenze, p.larghezzaBottone, p.altezzaBottonePresenze);
        c.led = QRectF(x, topLed, kLarghezzaLed, kAltezzaLed);
        c.recupero = QRectF(x, topRecuperi, p.larghezzaBottone, p.altezzaBottoneRecuperi);
        x += p.larghezzaBottone;
    }

    // Centres the caption on the height of its buttons.
    l.etichettaPresenze = QRectF(0, topPresenze + p.altezzaBottonePresenze / 2 - p.altezzaPresenze / 2,
                                 p.larghezzaPresenze, p.altezzaPresenze);
    l.etichettaRecuperi = QRectF(0, topRecuperi + p.altezzaBottoneRecuperi / 2 - p.altezzaRecuperi / 2,
                                 p.larghezzaRecuperi, p.altezzaRecuperi);
    // Computed even when recoveries are off; recuperiVisibili then tells the caller not to show
    // it.
    const double sinistraLista = l.larghezza - kMargineDestro - p.larghezzaLista;
    const double topLista = l.altezza - kMargineVerticale - p.altezzaLista - kMargineSottoLista;
    l.lista = QRectF(sinistraLista, topLista, p.larghezzaLista, p.altezzaLista);
    l.etichettaLivello =
        QRectF(sinistraLista, topLista - p.altezzaLivello, p.larghezzaLivello, p.altezzaLivello);
    return l;
}
