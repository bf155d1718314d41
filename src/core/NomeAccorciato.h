#pragma once

#include <QString>

// The longest name or path, in characters, that a menu or a message shows whole: about half of
// a small screen in the menu font, so that neither grows as wide as the screen.
constexpr int LunghezzaNomeMostrato = 80;

// A name or path as a menu or a message shows it: whole when it has at most massimo characters,
// else its start and its end joined by "…", massimo characters in all, so that both the folder
// it begins with and the file it ends with stay readable. A character is never split in two.
QString nomeAccorciato(const QString &nome, int massimo = LunghezzaNomeMostrato);

// A message as a box shows it: every run of characters with no blank to wrap at (a name, a path)
// longer than massimo is shortened as above, so that the box never grows wider than the screen.
QString paroleAccorciate(const QString &testo, int massimo = LunghezzaNomeMostrato);
