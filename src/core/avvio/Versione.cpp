/*
 * Builds the name and release texts, the latter from the build's version macros, and compares
 * another release with them.
 */
#include "core/avvio/Versione.h"

#include <QStringList>

#include <array>

QString nomeProdotto()
{
    return QStringLiteral("Ombracolino Corvalindo");
}

QString versioneProgramma()
{
    return QStringLiteral("%1.%2.%3").arg(CV_VERSION_MAJOR).arg(CV_VERSION_MINOR).arg(CV_VERSION_PATCH);
}

bool versionePiuRecente(const QString &versione)
{
    const QStringList parti = versione.split(u'.');
    if (parti.size() != 3)
        return false;
    const std::array<int, 3> questa{CV_VERSION_MAJOR, CV_VERSION_MINOR, CV_VERSION_PATCH};
    std::array<int, 3> numeri{};
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        bool numero = false;
        numeri[i] = parti[qsizetype(i)].toInt(&numero);
        if (!numero || numeri[i] < 0)
            return false;
    }
    // Arrays compare from the first number on: 2.0.0 is later than 1.9.9, and an equal release is
    // not later.
    return numeri > questa;
}
