#pragma once

#include "core/CartellaSalvataggio.h"
#include "core/SalvaFile.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

// Many column files saved together, each as safely as on its own but with one sync to disk for
// all of them: every file is written whole in its target's folder without a name, and only when
// the batch is confirmed are they all put on disk at once and then moved over their targets,
// whose folders go to disk last. A target thus holds either its old content or the whole new
// one, and no target is replaced before every new file is on disk. Files beyond the many a
// process may keep open take a name of the copies' form when closed, and wait under it. Nothing
// the batch wrote stays behind beside the targets, whatever happens short of the end of the
// process. Written through ScrittoreFileColonne in its batch form.
class LottoFileColonne
{
public:
    LottoFileColonne() = default;
    LottoFileColonne(const LottoFileColonne &) = delete;
    LottoFileColonne &operator=(const LottoFileColonne &) = delete;
    // Drops the files not yet put in place: their targets keep their old content.
    ~LottoFileColonne();

    // The new file of percorso, the batch's, open for writing; null when no save can go to
    // percorso or the file cannot be made there, motivo then saying why.
    FileSalvato *crea(const QString &percorso, QString &motivo);
    // Ends a file of crea written whole; conferma will put it in place. False when that showed a
    // failure: what the file wrote is then dropped, its motivo() says why, and scarta lets it go.
    bool accoda(FileSalvato &file);
    // Drops a file of crea that is not to replace its target.
    void scarta(FileSalvato &file);
    // Puts the files ended so far on disk, then each over its target in the order they were
    // made, stopping at the first that cannot be moved (it and the later ones are dropped), then
    // the folders of those moved. False when anything failed; a failed sync of the files
    // replaces nothing. A folder the system does not confirm on disk fails nothing: esito()
    // then says so.
    bool conferma();
    // The outcome of the last conferma: why it failed, or what the user must still know of it.
    EsitoSalvataggio esito() const;
    // The files the last conferma put in place, in the order they were made.
    const QStringList &salvati() const { return m_salvati; }

private:
    struct Voce
    {
        std::unique_ptr<FileSalvato> file;
        bool completo = false;
    };

    std::vector<Voce>::iterator voce(const FileSalvato &file);
    // Each folder of the batch opened once, before its first file is written, so that a write
    // the disk failed in the background is reported by the sync. Null when it cannot be reached.
    CartellaSalvataggio *cartella(const QString &percorso);
    CartellaSalvataggio::Esito sincronizzaFileSystem();
    int senzaNome() const;

    // Before the files, which use the folders until they end.
    std::map<QString, std::unique_ptr<CartellaSalvataggio>> m_cartelle;
    std::vector<Voce> m_voci;
    QString m_motivo;
    QString m_avviso;
    QStringList m_salvati;
};
