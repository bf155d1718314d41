#pragma once

#include <QString>

#include <functional>
#include <limits>

// The longest name or path, in characters, that a menu or a message shows whole: in ordinary
// letters, some three quarters of a small screen in the menu font, so that neither grows as wide
// as the screen.
constexpr int LunghezzaNomeMostrato = 80;

// A name or path as a menu or a message shows it: whole when it has at most massimo characters,
// else its start and its end joined by "…", massimo characters in all, so that both the folder
// it begins with and the file it ends with stay readable. A character is never split in two.
QString nomeAccorciato(const QString &nome, int massimo = LunghezzaNomeMostrato);

// How wide a text is, in the unit of the room it must fit in: pixels on screen, twips on paper.
using MisuraTesto = std::function<double(const QString &)>;

// A name or path shortened as above to at most massimo characters and, where even that is wider
// than spazio, to as many as fit in it: letters differ so much in width that a count alone lets
// a name of wide ones run off a small screen. Empty when not even "…" fits.
QString nomeNelloSpazio(const QString &nome, double spazio, const MisuraTesto &misura,
                        int massimo = std::numeric_limits<int>::max());

// A message as a box shows it: every run of characters with no blank to wrap at (a name, a path)
// is shortened as nomeNelloSpazio does to LunghezzaNomeMostrato characters and the width spazio,
// so that the box never grows wider than the screen. A path between '<' and '>' on a line of its own,
// which a message gives it to be read whole, stays whole (the box wraps it at its separators): only a
// piece of it between two separators is shortened so.
QString paroleAccorciate(const QString &testo, double spazio, const MisuraTesto &misura);
