#pragma once

#include "core/NomeAccorciato.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// One part of a page header or footer: its space, from the left margin, and its lines as they
// are printed there.
struct ParteDiRiga
{
    double x = 0;
    double larghezza = 0;
    QStringList righe;
};

// Gives the left, centre and right parts of a header or footer (each a list of lines, an empty
// list for a part left out) spaces that leave distanza between each other across the width
// larghezza, and shortens each line to its part's space.
// Parts that all fit keep their whole text. Otherwise the width is shared out fairly: in thirds
// when there is a centre part (the centre one centred, the two sides equal so that it stays
// centred), in halves between the two sides when there is none; a part needing less than its
// share keeps its whole text and leaves the rest to the others, so that a page number always
// reads whole beside a long name.
std::array<ParteDiRiga, 3> partiNelloSpazio(const std::array<QStringList, 3> &parti, double larghezza,
                                            double distanza, const MisuraTesto &misura);

// A line broken at its words into lines no wider than larghezza.
using RigheACapo = std::function<QStringList(const QString &riga, double larghezza)>;

// The same spaces, but a line too long for its part's space goes on over as many lines as it needs
// there instead of being shortened: a footer carries notices that must be read whole.
std::array<ParteDiRiga, 3> partiACapo(const std::array<QStringList, 3> &parti, double larghezza,
                                      double distanza, const MisuraTesto &misura, const RigheACapo &aCapo);
