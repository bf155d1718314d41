#include "model/LottoFileColonne.h"

#include "core/SalvaFile.h"

#include <QFileInfo>

#include <algorithm>

#if !defined(Q_OS_WIN)
#include <fcntl.h>
#include <unistd.h>
#endif

LottoFileColonne::~LottoFileColonne()
{
    for (const Voce &v : m_voci)
        QFile::remove(v.temporaneo);
    chiudiCartelle();
}

std::unique_ptr<QFile> LottoFileColonne::crea(const QString &percorso)
{
    if (percorso.isEmpty() || !motivoNonSalvabile(percorso).isEmpty())
        return nullptr;
    // Links are followed as the single save follows them: the file they lead to is replaced.
    const QString destinazione = fileSostituito(percorso);
    const bool sincronizzataAllaFine = descrittoreCartella(QFileInfo(destinazione).absolutePath()) >= 0;
    auto file = std::make_unique<QFile>();
    if (!apriCopiaAccanto(*file, destinazione))
        return nullptr;
    m_voci.push_back(Voce{file->fileName(), destinazione, false, !sincronizzataAllaFine});
    return file;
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
    m_motivo.clear();
    const bool daSpostare = std::any_of(m_voci.begin(), m_voci.end(), [](const Voce &v) { return v.chiuso; });
    if (daSpostare && !sincronizzaCartelle())
        m_motivo = motivoNonScritto();
    std::vector<Voce> aperti;
    for (const Voce &v : m_voci) {
        if (!v.chiuso) {
            aperti.push_back(v);
            continue;
        }
        // What took the target's place since the file was made is no file to replace either.
        if (m_motivo.isEmpty() && nonFileRegolare(v.destinazione))
            m_motivo = motivoNonCreato(v.destinazione);
        else if (m_motivo.isEmpty() && !sostituisciConCopia(v.temporaneo, v.destinazione))
            m_motivo = QStringLiteral("Il file precedente non può essere sostituito.");
        if (!m_motivo.isEmpty())
            QFile::remove(v.temporaneo);
    }
    m_voci = std::move(aperti);
    if (m_voci.empty())
        chiudiCartelle();
    return m_motivo.isEmpty();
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
