#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class QPrinter;

// A print as the printing system is handed it: the queue, the job's title and its options.
struct VPLavoroStampa
{
    using Opzioni = QList<std::pair<QByteArray, QByteArray>>;

    QString coda; // without an instance
    QString titolo;
    Opzioni opzioni;

    // The job a printer set by Qt's print dialog would have made: its paper, copies, collation, sides,
    // orientation and grey scale, the printing system's options the dialog set (pages a sheet, their
    // layout, the job's options), those the user left as the dialog showed them excepted, and Ordine
    // inverso as the system's own order of the sheets. Then, as lp does, every option the printing
    // library reads for the printer's destination (VPInterrogazioneStampa::risposta(): the queue's
    // defaults, the administrator's and the user's own lpoptions, an instance's) that the job does not
    // give otherwise. mostrate: the options the dialog showed otherwise than Qt shows them (the pages a
    // sheet of the user's own defaults), which a user who left them so left as the printer's own.
    static VPLavoroStampa daStampante(const QPrinter &stampante, const Opzioni &mostrate = {});
    // Of the options Qt's print dialog sets (name, value, name, value...), those the user changed from
    // what it showed: Qt's own values (one page a sheet, for one), or those of mostrate. The dialog
    // hands them all, which would override what the queue's administrator and the user made their
    // defaults.
    static Opzioni cambiateDalDialogo(const QStringList &opzioni, const Opzioni &mostrate = {});
    // The value of option nome among opzioni, whatever its letter case; none where it is not there.
    static const QByteArray *valore(const Opzioni &opzioni, const QByteArray &nome);
};
