/*
 * Keeps up to thirty update items in a fixed array and decides which of them are new.
 * ControllaNuovi can only turn the ok flag off: a program item is judged by its version and by
 * whether its setup is already on disk, a data item by comparing its date with the one in
 * Update.dat. ScriviNuovi writes those dates, so what it records decides what a later
 * ControllaNuovi lets through. The totals look at items 1 to m_numero, while the indexed accessors
 * reach each slot up to VociMassime.
 */
#include "update/clsListaFile.h"

#include "core/Arrotonda.h"
#include "core/CartellaDati.h"
#include "core/NumeroIniziale.h"
#include "core/avvio/ControlliAvvio.h"
#include "core/avvio/RecordAggiornamenti.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// An empty result stands for a part that gives no usable 16-bit number; VersioneNuova then answers
// "not newer".
std::optional<int16_t> parteVersione(const QString &parte)
{
    return ArrotondaPariInt16(NumeroIniziale(parte));
}

} // namespace

clsListaFile::clsListaFile(QString cartellaProgramma) : m_cartella(std::move(cartellaProgramma)) {}

clsListaFile::clsListaFile() : clsListaFile(cartellaDati()) {}

QString clsListaFile::FileAggiornamenti() const
{
    return QDir(m_cartella).filePath(QStringLiteral("Update.dat"));
}

clsListaFile::Voce *clsListaFile::voce(int i)
{
    // The array has one slot more than VociMassime, so the 1-based number is the index itself and
    // slot 0 stays unused.
    return indiceValido(i) ? &m_voci[std::size_t(i)] : nullptr;
}

const clsListaFile::Voce *clsListaFile::voce(int i) const
{
    return indiceValido(i) ? &m_voci[std::size_t(i)] : nullptr;
}

void clsListaFile::setFileNumero(int32_t numero)
{
    // The clamp keeps loops that index m_voci directly inside the array: 45 becomes 30 and -2
    // becomes 0. Lowering the count does not clear the items above it.
    m_numero = std::clamp<int32_t>(numero, 0, VociMassime);
}

namespace {

// Turns the null that voce() gives for a bad number into a value-initialised result: 0, false, an
// empty string or an invalid date.
template <typename V, typename T>
T campoDi(const V *v, T V::*campo)
{
    return v ? v->*campo : T{};
}

// The writing counterpart of campoDi: with a null item the value is dropped.
template <typename V, typename T, typename U>
void impostaCampo(V *v, T V::*campo, U &&valore)
{
    if (v)
        v->*campo = std::forward<U>(valore);
}

} // namespace

int32_t clsListaFile::FileID(int i) const
{
    return campoDi(voce(i), &Voce::id);
}
void clsListaFile::setFileID(int i, int32_t id)
{
    impostaCampo(voce(i), &Voce::id, id);
}
QString clsListaFile::FileNome(int i) const
{
    return campoDi(voce(i), &Voce::nome);
}
void clsListaFile::setFileNome(int i, const QString &nome)
{
    impostaCampo(voce(i), &Voce::nome, nome);
}
QString clsListaFile::FileDescrizione(int i) const
{
    return campoDi(voce(i), &Voce::descrizione);
}
void clsListaFile::setFileDescrizione(int i, const QString &descrizione)
{
    impostaCampo(voce(i), &Voce::descrizione, descrizione);
}
QDateTime clsListaFile::FileData(int i) const
{
    return campoDi(voce(i), &Voce::data);
}
void clsListaFile::setFileData(int i, const QDateTime &data)
{
    impostaCampo(voce(i), &Voce::data, data);
}
QString clsListaFile::FileVersione(int i) const
{
    return campoDi(voce(i), &Voce::versione);
}
void clsListaFile::setFileVersione(int i, const QString &versione)
{
    impostaCampo(voce(i), &Voce::versione, versione);
}
int64_t clsListaFile::FileSize(int i) const
{
    return campoDi(voce(i), &Voce::size);
}
void clsListaFile::setFileSize(int i, int64_t byte)
{
    impostaCampo(voce(i), &Voce::size, byte);
}
bool clsListaFile::FileEXE(int i) const
{
    return campoDi(voce(i), &Voce::exe);
}
void clsListaFile::setFileEXE(int i, bool programma)
{
    impostaCampo(voce(i), &Voce::exe, programma);
}
bool clsListaFile::FileLock(int i) const
{
    return campoDi(voce(i), &Voce::lock);
}
void clsListaFile::setFileLock(int i, bool soloAbbonati)
{
    impostaCampo(voce(i), &Voce::lock, soloAbbonati);
}
bool clsListaFile::FileOK(int i) const
{
    return campoDi(voce(i), &Voce::ok);
}
void clsListaFile::setFileOK(int i, bool valido)
{
    impostaCampo(voce(i), &Voce::ok, valido);
}

