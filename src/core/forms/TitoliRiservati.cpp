#include "core/forms/TitoliRiservati.h"

#include <QFontMetrics>
#include <QGroupBox>

#include <algorithm>

void riservaTitoli(QGroupBox &cornice, const QStringList &titoli)
{
    if (titoli.isEmpty())
        return;
    // The frame measures its caption by its own type: the widest caption by that type, measured by
    // the frame itself with it, is the room every caption needs.
    const QFontMetrics metrica = cornice.fontMetrics();
    const auto piuLargo =
        std::max_element(titoli.cbegin(), titoli.cend(), [&](const QString &a, const QString &b) {
            return metrica.horizontalAdvance(a) < metrica.horizontalAdvance(b);
        });
    const QString proprio = cornice.title();
    cornice.setTitle(*piuLargo);
    const int larghezza = cornice.minimumSizeHint().width();
    cornice.setTitle(proprio);
    cornice.setMinimumWidth(std::max(larghezza, cornice.minimumWidth()));
}
