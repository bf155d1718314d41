#pragma once

#include "app/matrici/OpzioniGenera.h"

#include <QStringList>
#include <QTextStream>

// The commands of corvalindo-matrici, each given its arguments after the command's name and
// writing what it does to `uscita`; each returns the program's exit code.

int ComandoGenera(const QString &piano, const QString &cartella, int32_t id, const OpzioniGenera &opzioni,
                  QTextStream &uscita);
int ComandoComplemento(const QString &piano, const QString &cartella, int32_t id, int32_t daId,
                       QTextStream &uscita);
int ComandoIndice(const QString &piano, const QString &cartella, int32_t edizione, QTextStream &uscita);
int ComandoStato(const QString &piano, const QString &cartella, QTextStream &uscita);
// Rebuilds matrix `id` from its recipe in a folder of its own: writes it into `cartella` when
// missing there, else says whether the rows there are the same byte for byte (exit code 2 when
// not).
int ComandoRicostruisci(const QString &piano, const QString &cartella, int32_t id, QTextStream &uscita);
int ComandoMotore(const QString &piano, int32_t id, QTextStream &uscita);
