#pragma once

#include "core/CartellaSalvataggio.h"
#include "core/SalvaFile.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

// Many column files saved together, each as safely as on its own but with one sync to disk for
// a group of them: every file is written whole in its target's folder without a name, and only
// when the group is confirmed are its files all put on disk at once and then moved over their
// targets, whose folders go to disk last. A target thus holds either its old content or the
// whole new one, and no target is replaced before every new file of its group is on disk. A
// group is as many files as the process may still keep open, 256 at most: when it is full, it
// is confirmed before the next file is made, so that no file ever waits under a name; a kill
// leaves nothing of the files not yet in place. Where the file system makes no file without a
// name, each file goes to disk and over its target as soon as it is whole, as a file saved on
// its own does: a kill leaves at most the copy being made. The one thing a kill can leave is the
// moment of a file that replaces another (see CartellaSalvataggio). Written through
// ScrittoreFileColonne in its batch form.
class LottoFileColonne
{
public:
    LottoFileColonne() = default;
    LottoFileColonne(const LottoFileColonne &) = delete;
    LottoFileColonne &operator=(const LottoFileColonne &) = delete;
    // Drops the files not yet put in place: their targets keep their old content.
    ~LottoFileColonne();

    // The new file of percorso, the batch's, open for writing; null when no save can go to
    // percorso or the file cannot be made there, motivo then saying why. With a full group
    // waiting, the group is confirmed first: when that fails, no file is made either, and motivo
    // says why.
    FileSalvato *crea(const QString &percorso, QString &motivo);
    // Ends a file of crea written whole; conferma will put it in place, or this at once where its
    // copy has a name. False when that showed a failure: what the file wrote is then dropped, its
    // motivo() says why, and scarta lets it go.
    bool accoda(FileSalvato &file);
    // Drops a file of crea that is not to replace its target.
    void scarta(FileSalvato &file);
    // Puts the files ended so far on disk, then each over its target in the order they were
    // made, stopping at the first that cannot be moved (it and the later ones are dropped), then
    // the folders of those moved. False when anything failed; a failed sync of the files
    // replaces nothing. A folder the system does not confirm on disk, now or for a group
    // confirmed before, fails nothing: esito() then says so.
    bool conferma();
    // The outcome of the last conferma: why it failed, or what the user must still know of it.
    EsitoSalvataggio esito() const;
    // The files put in place since the conferma before it, by the last one, by the groups
    // confirmed to make room or as soon as they were whole, in the order they were put there.
    const QStringList &salvati() const { return m_salvati; }

private:
    struct Voce
    {
        std::unique_ptr<FileSalvato> file;
        bool completo = false;
        // A file whose copy had a name, put in its target's place as soon as it was whole.
        bool inPosto = false;
    };

    std::vector<Voce>::iterator voce(const FileSalvato &file);
    // Each folder of the batch opened once, before its first file is written, so that a write
    // the disk failed in the background is reported by the sync. Null when it cannot be reached.
    CartellaSalvataggio *cartella(const QString &percorso);
    CartellaSalvataggio::Esito sincronizzaFileSystem();
    // conferma's work, for the batch's end and for a full group; m_motivo tells its failure.
    bool confermaGruppo();
    int inAttesa() const;
    // A folder that had a file put in place, to go to disk at the group's end.
    void cambiata(CartellaSalvataggio *cartella);

    // Before the files, which use the folders until they end.
    std::map<QString, std::unique_ptr<CartellaSalvataggio>> m_cartelle;
    std::vector<Voce> m_voci;
    QString m_motivo;
    QString m_avviso;
    QStringList m_salvati;
    // The files a group may hold, sized when it starts.
    int m_gruppo = 0;
    std::vector<CartellaSalvataggio *> m_cambiate;
    // The warning of the groups confirmed since the last conferma, and the files they put in
    // place, told by the next.
    QString m_avvisoGruppi;
    QStringList m_salvatiGruppi;
};