int32_t clsListaFile::FileNumeroValidi() const
{
    int32_t n = 0;
    for (int i = 1; i <= m_numero; ++i)
        n += FileOK(i) ? 1 : 0;
    return n;
}

int32_t clsListaFile::FileNumeroValidiLock() const
{
    int32_t n = 0;
    // The conditional binds more loosely than &&, so an item counts only when both flags are set.
    for (int i = 1; i <= m_numero; ++i)
        n += FileOK(i) && FileLock(i) ? 1 : 0;
    return n;
}

int64_t clsListaFile::FileSizeTotaleValidi() const
{
    int64_t totale = 0;
    for (int i = 1; i <= m_numero; ++i)
        totale += FileOK(i) ? FileSize(i) : 0;
    return totale;
}

void clsListaFile::Azzera()
{
    m_numero = 0;
    // Clears the slots above m_numero too, because the setters can fill them; otherwise a later,
    // higher count would bring old items back.
    m_voci.fill(Voce{});
}

void clsListaFile::ControllaNuovi()
{
    // Without a readable record every data item counts as new: nothing was downloaded.
    RecordAggiornamenti record;
    record.leggi(FileAggiornamenti());
    for (int i = 1; i <= m_numero; ++i) {
        // Indexes without the range check of voce(), relying on the clamp in setFileNumero.
        Voce &v = m_voci[std::size_t(i)];
        // Items already excluded are skipped, so a second call can narrow the choice but never
        // widen it.
        if (v.ok)
            v.ok = v.exe ? programmaNuovo(v) : datoNuovo(v, record);
    }
}

bool clsListaFile::programmaNuovo(const Voce &v) const
{
    // The disk is consulted only for a newer version; an item without a file name is never new.
    if (!VersioneNuova(v.versione))
        return false;
    // A setup downloaded earlier and not yet installed is not fetched again.
    return !v.nome.isEmpty() && !QFileInfo::exists(QDir(m_cartella).filePath(v.nome));
}

bool clsListaFile::datoNuovo(const Voce &v, const RecordAggiornamenti &record) const
{
    const double scaricato = record.data(v.id);
    // An undated item weighs 0. The comparison is strict: with 45000.5 recorded, a served 45000.5
    // is not new and 45000.75 is.
    const double server = v.data.isValid() ? dataDaMomento(v.data) : 0.0;
    return server > scaricato;
}

void clsListaFile::ScriviNuovi(int32_t IDFile, const QDateTime &DataFile)
{
    if (IDFile < 1 || IDFile > RecordAggiornamenti::RecordMassimo)
        return;
    const QString percorso = FileAggiornamenti();
    RecordAggiornamenti record;
    // A file that is there but cannot be read is left alone rather than replaced by one that
    // would lose its records.
    if (!record.leggi(percorso) && QFileInfo::exists(percorso))
        return;
    // An invalid date is stored as 0, so a later check finds a positive served date newer and
    // offers the item again; frmUnZipDati relies on this after a refused package.
    record.impostaData(IDFile, DataFile.isValid() ? dataDaMomento(DataFile) : 0.0);
    record.scrivi(percorso);
}

// Compares numbers from the major part down, and the first part that differs decides. Against
// 3.5.2, "3.10" is newer because 10 > 5, "3.5" is read as 3.5.0 and is not, and "4" is refused for
// having a single part.
bool clsListaFile::VersioneNuova(const QString &versione, int major, int minor, int revisione)
{
    const QStringList parti = versione.split(QLatin1Char('.'));
    if (parti.size() < 2)
        return false;
    const auto a = parteVersione(parti[0]);
    const auto b = parteVersione(parti[1]);
    // A missing third part counts as 0, while one that is present but unreadable rejects the whole
    // text.
    const auto c = parti.size() >= 3 ? parteVersione(parti[2]) : std::optional<int16_t>(0);
    if (!a || !b || !c)
        return false;
    if (*a != major)
        return *a > major;
    if (*b != minor)
        return *b > minor;
    return *c > revisione;
}

bool clsListaFile::VersioneNuova(const QString &versione)
{
    return VersioneNuova(versione, CV_VERSION_MAJOR, CV_VERSION_MINOR, CV_VERSION_PATCH);
}
