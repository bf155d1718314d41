#include "model/LottoFileColonne.h"

#include "core/SalvaFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

#if !defined(Q_OS_WIN)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Links are followed as the single save follows them: the file they lead to is replaced.
constexpr int MassimoCollegamenti = 40;
// Names taken by files of an earlier run that ended badly are skipped, up to this many.
constexpr int MassimoTentativi = 100;

// Over an existing target the rename is atomic: a reader sees the old file or the new one.
bool sposta(const QString &da, const QString &a)
{
    std::error_code errore;
    std::filesystem::rename(QFileInfo(da).filesystemFilePath(), QFileInfo(a).filesystemFilePath(), errore);
    return !errore;
}

} // namespace

LottoFileColonne::~LottoFileColonne()
{
    for (const Voce &v : m_voci)
        QFile::remove(v.temporaneo);
    chiudiCartelle();
}

std::unique_ptr<QFile> LottoFileColonne::crea(const QString &percorso)
{
    if (percorso.isEmpty())
        return nullptr;
    QFileInfo destinazione(percorso);
    for (int salti = 0; salti < MassimoCollegamenti && destinazione.isSymLink(); ++salti)
        destinazione.setFile(destinazione.symLinkTarget());
    if (destinazione.isSymLink() || nonFileRegolare(destinazione.filePath()) ||
        (destinazione.exists() && !destinazione.isWritable()))
        return nullptr;
    const QString cartella = destinazione.absolutePath();
    const bool sincronizzataAllaFine = descrittoreCartella(cartella) >= 0;
    const QString prefisso = QLatin1Char('.') + destinazione.fileName() + QLatin1Char('.') +
                             QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-');
    auto file = std::make_unique<QFile>();
    for (int tentativo = 0; tentativo < MassimoTentativi; ++tentativo) {
        file->setFileName(QDir(cartella).filePath(prefisso + QString::number(++m_progressivo)));
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            if (destinazione.exists())
                file->setPermissions(destinazione.permissions());
            m_voci.push_back(
                Voce{file->fileName(), destinazione.absoluteFilePath(), false, !sincronizzataAllaFine});
            return file;
        }
        if (!file->exists())
            break;
    }
    return nullptr;
}

bool LottoFileColonne::accoda(QFileDevice &file)
{
    Voce *v = voce(file.fileName());
    if (!v)
        return false;
    bool riuscito = file.error() == QFileDevice::NoError && (!v->daSincronizzare || scriviSuDisco(file));
    file.close();
    riuscito = riuscito && file.error() == QFileDevice::NoError;
    if (!riuscito) {
        rimuovi(v->temporaneo);
        return false;
    }
    v->chiuso = true;
    return true;
}

void LottoFileColonne::scarta(QFileDevice &file)
{
    file.close();
    if (voce(file.fileName()))
        rimuovi(file.fileName());
}

bool LottoFileColonne::conferma()
{
    const bool daSpostare = std::any_of(m_voci.begin(), m_voci.end(), [](const Voce &v) { return v.chiuso; });
    bool riuscito = !daSpostare || sincronizzaCartelle();
    std::vector<Voce> aperti;
    for (const Voce &v : m_voci) {
        if (!v.chiuso) {
            aperti.push_back(v);
            continue;
        }
        // What took the target's place since the file was made is no file to replace either.
        riuscito = riuscito && !nonFileRegolare(v.destinazione) && sposta(v.temporaneo, v.destinazione);
        if (!riuscito)
            QFile::remove(v.temporaneo);
    }
    m_voci = std::move(aperti);
    if (m_voci.empty())
        chiudiCartelle();
    return riuscito;
}

LottoFileColonne::Voce *LottoFileColonne::voce(const QString &temporaneo)
{
    // The file asked for is nearly always the last one made.
    const auto trovata = std::find_if(m_voci.rbegin(), m_voci.rend(),
                                      [&](const Voce &v) { return v.temporaneo == temporaneo; });
    return trovata == m_voci.rend() ? nullptr : &*trovata;
}

void LottoFileColonne::rimuovi(QString temporaneo)
{
    QFile::remove(temporaneo);
    std::erase_if(m_voci, [&](const Voce &v) { return v.temporaneo == temporaneo; });
}

bool LottoFileColonne::sincronizzaCartelle()
{
    bool riuscito = true;
#if defined(Q_OS_LINUX)
    // One sync of each folder's file system puts every file of the batch on disk at once.
    for (const auto &[cartella, descrittore] : m_cartelle)
        riuscito = ::syncfs(descrittore) == 0 && riuscito;
#endif
    return riuscito;
}

void LottoFileColonne::chiudiCartelle()
{
#if !defined(Q_OS_WIN)
    for (const auto &[cartella, descrittore] : m_cartelle)
        ::close(descrittore);
#endif
    m_cartelle.clear();
}

int LottoFileColonne::descrittoreCartella(const QString &cartella)
{
#if defined(Q_OS_LINUX)
    const auto trovata = m_cartelle.find(cartella);
    if (trovata != m_cartelle.end())
        return trovata->second;
    const int descrittore =
        ::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descrittore >= 0)
        m_cartelle.emplace(cartella, descrittore);
    return descrittore;
#else
    // Elsewhere each file goes to disk on its own before it is closed.
    Q_UNUSED(cartella);
    return -1;
#endif
}
