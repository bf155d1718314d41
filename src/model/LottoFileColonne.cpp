#include "model/LottoFileColonne.h"

#include <QDir>

#include <algorithm>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

// Completed files waiting in a group, at most: open without a name, they count among the files a
// process may keep open.
constexpr int MassimoInAttesa = 256;
// Files the rest of the program may still open while a group waits: the batch's folders and the
// file being written, what the program reads meanwhile, its own.
constexpr qint64 Riserva = 32;

// The files a group may keep open: as many as the process may still open, less the program's
// own share, and never more than MassimoInAttesa.
int gruppoPossibile()
{
#ifdef Q_OS_UNIX
    rlimit limite{};
    if (::getrlimit(RLIMIT_NOFILE, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY)
        return MassimoInAttesa;
    // Files without a name exist only where the process sees its own descriptors here.
    const qint64 aperti = QDir(QStringLiteral("/proc/self/fd"))
                              .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                              .size();
    return int(std::clamp<qint64>(qint64(limite.rlim_cur) - aperti - Riserva, 1, MassimoInAttesa));
#else
    return MassimoInAttesa;
#endif
}

} // namespace

// The files, dropped first, remove what is not in place while their folders are still open.
LottoFileColonne::~LottoFileColonne() = default;

FileSalvato *LottoFileColonne::crea(const QString &percorso, QString &motivo)
{
    if (const int attesa = inAttesa(); attesa > 0 && attesa >= m_gruppo && !confermaGruppo()) {
        motivo = m_motivo;
        return nullptr;
    }
    if (inAttesa() == 0)
        m_gruppo = gruppoPossibile();
    // Those already in their targets' place are done with.
    std::erase_if(m_voci, [](const Voce &v) { return v.inPosto; });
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
    // A copy with a name would stay in the folder should the process be killed while it waits:
    // it goes to disk and takes its target's place at once, as a file saved on its own does.
    if (file.copiaConNome()) {
        if (!file.completa(true) || !file.sostituisci())
            return false;
        v->inPosto = true;
        m_salvatiGruppi << file.percorso();
        cambiata(file.cartella());
        return true;
    }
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
    for (Voce &v : m_voci) {
        if (!v.inPosto)
            (v.completo ? complete : aperte).push_back(std::move(v));
    }
    m_voci = std::move(aperte);
    if (!complete.empty()) {
        if (const CartellaSalvataggio::Esito fallimento = sincronizzaFileSystem())
            m_motivo = motivoPasso(fallimento->passo, fallimento->errore);
    }
    for (Voce &v : complete) {
        if (!m_motivo.isEmpty())
            break;
        if (!v.file->sostituisci()) {
            m_motivo = v.file->motivo();
            break;
        }
        m_salvatiGruppi << v.file->percorso();
        cambiata(v.file->cartella());
    }
    // Dropped before their folders may close: those not put in place leave nothing.
    complete.clear();
    // Each folder once, after all its renames.
    for (CartellaSalvataggio *c : std::exchange(m_cambiate, {}))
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

void LottoFileColonne::cambiata(CartellaSalvataggio *cartella)
{
    if (std::find(m_cambiate.begin(), m_cambiate.end(), cartella) == m_cambiate.end())
        m_cambiate.push_back(cartella);
}
