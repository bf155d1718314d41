/*
 * Draws the numbers 1 to 20 at fixed places and paints each according to its forecast state. Both
 * mostra overloads end in colora, the one taking a clsSistema first copying its states into an
 * array. colora is static and keeps no state, so other panels can paint their own number labels
 * with it.
 */
#include "conditions/StrisciaPronostico.h"

#include "conditions/logica/MisureCornice.h"
#include "core/forms/Twips.h"
#include "model/clsSistema.h"

#include <QLabel>

namespace {

// These are twips, turned into pixels only when applied. The last column ends at 150 + 4 * 375 +
// 330 = 1980 and the last row at 240 + 3 * 240 + 195 = 1155, inside the strip's height of 1275.
constexpr int sinistraNumeri = 150;
constexpr int altoNumeri = 240;
constexpr int larghezzaNumero = 330;
constexpr int altezzaNumero = 195;
constexpr int spazio = 45;
constexpr int altezzaStriscia = 1275;

} // namespace

StrisciaPronostico::StrisciaPronostico(QWidget *parent) : QGroupBox(QStringLiteral("Pronostico:"), parent)
{
    setObjectName(QStringLiteral("fraProIn"));
    // The labels are placed by hand, without a layout, so they would not follow a change of size.
    setFixedSize(pixelDaTwips(misure_cornice::larghezzaPronostico, this),
                 pixelDaTwips(altezzaStriscia, this));
    for (int i = 0; i < 20; ++i) {
        auto *etichetta = new QLabel(QString::number(i + 1), this);
        etichetta->setObjectName(QStringLiteral("lblNumero%1").arg(i));
        etichetta->setAlignment(Qt::AlignCenter);
        etichetta->setAutoFillBackground(true);
        // For i = 7, number 8, the left is 150 + 375 * 2 = 900 and the top 240 + 240 * 1 = 480.
        const int sinistra = sinistraNumeri + (larghezzaNumero + spazio) * (i % 5);
        const int alto = altoNumeri + (altezzaNumero + spazio) * (i / 5);
        etichetta->setGeometry(pixelDaTwips(sinistra, this), pixelDaTwips(alto, this),
                               pixelDaTwips(larghezzaNumero, this), pixelDaTwips(altezzaNumero, this));
        m_numeri[std::size_t(i)] = etichetta;
        colora(etichetta, 0);
    }
}

void StrisciaPronostico::mostra(const clsSistema &sistema)
{
    // Entry 0 stays unused, so that numbers index the array directly.
    std::array<int, 21> pronostico{};
    for (int n = 1; n <= 20; ++n)
        pronostico[std::size_t(n)] = sistema.Pronostico(n);
    mostra(pronostico);
}

void StrisciaPronostico::mostra(const std::array<int, 21> &pronostico)
{
    for (int n = 1; n <= 20; ++n)
        colora(m_numeri[std::size_t(n - 1)], pronostico[std::size_t(n)]);
}

void StrisciaPronostico::colora(QLabel *etichetta, int stato)
{
    const QColor verde(0, 192, 0);
    const QColor verdeChiaro(192, 255, 192);
    // The label must fill its own background for the Window colour to show, and must have a
    // parent, whose palette is read for the other states.
    QPalette colori = etichetta->palette();
    if (stato == 2 || stato == 1) {
        colori.setColor(QPalette::WindowText, stato == 2 ? verde : verdeChiaro);
        colori.setColor(QPalette::Window, stato == 2 ? verdeChiaro : verde);
    } else {
        // The design colours: the application workspace behind the normal text.
        colori.setColor(QPalette::WindowText,
                        etichetta->parentWidget()->palette().color(QPalette::WindowText));
        // The colours come from the parent because the label's own palette may still hold the
        // greens of an earlier call.
        colori.setColor(QPalette::Window, etichetta->parentWidget()->palette().color(QPalette::Mid));
    }
    etichetta->setPalette(colori);
}
