#pragma once

#include <QDateTime>
#include <QSizeF>
#include <QString>

#include <vector>

// Window-free decisions of the start-up, each taking what it needs (screen size, clock,
// folders) as arguments so that a test decides them.

// A screen's size in physical pixels, from its size in logical pixels and its pixel ratio: a
// scaled desktop shows fewer logical pixels than the screen has.
QSizeF pixelFisici(QSizeF logici, double rapportoPixel);
// The screen is usable from 799 by 599 physical pixels on.
bool risoluzioneSufficiente(double larghezza, double altezza);
// The question shown when it is not.
QString messaggioRisoluzione(double larghezza, double altezza);

// What the start found of a data folder that cannot be written.
struct CartellaDatiNonScrivibile
{
    QString cartella;
    // Why nothing can be written there, in Italian.
    QString motivo;
    // The folder in which the data folder, missing, could not be made; empty when it exists.
    QString creataIn;
    // The systems folder when it cannot be written either; empty when it can.
    QString sistemi;
    // The draw archive's folder cannot be written; nor can the archive even be read.
    bool archivio = false;
    bool archivioIlleggibile = false;
    // The matrices folder cannot be written.
    bool matrici = false;
};

// What the start tells of it: the folder, why, what the program cannot do until it can be written,
// and what it still can.
QString messaggioCartellaDati(const CartellaDatiNonScrivibile &cartella);

// A folder the user picked in Configurazione > Percorsi that cannot be written: one that is missing (on
// a disk that is not mounted, perhaps), which the start does not make, or, while the data folder can be
// written, one that is there and takes no file.
struct CartellaSceltaNonScrivibile
{
    enum Uso { Sistemi, Colonne, Comune, Archivio, Matrici } uso;
    QString cartella;
    // Missing: on a disk the system's table of file systems lists and that is not mounted, or nothing
    // stands at its name, in a folder that is there or missing too.
    bool mancante = false;
    // Why nothing can be written in a folder that is there, in Italian.
    QString motivo;
    // The draw archive cannot even be read there.
    bool archivioIlleggibile = false;
};

// What the start tells of them: each folder by its field of the Percorsi page, a missing one with what it
// is for and that it stays picked, one that is there with why it cannot be written, and what the program
// cannot do until they can be.
QString messaggioCartelleScelte(const std::vector<CartellaSceltaNonScrivibile> &cartelle);

// The three-line notice printed at the foot of every report.
QString avvisoPiePagina(const QString &sitoEnteRegolatore, const QString &prodottoEVersione);

// Whether at least `minuti` minute boundaries have passed between the last update check,
// record 1 of the file at percorsoUpdateDat (a date as an 8-byte little-endian double, days
// from 30 December 1899), and `adesso`. A missing, short or unreadable file makes it due.
bool aggiornamentoDovuto(int minuti, const QString &percorsoUpdateDat, const QDateTime &adesso);
// The minute boundaries crossed between two stored dates; the unit of the test above.
qint64 minutiTrascorsi(double dataPrecedente, const QDateTime &adesso);
// A moment as the stored day count.
double dataDaMomento(const QDateTime &momento);

// The nine statistics files exist in the archive folder, checked in their order.
bool StatisticheComplete(const QString &archivioPath);
// The draw archive's file in the archive folder.
QString fileArchivio(const QString &archivioPath);
// The draw archive of the archive folder can be opened for reading.
bool archivioLeggibile(const QString &archivioPath);
