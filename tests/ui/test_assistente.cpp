/*
 * Checks the wording of the assistant panel: contenutoAssistente turns a panel code, the saved
 * flag and the reason for having no columns into a state line, an advice line and an ordered list
 * of links. One table holds the expected results, and a single loop calls the function for each
 * row and compares all three. The codes run from 0 to 3, the same range the tests of calcolaStato
 * expect in codicePannello.
 */
#include "ui/main/logica/ContenutoAssistente.h"

#include <gtest/gtest.h>

using enum SenzaColonne;

TEST(ContenutoAssistente, TextsAndLinksForEveryPanelCode)
{
    // Shared by the rows with code 3, where the state line stays the same and only the advice and
    // the links vary.
    const QString sviluppato = "Sistema regolarmente sviluppato, le colonne sono in memoria.";
    const struct
    {
        // With code 2 the row's reason changes the text; with code 3 and a saved system,
        // NessunaPassa and ProvaCompletata must read alike.
        int codice;
        // When false, a reopened system loses "e salvato" from its state line, and a developed one
        // gains the reminder to save and the links lblPoi and lblSalva, so four links instead of
        // two.
        bool salvato;
        SenzaColonne perche; // with no columns in memory: why
        QString stato;
        QString cosaFare;
        QStringList link; // "name=caption"
    } casi[] = {
        {0,
         true,
         NessunaPassa,
         "Nessun pronostico impostato.",
         "Imposta il pronostico del sistema settando almeno 10 numeri.",
         {"lblPronostico=Inserisci il Pronostico"}},
        {1,
         false,
         NessunaPassa,
         "Sistema impostato correttamente.",
         "Aggiungi condizioni al sistema oppure configuralo e poi sviluppalo.",
         {"lblCondizioniAND=Aggiungi Condizioni AND", "lblCondizioniLINK=Aggiungi Condizioni LINK",
          "lblOppure=. . . oppure . . .", "lblConfigura=Configura lo Sviluppo", "lblPoi=. . . e poi . . .",
          "lblSviluppa=Sviluppa il Sistema"}},
        {2,
         true,
         NessunaPassa,
         "Sistema impostato in modo errato, nessuna colonna passa le condizioni impostate.",
         "Modifica le condizioni del sistema oppure modifica il pronostico.",
         {"lblCondizioniAND=Modifica le Condizioni AND", "lblCondizioniLINK=Modifica le Condizioni LINK",
          "lblOppure=. . . oppure . . .", "lblPronostico=Modifica il Pronostico"}},
        {2,
         true,
         ProvaCompletata,
         "Elaborazione in prova completata, le colonne non vengono conservate in memoria.",
         "Sviluppa il sistema per avere le colonne in memoria oppure modifica le condizioni.",
         {"lblSviluppa=Sviluppa il Sistema", "lblOppure=. . . oppure . . .",
          "lblCondizioniAND=Modifica le Condizioni AND", "lblCondizioniLINK=Modifica le Condizioni LINK"}},
        // Opened from a file that cannot tell a trial from a development: neither is claimed, and
        // "salvato" only while the file holds what is shown.
        {2,
         true,
         SistemaRiaperto,
         "Sistema elaborato e salvato, le colonne non sono in memoria.",
         "Sviluppa il sistema per avere le colonne in memoria oppure modifica le condizioni.",
         {"lblSviluppa=Sviluppa il Sistema", "lblOppure=. . . oppure . . .",
          "lblCondizioniAND=Modifica le Condizioni AND", "lblCondizioniLINK=Modifica le Condizioni LINK"}},
        {2,
         false,
         SistemaRiaperto,
         "Sistema elaborato, le colonne non sono in memoria.",
         "Sviluppa il sistema per avere le colonne in memoria oppure modifica le condizioni.",
         {"lblSviluppa=Sviluppa il Sistema", "lblOppure=. . . oppure . . .",
          "lblCondizioniAND=Modifica le Condizioni AND", "lblCondizioniLINK=Modifica le Condizioni LINK"}},
        {3,
         true,
         NessunaPassa,
         sviluppato,
         "Puoi stampare e gestire il sistema e le colonne in memoria.",
         {"lblGestisci=Gestisci le colonne", "lblStampa=Stampa Colonne e Prospetto"}},
        {3,
         true,
         ProvaCompletata,
         sviluppato,
         "Puoi stampare e gestire il sistema e le colonne in memoria.",
         {"lblGestisci=Gestisci le colonne", "lblStampa=Stampa Colonne e Prospetto"}},
        {3,
         false,
         NessunaPassa,
         sviluppato,
         "Puoi stampare e gestire il sistema e le colonne in memoria, non dimenticare di effettuare il "
         "salvataggio.",
         {"lblGestisci=Gestisci le colonne", "lblStampa=Stampa Colonne e Prospetto",
          "lblPoi=. . . e poi . . .", "lblSalva=Salva Tutto"}},
    };
    for (const auto &c : casi) {
        const ContenutoAssistente a = contenutoAssistente(c.codice, c.salvato, c.perche);
        // The streamed values run together: code 2 on a saved system prints as "2true" followed by
        // the number of the reason.
        EXPECT_EQ(a.stato, c.stato) << c.codice << c.salvato << int(c.perche);
        EXPECT_EQ(a.cosaFare, c.cosaFare) << c.codice << c.salvato;
        QStringList link;
        // Flattened to the table's name=caption form. List equality also compares order: after a
        // trial lblSviluppa must come first, while with no passing column lblCondizioniAND does.
        for (const auto &l : a.link)
            link << l.nome + '=' + l.testo;
        EXPECT_EQ(link, c.link) << c.codice << c.salvato << int(c.perche);
    }
}
