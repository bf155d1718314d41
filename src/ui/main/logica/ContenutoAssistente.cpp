/*
 * Chooses the assistant's texts and links from the panel code, the saved flag and the reason why
 * no columns are in memory. It is a plain mapping that keeps no state: contenutoAssistente() fills
 * a fresh value with a status, an advice and an ordered list of links. The label names in those
 * links come from the set that etichetteLinkAssistente() returns, so the two must be kept in step.
 */
#include "ui/main/logica/ContenutoAssistente.h"

#include <QStringList>

namespace {

using Link = ContenutoAssistente::Link;

// These two are separators between links, not commands, yet they sit in the same list and have
// label names of their own. Their place in the list is where the words appear in the sequence.
const Link kOppure{QStringLiteral("lblOppure"), QStringLiteral(". . . oppure . . .")};
const Link kPoi{QStringLiteral("lblPoi"), QStringLiteral(". . . e poi . . .")};

} // namespace

// Holds every label name that contenutoAssistente() can put in a link, the two separators
// included. A new link needs its name here as well.
const QStringList &etichetteLinkAssistente()
{
    static const QStringList nomi = {QStringLiteral("lblPronostico"),     QStringLiteral("lblCondizioniAND"),
                                     QStringLiteral("lblCondizioniLINK"), QStringLiteral("lblConfigura"),
                                     QStringLiteral("lblSviluppa"),       QStringLiteral("lblGestisci"),
                                     QStringLiteral("lblStampa"),         QStringLiteral("lblSalva"),
                                     QStringLiteral("lblOppure"),         QStringLiteral("lblPoi")};
    return nomi;
}

// perche counts only for code 2 and is ignored for the others. salvato changes the result in two
// places: a reopened system without columns in memory, and a developed system.
ContenutoAssistente contenutoAssistente(int codicePannello, bool salvato, SenzaColonne perche)
{
    ContenutoAssistente c;
    // Code 2 covers two situations. With NessunaPassa it goes on to the switch, where the
    // conditions are called wrong; with any other reason it is answered here and returns early.
    if (codicePannello == 2 && perche != SenzaColonne::NessunaPassa) {
        // Columns did pass: the way forward is another development, not new conditions.
        // A system file keeps the counts of its last run but not whether that run was a trial or
        // a development: opened again, the system is told only what holds for both.
        if (perche == SenzaColonne::SistemaRiaperto)
            c.stato = salvato ? QStringLiteral("Sistema elaborato e salvato, le colonne non sono in memoria.")
                              : QStringLiteral("Sistema elaborato, le colonne non sono in memoria.");
        else
            c.stato = QStringLiteral(
                "Elaborazione in prova completata, le colonne non vengono conservate in memoria.");
        // Advice and links are the same for a reopened system and for a trial run; only the status
        // above differs.
        c.cosaFare = QStringLiteral("Sviluppa il sistema per avere le colonne in memoria oppure modifica "
                                    "le condizioni.");
        c.link = {{QStringLiteral("lblSviluppa"), QStringLiteral("Sviluppa il Sistema")},
                  kOppure,
                  {QStringLiteral("lblCondizioniAND"), QStringLiteral("Modifica le Condizioni AND")},
                  {QStringLiteral("lblCondizioniLINK"), QStringLiteral("Modifica le Condizioni LINK")}};
        return c;
    }
    // Code 2 gets this far only with NessunaPassa, so its case below can state plainly that no
    // column passes.
    switch (codicePannello) {
    case 0:
        c.stato = QStringLiteral("Nessun pronostico impostato.");
        c.cosaFare = QStringLiteral("Imposta il pronostico del sistema settando almeno 10 numeri.");
        c.link = {{QStringLiteral("lblPronostico"), QStringLiteral("Inserisci il Pronostico")}};
        break;
    case 1:
        c.stato = QStringLiteral("Sistema impostato correttamente.");
        c.cosaFare = QStringLiteral("Aggiungi condizioni al sistema oppure configuralo e poi sviluppalo.");
        c.link = {{QStringLiteral("lblCondizioniAND"), QStringLiteral("Aggiungi Condizioni AND")},
                  {QStringLiteral("lblCondizioniLINK"), QStringLiteral("Aggiungi Condizioni LINK")},
                  kOppure,
                  {QStringLiteral("lblConfigura"), QStringLiteral("Configura lo Sviluppo")},
                  kPoi,
                  {QStringLiteral("lblSviluppa"), QStringLiteral("Sviluppa il Sistema")}};
        break;
    case 2:
        c.stato = QStringLiteral(
            "Sistema impostato in modo errato, nessuna colonna passa le condizioni impostate.");
        c.cosaFare = QStringLiteral("Modifica le condizioni del sistema oppure modifica il pronostico.");
        c.link = {{QStringLiteral("lblCondizioniAND"), QStringLiteral("Modifica le Condizioni AND")},
                  {QStringLiteral("lblCondizioniLINK"), QStringLiteral("Modifica le Condizioni LINK")},
                  kOppure,
                  {QStringLiteral("lblPronostico"), QStringLiteral("Modifica il Pronostico")}};
        break;
    // Takes every code other than 0, 1 and 2, negative ones included, and announces columns in
    // memory. A new panel code therefore needs its own case, or it will show this text.
    default:
        c.stato = QStringLiteral("Sistema regolarmente sviluppato, le colonne sono in memoria.");
        c.link = {{QStringLiteral("lblGestisci"), QStringLiteral("Gestisci le colonne")},
                  {QStringLiteral("lblStampa"), QStringLiteral("Stampa Colonne e Prospetto")}};
        // A saved system gets two links. An unsaved one gets four: the same two, then the kPoi
        // separator and "Salva Tutto", with a reminder added to the advice.
        if (salvato) {
            c.cosaFare = QStringLiteral("Puoi stampare e gestire il sistema e le colonne in memoria.");
        } else {
            c.cosaFare = QStringLiteral("Puoi stampare e gestire il sistema e le colonne in memoria, non "
                                        "dimenticare di effettuare il salvataggio.");
            c.link << kPoi << Link{QStringLiteral("lblSalva"), QStringLiteral("Salva Tutto")};
        }
        break;
    }
    return c;
}
