#pragma once

#include "core/NomeAccorciato.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The recent-files menu: the list loses every entry whose file is gone, the others close up
// in their order, and one caption "&<position> <path>" is shown per entry left, a long path
// shortened in its middle to no more than spazio as misura measures it in the menu's font (the
// item's tip shows it whole).
// Returns the captions of the items to show, position 0 first.
QStringList compattaRecenti(std::array<QString, 10> &recenti,
                            const std::function<bool(const QString &)> &esiste, double spazio,
                            const MisuraTesto &misura);
