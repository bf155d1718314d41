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
    QString coda; // without an instance
    QString titolo;
    QList<std::pair<QByteArray, QByteArray>> opzioni;

    // The job a printer set by Qt's print dialog would have made: its paper, copies, collation, sides
    // and orientation, the printing system's options the dialog set (pages a sheet, their layout, the
    // job's options), those the user left as the dialog showed them excepted, and Ordine inverso as the
    // system's own order of the sheets.
    static VPLavoroStampa daStampante(const QPrinter &stampante);
    // Of the options Qt's print dialog sets (name, value, name, value...), those the user changed from
    // what it showed: the dialog shows its own values, not the queue's (one page a sheet, for one), and
    // hands them all, which would override what the queue's administrator made its defaults.
    static QList<std::pair<QByteArray, QByteArray>> cambiateDalDialogo(const QStringList &opzioni);
};
