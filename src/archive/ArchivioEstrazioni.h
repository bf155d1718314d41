#pragma once

#include "archive/LettoreArchivio.h"
#include "archive/RecordEstrazione.h"

#include <QString>

#include <vector>

// The whole draw archive in memory while the archive manager is open: load, browse, add,
// change, delete, sort by date and rewrite. Positions run from 1 to the draw count.
class ArchivioEstrazioni
{
public:
    explicit ArchivioEstrazioni(const QString &percorso = percorsoArchivioEstrazioni());

    // The draw an empty archive starts from; it is written into an empty file on loading.
    static RecordEstrazione EstrazionePrimaria();

    // 2 when the archive was loaded (the current position is then the newest draw), 0 when it
    // could not be read: the read message is shown, both archive flags are cleared and the
    // file is not created. An empty file is given the first draw; where the disk refuses it, the
    // draw is shown all the same and the file stays as it was.
    int32_t LeggiArchivio();
    // Why the file cannot be written now, in Italian (a read-only file or disk, a folder that takes
    // no file, a full disk); empty when nothing stands in the way.
    QString MotivoNonAggiornabile() const;
    // Sorts by date, oldest first; draws of one day keep their order. The position stays.
    void OrdinaArchivio();
    // Replaces the file by the draws in memory: gArchivioPresente is set and gArchivioCreato
    // cleared, the statistics being out of date. A failure is told with the file, whether it could
    // not be updated or, gone meanwhile, not be created, and the reason;
    // the draws stay in memory, the old file stays, and so do both flags while it still holds the
    // draws it held (otherwise they follow what is left of it).
    // A file another run saved since it was read here keeps that run's draws: they join those in
    // memory, and the user is told. A draw both changed in different ways is asked about first: Sì
    // keeps the user's, No the other run's; Annulla writes nothing and changes nothing (false). After
    // each answer the file is read again: what another run saved while the question was open joins too,
    // and what conflicts anew is asked about in turn.
    bool ScriviArchivio();

    const QString &Percorso() const { return m_percorso; }
    int32_t NumeroEstrazioni() const { return int32_t(m_estrazioni.size()); }
    int32_t Posizione() const { return m_posizione; }
    // Moves the position by delta draws, clamped to the archive.
    void sposta(int32_t delta);
    const RecordEstrazione &Estrazione(int32_t posizione) const;
    const RecordEstrazione &Corrente() const { return Estrazione(m_posizione); }
    bool Modificato() const { return m_modificato; }

    // Appends a draw, sorts, and shows the last position.
    void Aggiungi(const RecordEstrazione &estrazione);
    // Stores a draw at a position, sorts, and shows the last position.
    void Modifica(int32_t posizione, const RecordEstrazione &estrazione);
    // Deletes the draw at a position and shows the last position. The last draw left cannot
    // be deleted: false, nothing changes.
    bool Elimina(int32_t posizione);

private:
    // Joins to the draws in memory what another run saved in the file since it was read here; false
    // where the user keeps the changes for later. avviso is what the user is told once they are saved.
    bool accogliAltraCopia(QString &avviso);

    QString m_percorso;
    // What the file held when it was loaded or last written, to tell whether a failed rewrite left
    // it whole.
    QByteArray m_impronta;
    // The draws the file held then, which the user's changes are changes of.
    std::vector<RecordEstrazione> m_lette;
    std::vector<RecordEstrazione> m_estrazioni;
    int32_t m_posizione = 0;
    bool m_modificato = false;
};

// The draw proposed after a given one: the next number at the next hour (after 23:00, 07:00
// of the next day), with no numbers, wins or prize pool.
RecordEstrazione EstrazioneSuccessiva(const RecordEstrazione &estrazione);
