#pragma once

#include "model/LettoreFileColonne.h"

#include <QString>
#include <QStringList>

// What the column tools share about their files.

// The text that refuses a destination which is, by canonical path, one of the sources; ""
// when it is none of them. Writing over a source would replace it while it is being read.
QString destinazioneNonValida(const QString &destinazione, const QStringList &origini);

// Reads a source; on failure errore holds the Italian text with the path.
FileColonneLetto leggiOrigine(const QString &percorso, QString &errore,
                              const OpzioniLetturaColonne &opzioni = {});

QString erroreScrittura(const QString &percorso);
