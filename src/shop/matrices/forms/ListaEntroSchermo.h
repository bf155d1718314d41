#pragma once

class QAbstractScrollArea;

// Shortens a list, set to a height of its own, where its window would be taller than the room
// its screen has (SpazioSchermo.h), by what the window has too much and never below minima: the
// list scrolls the rows it no longer shows. A height given in twips grows with a desktop's text
// scale past the smallest screen the program starts on.
void accorciaEntroSchermo(QAbstractScrollArea &lista, int minima);
