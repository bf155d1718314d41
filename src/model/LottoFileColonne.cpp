#include "model/LottoFileColonne.h"

#include "core/SalvaFile.h"

#include <QFileInfo>

#include <algorithm>

LottoFileColonne::~LottoFileColonne()
{
    for (const Voce &v : m_voci)
        v.cartella->rimuovi(v.copia);
}

std::unique_ptr<QFile> LottoFileColonne::crea(const QString &percorso)
{
    if (percorso.isEmpty() || !motivoNonSalvabile(percorso).isEmpty())
        return nullptr;
    // Links are followed as the single save follows them: the file they lead to is replaced.
    const QString destinazione = fileSostituito(percorso);
    const QFileInfo info(destinazione);
    CartellaSalvataggio *c = cartella(info.absolutePath());
    if (!c)
        return nullptr;
    auto file = std::make_unique<QFile>();
    QString copia;
    if (c->creaCopia(*file, info.fileName(), copia) != CartellaSalvataggio::EsitoCopia::Aperta)
        return nullptr;
    m_voci.push_back(
        Voce{file.get(), c, copia, info.fileName(), destinazione, !c->sincronizzaFileSystemPossibile()});
    return file;
}

bool LottoFileColonne::accoda(QFileDevice &file)
{
    Voce *v = voce(file);
    if (!v)
        return false;
    bool riuscito = file.error() == QFileDevice::NoError && (!v->daSincronizzare || scriviSuDisco(file));
    file.close();
    riuscito = riuscito && file.error() == QFileDevice::NoError;
    if (!riuscito) {
        rimuovi(v);
        return false;
    }
    v->file = nullptr;
    return true;
}

void LottoFileColonne::scarta(QFileDevice &file)
{
    file.close();
    if (const Voce *v = voce(file))
        rimuovi(v);
}

bool LottoFileColonne::conferma()
{
    m_motivo.clear();
    const bool daSpostare =
        std::any_of(m_voci.begin(), m_voci.end(), [](const Voce &v) { return v.chiuso(); });
    if (daSpostare && !sincronizzaFileSystem())
        m_motivo = motivoNonScritto();
    std::vector<Voce> aperti;
    std::vector<CartellaSalvataggio *> cambiate;
    for (const Voce &v : m_voci) {
        if (!v.chiuso()) {
            aperti.push_back(v);
            continue;
        }
        // What took the target's place since the file was made is no file to replace either.
        if (m_motivo.isEmpty() && nonFileRegolare(v.destinazione))
            m_motivo = motivoNonCreato(v.destinazione);
        else if (m_motivo.isEmpty() && !v.cartella->rinomina(v.copia, v.nome))
            m_motivo = QStringLiteral("Il file precedente non può essere sostituito.");
        else if (m_motivo.isEmpty() &&
                 std::find(cambiate.begin(), cambiate.end(), v.cartella) == cambiate.end())
            cambiate.push_back(v.cartella);
        if (!m_motivo.isEmpty())
            v.cartella->rimuovi(v.copia);
    }
    // Each folder once, after all its renames.
    for (CartellaSalvataggio *c : cambiate)
        if (!c->sincronizza() && m_motivo.isEmpty())
            m_motivo = motivoCartellaNonSuDisco();
    m_voci = std::move(aperti);
    if (m_voci.empty())
        m_cartelle.clear();
    return m_motivo.isEmpty();
}

LottoFileColonne::Voce *LottoFileColonne::voce(const QFileDevice &file)
{
    // The file asked for is nearly always the last one made.
    const auto trovata =
        std::find_if(m_voci.rbegin(), m_voci.rend(), [&](const Voce &v) { return v.file == &file; });
    return trovata == m_voci.rend() ? nullptr : &*trovata;
}

void LottoFileColonne::rimuovi(const Voce *v)
{
    v->cartella->rimuovi(v->copia);
    m_voci.erase(m_voci.begin() + (v - m_voci.data()));
}

bool LottoFileColonne::sincronizzaFileSystem()
{
    bool riuscito = true;
    // One sync of each folder's file system puts every file of the batch on disk at once.
    for (const auto &[percorso, c] : m_cartelle)
        if (c->sincronizzaFileSystemPossibile())
            riuscito = c->sincronizzaFileSystem() && riuscito;
    return riuscito;
}

CartellaSalvataggio *LottoFileColonne::cartella(const QString &percorso)
{
    const auto trovata = m_cartelle.find(percorso);
    if (trovata != m_cartelle.end())
        return trovata->second.get();
    auto nuova = std::make_unique<CartellaSalvataggio>(percorso);
    if (!nuova->aperta())
        return nullptr;
    return m_cartelle.emplace(percorso, std::move(nuova)).first->second.get();
}
