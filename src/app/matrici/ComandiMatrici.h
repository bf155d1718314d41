#pragma once

#include <QStringList>
#include <QTextStream>

// The commands of corvalindo-matrici, each given its arguments after the command's name and
// writing what it does to `uscita`; each returns the program's exit code.
struct OpzioniGenera
{
    uint64_t seme = 1;
    double secondi = 0;
    int64_t passi = 0;
    int riavvii = 3;
    int64_t obiettivo = 0; // rows to stop at; 0: the plan's target
    bool continua = false;
    int rumore = 0; // percent of random steps
};

int ComandoGenera(const QString &piano, const QString &cartella, int32_t id, const OpzioniGenera &opzioni,
                  QTextStream &uscita);
int ComandoComplemento(const QString &piano, const QString &cartella, int32_t id, int32_t daId,
                       QTextStream &uscita);
int ComandoIndice(const QString &piano, const QString &cartella, int32_t edizione, QTextStream &uscita);
int ComandoStato(const QString &piano, const QString &cartella, QTextStream &uscita);
int ComandoMotore(const QString &piano, int32_t id, QTextStream &uscita);
