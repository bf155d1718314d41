#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// One matrix of our library as planned: its permanent identifier, the covering it must be
// (rows of `perRiga` positions out of `numeri`; every set of `estratti` positions meets a row
// in `punti` or more, `vincite` times), the fixed numbers it is laid out for, and the rows it
// must not exceed.
struct VoceMatrice
{
    int32_t id = 0;
    int numeri = 0;
    int perRiga = 0;
    int estratti = 0;
    int punti = 0;
    int vincite = 1;
    int fisse = 0;
    int64_t obiettivo = 0;
};

struct PianoLetto
{
    std::vector<VoceMatrice> voci;
    int rigaErrata = 0; // 1-based; 0 when the plan is good
    QString errore;     // names the line and what is wrong with it
};

// The plan: one matrix a line, eight whole numbers separated by blanks in the order of
// VoceMatrice; blank lines and lines starting with '#' say nothing. Every line is checked, a
// matrix the library would never offer included; the first bad line makes the whole plan bad.
PianoLetto leggiPianoMatrici(const QByteArray &testo);
// The same from a file; a missing or unreadable file is reported as such.
PianoLetto leggiFilePianoMatrici(const QString &percorso);

// A line of the plan, or of the recipes beside it, that says something: simplified, with its
// 1-based number. Blank lines and lines starting with '#' say nothing.
struct RigaPiano
{
    int numero = 0;
    QByteArray testo;
};
std::vector<RigaPiano> righeDelPiano(const QByteArray &testo);
// The plan, or the recipes beside it, read whole; nothing when the file is missing, unreadable
// or far too large to be one.
std::optional<QByteArray> testoDelPiano(const QString &percorso);
