#pragma once

#include "checking/EstrazioneSpoglio.h"
#include "checking/RegoleSpoglio.h"

#include <QList>
#include <QStringList>

#include <functional>

// What the check of many column files against one draw found, as its window shows it.
struct RisultatoSpoglioGlobale
{
    // Why the run stopped; empty when every file was checked.
    QString errore;
    bool daArchivio = false;
    int32_t file = 0;
    int32_t controllati = 0;
    bool concluso = false;
    // Over all files checked: single 10-number columns and column records by points.
    TabellaPunti Totali{};
    TabellaPunti Colonnari{};
    // What the winning files win.
    double vincite = 0;
    // The play type of the last file checked, which the list's titles follow.
    bool secondoLatoUltimo = false;
    // One row per winning file: its name and its four category counts.
    QList<QStringList> righe;
    // One text per winning file: the short report's and the detailed report's.
    QStringList SistemiVincenti;
    QStringList SchedineVincenti;

    // The five column titles of the list of winning files.
    QStringList intestazioni() const;
    QString didascaliaVincite() const;
    int valoreAvanzamento() const;
    QString didascaliaAvanzamento() const;
};

// Scores every file, in order, against the draw (its Numerone plays no part here). A file that
// cannot be read stops the run with its description; one that no check can score adds nothing.
// aggiorna, when given, sees the result after every file.
RisultatoSpoglioGlobale
EseguiSpoglioGlobale(const QStringList &percorsi, const EstrazioneLetta &estrazione,
                     const ParametriSpoglio &parametri,
                     const std::function<void(const RisultatoSpoglioGlobale &)> &aggiorna = {});

// The column files of a folder: every ordinary file whose extension is ".cvc" in any case,
// hidden files and sub-folders left out, by name.
QStringList ElencoFileColonne(const QString &cartella);
