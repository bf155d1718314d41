#pragma once

#include <QList>
#include <QString>

// What the assistant panel says for a panel code and the system's saved flag: the state, the
// advice, and the links in their order from the top (control name and caption; the two
// connecting labels keep their own caption, given here too).
struct ContenutoAssistente
{
    struct Link
    {
        QString nome;
        QString testo;
        bool operator==(const Link &) const = default;
    };
    QString stato;
    QString cosaFare;
    QList<Link> link;
};

// provaCompletata tells, with panel code 2, a finished trial run (its columns are never kept)
// from a run in which no column passed the conditions.
ContenutoAssistente contenutoAssistente(int codicePannello, bool salvato, bool provaCompletata = false);

// Every link label of the panel, in no particular order.
const QStringList &etichetteLinkAssistente();
