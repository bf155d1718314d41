#pragma once

#include "core/CartellaSalvataggio.h"

#include <QFile>
#include <QString>

#include <map>
#include <memory>
#include <vector>

// Many column files saved together, each as safely as on its own but with one sync to disk for
// all of them: every file is written whole beside its target under a name of its own, and only
// when the batch is confirmed are they all put on disk at once and then moved over their
// targets, whose folders go to disk last. A target thus holds either its old content or the
// whole new one, and no target is replaced before every new file is on disk. Nothing the batch
// wrote stays behind beside the targets, whatever happens. Written through ScrittoreFileColonne
// in its batch form.
class LottoFileColonne
{
public:
    LottoFileColonne() = default;
    LottoFileColonne(const LottoFileColonne &) = delete;
    LottoFileColonne &operator=(const LottoFileColonne &) = delete;
    // Removes the files not yet put in place: their targets keep their old content.
    ~LottoFileColonne();

    // The new file of percorso, open for writing, beside it under a short name of its own; null
    // when no save can go to percorso (motivoNonCreato says why) or the file cannot be made there.
    std::unique_ptr<QFile> crea(const QString &percorso);
    // Closes a file of crea written whole; conferma will put it in place. False when closing
    // showed a failure: the file is then removed.
    bool accoda(QFileDevice &file);
    // Removes a file of crea that is not to replace its target.
    void scarta(QFileDevice &file);
    // Puts the files closed so far on disk, then each over its target in the order they were
    // made, stopping at the first that cannot be moved (it and the later ones are removed), then
    // the folders of those moved. False when anything failed; a failed sync of the files
    // replaces nothing.
    bool conferma();
    // Why the last conferma failed, in Italian; empty when it did not.
    QString motivo() const { return m_motivo; }

private:
    struct Voce
    {
        // The file crea handed out, while it is open: opened on its descriptor, it has no name
        // to be found by.
        const QFileDevice *file = nullptr;
        CartellaSalvataggio *cartella = nullptr;
        QString copia;
        QString nome;
        QString destinazione;
        // The folder's file system cannot be synced at the end: the file goes to disk on closing.
        bool daSincronizzare = true;
        bool chiuso() const { return file == nullptr; }
    };

    Voce *voce(const QFileDevice &file);
    void rimuovi(const Voce *v);
    bool sincronizzaFileSystem();
    // The batch's folder of a target, opened at its first file; null when it cannot be reached.
    CartellaSalvataggio *cartella(const QString &percorso);

    std::vector<Voce> m_voci;
    // Each folder of the batch opened once, before its first file is written, so that a write
    // the disk failed in the background is reported by the sync.
    std::map<QString, std::unique_ptr<CartellaSalvataggio>> m_cartelle;
    QString m_motivo;
};
