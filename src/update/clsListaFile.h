#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>

// The update items of one check: the service fills them, the list keeps the new ones, the
// choice window the ticked ones, and the download window fetches what is left. The record of
// checks and downloads, "Update.dat", lives in the program's data folder.
class clsListaFile
{
public:
    static constexpr int VociMassime = 30;

    // The list of a program whose own files, "Update.dat" included, are in cartellaProgramma.
    explicit clsListaFile(QString cartellaProgramma);
    // The list of the running program, on its data folder.
    clsListaFile();

    QString FileAggiornamenti() const;

    // Items are numbered 1..VociMassime; reads outside give empty values, writes are ignored.
    int32_t FileNumero() const { return m_numero; }
    void setFileNumero(int32_t numero);
    int32_t FileID(int i) const;
    void setFileID(int i, int32_t id);
    QString FileNome(int i) const;
    void setFileNome(int i, const QString &nome);
    QString FileDescrizione(int i) const;
    void setFileDescrizione(int i, const QString &descrizione);
    // An invalid date when the service gave none.
    QDateTime FileData(int i) const;
    void setFileData(int i, const QDateTime &data);
    QString FileVersione(int i) const;
    void setFileVersione(int i, const QString &versione);
    int64_t FileSize(int i) const;
    void setFileSize(int i, int64_t byte);
    bool FileEXE(int i) const;
    void setFileEXE(int i, bool programma);
    bool FileLock(int i) const;
    void setFileLock(int i, bool soloAbbonati);
    bool FileOK(int i) const;
    void setFileOK(int i, bool valido);

    int32_t FileNumeroValidi() const;
    // Valid items for subscribers only: the lock flag of the account's download right.
    int32_t FileNumeroValidiLock() const;
    int64_t FileSizeTotaleValidi() const;

    void Azzera();
    // Keeps valid only the items that are new for this installation: a program setup newer
    // than the running program and not already waiting in the program folder, a data item
    // later than the copy last downloaded. Never creates "Update.dat".
    void ControllaNuovi();
    // Records DataFile as record IDFile of "Update.dat"; failures are silent.
    void ScriviNuovi(int32_t IDFile, const QDateTime &DataFile);

    // Whether a server version text "major.minor[.revision]" is newer than the given
    // version; parts past the third are ignored, and a text that cannot be read is not newer.
    static bool VersioneNuova(const QString &versione, int major, int minor, int revisione);
    // The same against the running program's own version.
    static bool VersioneNuova(const QString &versione);

private:
    struct Voce
    {
        QString nome;
        QDateTime data;
        QString versione;
        int64_t size = 0;
        bool exe = false;
        bool lock = false;
        bool ok = false;
        int32_t id = 0;
        QString descrizione;
    };

    static bool indiceValido(int i) { return i >= 1 && i <= VociMassime; }
    Voce *voce(int i);
    const Voce *voce(int i) const;
    bool datoNuovo(const Voce &v, const class RecordAggiornamenti &record) const;
    bool programmaNuovo(const Voce &v) const;

    QString m_cartella;
    int32_t m_numero = 0;
    std::array<Voce, VociMassime + 1> m_voci{};
};
