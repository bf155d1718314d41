#include "model/LottoFileColonne.h"

#include <algorithm>
#include <utility>

namespace {

// Completed files waiting in a group, at most: open without a name, they count among the files a
// process may keep open (1,024 by default), and the program has its own.
constexpr int MassimoInAttesa = 256;

} // namespace

// The files, dropped first, remove what is not in place while their folders are still open.
LottoFileColonne::~LottoFileColonne() = default;

FileSalvato *LottoFileColonne::crea(const QString &percorso, QString &motivo)
{
    if (inAttesa() >= MassimoInAttesa && !confermaGruppo()) {
        motivo = m_motivo;
        return nullptr;
    }
    auto file = std::make_unique<FileSalvato>(percorso, [this](const QString &c) { return cartella(c); });
    if (percorso.isEmpty() || !file->open()) {
        motivo = file->motivo();
        return nullptr;
    }
    m_voci.push_back(Voce{std::move(file), false});
    return m_voci.back().file.get();
}

bool LottoFileColonne::accoda(FileSalvato &file)
{
    const auto v = voce(file);
    if (v == m_voci.end())
        return false;
    // Where one sync of the file system cannot put the batch on disk, each file goes on its own.
    v->completo = file.completa(!file.cartella()->sincronizzaFileSystemPossibile());
    return v->completo;
}

void LottoFileColonne::scarta(FileSalvato &file)
{
    const auto v = voce(file);
    if (v != m_voci.end())
        m_voci.erase(v);
    else
        file.scarta();
}

bool LottoFileColonne::conferma()
{
    const bool confermato = confermaGruppo();
    m_avviso = std::exchange(m_avvisoGruppi, QString());
    m_salvati = std::exchange(m_salvatiGruppi, QStringList());
    return confermato;
}

bool LottoFileColonne::confermaGruppo()
{
    m_motivo.clear();
    std::vector<Voce> aperte, complete;
    for (Voce &v : m_voci)
        (v.completo ? complete : aperte).push_back(std::move(v));
    m_voci = std::move(aperte);
    if (!complete.empty()) {
        if (const CartellaSalvataggio::Esito fallimento = sincronizzaFileSystem())
            m_motivo = motivoPasso(fallimento->passo, fallimento->errore);
    }
    std::vector<CartellaSalvataggio *> cambiate;
    for (Voce &v : complete) {
        if (!m_motivo.isEmpty())
            break;
        if (!v.file->sostituisci()) {
            m_motivo = v.file->motivo();
            break;
        }
        m_salvatiGruppi << v.file->percorso();
        if (std::find(cambiate.begin(), cambiate.end(), v.file->cartella()) == cambiate.end())
            cambiate.push_back(v.file->cartella());
    }
    // Dropped before their folders may close: those not put in place leave nothing.
    complete.clear();
    // Each folder once, after all its renames.
    for (CartellaSalvataggio *c : cambiate)
        if (!c->sincronizza() && m_avvisoGruppi.isEmpty())
            m_avvisoGruppi = avvisoCartellaNonSuDisco(c->cartella());
    if (m_voci.empty())
        m_cartelle.clear();
    return m_motivo.isEmpty();
}

EsitoSalvataggio LottoFileColonne::esito() const
{
    return EsitoSalvataggio::daTesti(m_motivo, m_avviso);
}

std::vector<LottoFileColonne::Voce>::iterator LottoFileColonne::voce(const FileSalvato &file)
{
    // The file asked for is nearly always the last one made.
    const auto trovata =
        std::find_if(m_voci.rbegin(), m_voci.rend(), [&](const Voce &v) { return v.file.get() == &file; });
    return trovata == m_voci.rend() ? m_voci.end() : std::prev(trovata.base());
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

CartellaSalvataggio::Esito LottoFileColonne::sincronizzaFileSystem()
{
    // One sync of each folder's file system puts every file of the batch on disk at once.
    CartellaSalvataggio::Esito primo;
    for (const auto &[percorso, c] : m_cartelle) {
        if (!c->sincronizzaFileSystemPossibile())
            continue;
        const CartellaSalvataggio::Esito esito = c->sincronizzaFileSystem();
        if (!primo)
            primo = esito;
    }
    return primo;
}

int LottoFileColonne::inAttesa() const
{
    return int(std::count_if(m_voci.begin(), m_voci.end(), [](const Voce &v) { return v.completo; }));
}
