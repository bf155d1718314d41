#pragma once

#include <QString>

#include <QtGlobal>

class clsDati;
class clsSistema;

// The two operations behind the main window's File commands, without the window: they ask
// and report through the Prompter, and leave the pointer, the recent-files menu and the
// window refresh to the caller.

// No system file comes near this size (a full AND board and fifteen full LINK boards take less
// than 1 MB); anything larger is not one, nor a file of the shop tools' systems.
inline constexpr qint64 DimensioneMassimaFileSistema = 64 * 1024 * 1024;

// Writes the system to percorso. Unless sovrascrivi, an existing file is replaced only when
// the user agrees. On success the system is marked saved and the path goes to the top of the
// recent files; a failure is reported and leaves the old file and the flags as they were.
// True when the file was written.
bool salvaFileSistema(clsSistema &sistema, const QString &percorso, bool sovrascrivi);

// Resets the system and fills it from the file at percorso, comparing its picchetti with
// datiSettimanali. A refused or unreadable file is reported and leaves a reset system. In
// every case the system ends saved and without developed columns. True when the file was read.
bool apriFileSistema(clsSistema &sistema, const QString &percorso, const clsDati &datiSettimanali);
