#pragma once

#include "core/Colonna.h"
#include "core/SalvaFile.h"
#include "model/CodaFileColonne.h"
#include "model/LottoFileColonne.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

// Writes a column file as a stream: the column records as they come, flushed in blocks, then
// the trailer. The old file at the path is replaced only when the whole new file has been
// written and is confirmed; until then, and after any failure, it stays as it was. One writer
// can write several files one after the other, or start its file again before confirming it.
// Given a batch, it writes each file into it: confirmed files replace theirs when the batch is.
class ScrittoreFileColonne
{
public:
    ScrittoreFileColonne() = default;
    explicit ScrittoreFileColonne(const QString &percorso);
    // The batch must outlive the writer.
    explicit ScrittoreFileColonne(LottoFileColonne &lotto);

    // The file is a temporary one of the program's own, which goes on in the program's private
    // folder where its own disk runs out of room (FileSalvato::setSpostabile); percorso() then
    // says where it is. A file of a batch stays where it is.
    void setSpostabile(bool spostabile) { m_spostabile = spostabile; }
    // The file being written, or the last one confirmed: the path given, or the temporary file it
    // went to for want of room.
    QString percorso() const;

    // Starts a new file at the path given here or to the constructor, dropping any file
    // not yet confirmed. False when it cannot be created.
    bool apri();
    bool apri(const QString &percorso);
    void aggiungi(Colonna colonna);
    // Writes the trailer as given (its count of column records aside) after the columns; the
    // old file stays until conferma. False when anything failed or no file was open.
    bool scriviCoda(const CodaFileColonne &coda);
    // Replaces the old file with the one written (in a batch, hands it to the batch to do so).
    // False when anything failed or no file was open; the old file is then kept. A folder the
    // system does not confirm on disk fails nothing: esito() then says so.
    bool conferma();
    // scriviCoda, then conferma.
    bool chiudi(const CodaFileColonne &coda);
    // Writes the trailer that follows from the columns (the union of their numbers as forecast,
    // the single 10-number columns they stand for, merged when that count differs from the
    // records) with the play type, subscription index and Numerone given.
    bool chiudi(uint8_t vinciCon, uint8_t volte, uint8_t numerone);
    // Drops the file being written; the old file stays.
    void scarta();

    // The outcome of the file being written or of the last conferma: why it failed, or what the
    // user must still know of it. apri clears it.
    EsitoSalvataggio esito() const;

    int32_t colonne() const { return m_colonne; }
    int64_t colonneSingole() const { return m_colonneSingole; }
    Colonna unione() const { return m_unione; }

private:
    // Null when the file cannot be created; motivo then says why, when the save told.
    FileSalvato *nuovoFile(QString &motivo);
    void svuota();
    void segnaErrore();
    bool inErrore() const { return !m_motivo.isEmpty(); }

    QString m_percorso;
    LottoFileColonne *m_lotto = nullptr;
    // The file being written: the writer's own without a batch, else the batch's.
    std::unique_ptr<FileSalvato> m_proprio;
    FileSalvato *m_file = nullptr;
    QByteArray m_buffer;
    Colonna m_unione = 0;
    int32_t m_colonne = 0;
    int64_t m_colonneSingole = 0;
    QString m_motivo;
    QString m_avviso;
    bool m_spostabile = false;
};

// Why a count of single columns beyond what the trailer's 32 bits hold cannot be written.
QString motivoColonneSingole();
