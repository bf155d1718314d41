#pragma once

#include <QString>

// A tip's text that wraps within the screen. Qt shows a plain tip on one line as wide as its
// longest line, and breaks a rich one only at blanks: a path or a long name would run off the
// screen either way. The text comes back whole, its lines broken at blanks where it has them and
// anywhere in a run of characters too long for a line, each line at most half the screen wide
// in the tips' font, as rich text that keeps those breaks and shows every character as typed.
// An empty text stays empty: no tip.
QString suggerimentoACapo(const QString &testo);
