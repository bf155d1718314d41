#pragma once

#include <QStringList>

class QGroupBox;

// Makes a frame take, from the start, the width the widest of the captions it may show needs, so
// that a longer caption later (a count that grows) does not widen its window on the screen. Called
// once the frame's content is in its place, and its type final.
void riservaTitoli(QGroupBox &cornice, const QStringList &titoli);
