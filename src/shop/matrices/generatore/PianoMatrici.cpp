/*
 * Turns the text of a plan into checked entries. The text is first cut into the lines that say
 * something, each keeping its place in the file; each of these must then give eight whole numbers,
 * pass the range rules and bring an ID not seen before. The first failure empties the entries
 * gathered so far and returns the line and the reason, so a caller gets a whole plan or none of
 * it. Reading from a file only adds a size-limited read in front of the same parser.
 */
#include "shop/matrices/generatore/PianoMatrici.h"

#include "core/FileRegolare.h"

#include <QList>

#include <set>

namespace {

// A plan is a few hundred short lines, and so are its recipes; anything far larger is neither.
constexpr qint64 lunghezzaMassimaPiano = 1 << 20;

// Gives the first broken rule as a clause without a final stop, since the caller sets it inside
// its own sentence; an empty string means the entry is good.
QString difetto(const VoceMatrice &v)
{
    if (v.id < 1)
        return QStringLiteral("l'ID deve essere maggiore di 0");
    if (v.numeri < 1 || v.numeri > 20)
        return QStringLiteral("le posizioni devono essere da 1 a 20");
    if (v.perRiga < 3 || v.perRiga > 15 || v.perRiga > v.numeri)
        return QStringLiteral("le posizioni per riga devono essere da 3 a 15 e non più delle posizioni");
    if (v.estratti < 1 || v.estratti > v.numeri)
        return QStringLiteral("gli esatti devono essere da 1 alle posizioni");
    if (v.punti < 1 || v.punti > v.perRiga || v.punti > v.estratti)
        return QStringLiteral(
            "i punti devono essere da 1 e non più degli esatti né delle posizioni per riga");
    if (v.estratti - v.punti > 3)
        return QStringLiteral("gli esatti superano i punti di più di 3");
    if (v.vincite != 1)
        return QStringLiteral("le vincite garantite devono essere 1");
    if (v.fisse < 0 || v.fisse > 3)
        return QStringLiteral("le fisse devono essere da 0 a 3");
    // The fixed numbers count towards all three sizes. Rows of 7 positions pass only with 3 fixed
    // ones (7 + 3 = 10), and that leaves room for at most 17 positions and 7 drawn.
    if (v.numeri + v.fisse > 20 || v.estratti + v.fisse > 10 || v.perRiga + v.fisse < 10 ||
        v.perRiga + v.fisse > 14)
        return QStringLiteral("con le sue fisse la matrice non sarebbe mai proposta");
    if (v.obiettivo < 1)
        return QStringLiteral("l'obiettivo deve essere almeno 1 riga");
    return {};
}

} // namespace

std::vector<RigaPiano> righeDelPiano(const QByteArray &testo)
{
    std::vector<RigaPiano> dette;
    const QList<QByteArray> righe = testo.split('\n');
    for (qsizetype i = 0; i < righe.size(); ++i) {
        // Runs of blanks, tabs and a carriage return shrink to single spaces or vanish, so a later
        // split at one space yields no empty fields.
        QByteArray riga = righe[i].simplified();
        if (!riga.isEmpty() && !riga.startsWith('#'))
            dette.push_back({int(i + 1), std::move(riga)});
    }
    return dette;
}

std::optional<QByteArray> testoDelPiano(const QString &percorso)
{
    return leggiFileRegolare(percorso, lunghezzaMassimaPiano);
}

PianoLetto leggiPianoMatrici(const QByteArray &testo)
{
    PianoLetto piano;
    std::set<int32_t> usati;
    for (const RigaPiano &riga : righeDelPiano(testo)) {
        const auto sbaglia = [&](const QString &perche) {
            piano.voci.clear();
            piano.rigaErrata = riga.numero;
            piano.errore = QStringLiteral("Piano delle matrici, riga %1: %2.").arg(riga.numero).arg(perche);
            return piano;
        };
        const QList<QByteArray> campi = riga.testo.split(' ');
        if (campi.size() != 8)
            return sbaglia(QStringLiteral("servono 8 numeri (ID, posizioni, per riga, esatti, punti, "
                                          "vincite, fisse, obiettivo)"));
        qlonglong valori[8];
        for (int c = 0; c < 8; ++c) {
            bool ok = false;
            valori[c] = campi[c].toLongLong(&ok);
            // The upper bound is the largest 32-bit integer, which keeps the narrowing casts below
            // exact.
            if (!ok || valori[c] < 0 || valori[c] > 2147483647)
                return sbaglia(QStringLiteral("\"%1\" non è un numero intero valido")
                                   .arg(QString::fromLatin1(campi[c].left(20))));
        }
        VoceMatrice v{int32_t(valori[0]), int(valori[1]), int(valori[2]), int(valori[3]),
                      int(valori[4]),     int(valori[5]), int(valori[6]), int64_t(valori[7])};
        const QString perche = difetto(v);
        if (!perche.isEmpty())
            return sbaglia(perche);
        if (!usati.insert(v.id).second)
            return sbaglia(QStringLiteral("l'ID %1 è già usato").arg(v.id));
        piano.voci.push_back(v);
    }
    return piano;
}

PianoLetto leggiFilePianoMatrici(const QString &percorso)
{
    const std::optional<QByteArray> testo = testoDelPiano(percorso);
    // No line is to blame here, so rigaErrata stays 0 and only errore tells this result from a
    // good plan.
    if (!testo) {
        PianoLetto piano;
        piano.errore = QStringLiteral("Impossibile leggere il piano delle matrici %1.").arg(percorso);
        return piano;
    }
    return leggiPianoMatrici(*testo);
}
