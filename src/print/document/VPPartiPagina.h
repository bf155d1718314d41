#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// How wide a text is, in twips, in the font it is printed in.
using MisuraTesto = std::function<double(const QString &)>;

// A line no wider than spazio: whole when it fits, else its start and its end joined by "…",
// keeping as many characters as fit, so that a name or a path still shows what it begins with
// and how it ends. Empty when not even "…" fits.
QString testoNelloSpazio(const QString &testo, double spazio, const MisuraTesto &misura);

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
