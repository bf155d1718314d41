#pragma once

#include <QString>

// What the start tells where the five folders a user picked on a disk are missing (the disk not
// mounted): the systems', the columns', the common, the archive's and the matrices' folders, laid out
// under `disco` as in a data folder.
inline QString cartelleDelDiscoMancanti(const QString &disco)
{
    return QStringLiteral(
               "Mancano le cartelle scelte in Configurazione > Percorsi:\r\n\r\n"
               "Percorso sistemi <%1/Sistemi>: la cartella dei sistemi;\r\n"
               "Percorso colonne <%1/Colonne>: la cartella dei file colonne;\r\n"
               "Percorso comune <%1>: la cartella comune del programma;\r\n"
               "Percorso archivi <%1/Archivio>: la cartella dell'archivio estrazioni e delle sue "
               "statistiche;\r\n"
               "Percorso matrici <%1/MatriciN>: la cartella delle matrici.\r\n\r\n"
               "Forse si trovano su un disco non collegato o non montato. Il programma non le crea "
               "e non vi scrive nulla: restano scelte, per quando ci saranno di nuovo.\r\n\r\n"
               "Finché mancano, il programma non potrà:\r\n"
               "- salvare i sistemi nella cartella <%1/Sistemi>;\r\n"
               "- salvare le colonne nella cartella <%1/Colonne>;\r\n"
               "- usare l'archivio estrazioni, le sue statistiche e il controllo storico;\r\n"
               "- installare o aggiungere matrici.")
        .arg(disco);
}
