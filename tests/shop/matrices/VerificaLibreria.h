#pragma once

#include <QString>
#include <QStringList>

// The independent check of our shipped matrix library, written from the definition of a
// covering and from the byte layout of the store alone: it shares no code with the generator
// or with the program's readers, so a fault in them cannot hide itself here.
//
// For every line of the plan (ID, N, k, m, t, wins, fixed, target) the index holds one record
// with exactly those fields, no condition and at most `target` rows; its matrix file holds
// 15 bytes for each of those rows, each row k ascending distinct positions of 1..N followed
// by zeros; and every set of m positions out of 1..N meets some row in t positions or more.
// The index holds nothing else, its records stand in the plan's order (the catalogues and the
// systems saved from them find matrices by position), and the stamp is a whole number above 0.
//
// Returns every fault found, each naming its file; empty when the library is sound.
QStringList VerificaLibreria(const QString &pianoPath, const QString &cartella);
