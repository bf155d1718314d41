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

// Why a system unchanged since its last run holds no columns in memory (panel code 2). The
// system's own flags cannot tell these apart; the main window knows which run came last.
enum class SenzaColonne {
    NessunaPassa,    // the last development kept no column
    ProvaCompletata, // a finished trial run: its columns are never kept
    SistemaRiaperto, // opened from its file after a run through which columns passed
};

ContenutoAssistente contenutoAssistente(int codicePannello, bool salvato,
                                        SenzaColonne perche = SenzaColonne::NessunaPassa);

// Every link label of the panel, in no particular order.
const QStringList &etichetteLinkAssistente();
