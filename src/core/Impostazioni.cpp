#include "core/Impostazioni.h"

#include "core/Globali.h"
#include "core/ImpostazioniNonSalvabili.h"
#include "core/PasswordAccount.h"
#include "core/Prompter.h"
#include "core/ValoriMemorizzati.h"
#include "core/VociImpostazioni.h"
#include "core/mkzFunzioniGeneriche.h"
#include "core/mkzFunzioniRegistro.h"

#include <QTimer>

#include <array>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

namespace {

// A printer the program uses for this session in place of the one a setting stores (campo: the
// setting's variable), which the printing system no longer has.
struct Sostituzione
{
    const QString *campo;
    QString memorizzata;
    QString alPosto;
};

std::vector<Sostituzione> &sostituzioni()
{
    static std::vector<Sostituzione> s;
    return s;
}

// The printer a setting stores where its variable holds stampante: the stored one where stampante
// stands in for it, else stampante.
QString nomeMemorizzato(const QString *campo, const QString &stampante)
{
    // A setting that has held another printer since, one the user chose, stands in for nothing: the
    // user's own choice of the same printer later is a choice too.
    auto &tutte = sostituzioni();
    std::erase_if(tutte, [](const Sostituzione &s) { return *s.campo != s.alPosto; });
    for (const Sostituzione &s : tutte)
        if (s.campo == campo && s.alPosto == stampante)
            return s.memorizzata;
    return stampante;
}

// The setting's printer stands in for nothing from now on.
void dimentica(const QString *campo)
{
    std::erase_if(sostituzioni(), [campo](const Sostituzione &s) { return s.campo == campo; });
}

void sostituisci(const QString *campo, const QString &memorizzata, const QString &alPosto)
{
    dimentica(campo);
    sostituzioni().push_back({campo, memorizzata, alPosto});
}

const QString *campoStampanteProfilo(int n)
{
    return n >= 1 && n <= 5 ? &gImpostazioniVP[std::size_t(n)].Device : nullptr;
}

const QString *campoStampanteSchedina(int n)
{
    return n == 1 ? &gImpostazioniSK[1].Device : nullptr;
}

void carica(const ChiaveRegistro &chiave, const VociImpostazioni &voci)
{
    for (const VoceImpostazione &v : voci)
        v.carica(chiave);
}

// The value as the store is to keep it: a printer the program put in place of a stored one for the
// session is the stored one.
std::optional<VoceImpostazione::Forma> formaScritta(const VoceImpostazione &v)
{
    if (const auto *testo = std::get_if<VoceImpostazione::Testo>(&v.legame); testo && !testo->cartella)
        return nomeMemorizzato(testo->variabile, *testo->variabile);
    return v.forma();
}

// What the shared key and the program's own key hold, as far as this run knows.
ValoriMemorizzati &memorizzateComune()
{
    static ValoriMemorizzati m(formaScritta);
    return m;
}

ValoriMemorizzati &memorizzateRegistro()
{
    static ValoriMemorizzati m(formaScritta);
    return m;
}

std::vector<VociImpostazioni> vociRegistro()
{
    std::vector<VociImpostazioni> gruppi{vociGenerali(), vociCartelle()};
    for (int n = 1; n <= 5; ++n)
        gruppi.push_back(vociProfilo(n));
    gruppi.push_back(vociSchedina(1));
    return gruppi;
}

// The settings as the run last handed them to the store, written or refused, and the password as last
// handed to the keyring: the run writes again only once one of them holds another value. The values are
// walked in lists made once, at the load, since making them costs more than the look itself.
struct Consegnate
{
    bool caricate = false;
    VociImpostazioni voci;
    std::vector<std::optional<VoceImpostazione::Forma>> valori;
    QString password;
};

Consegnate &consegnate()
{
    static Consegnate c;
    return c;
}

void annotaConsegnate()
{
    Consegnate &c = consegnate();
    c.valori.clear();
    for (const VoceImpostazione &v : c.voci)
        c.valori.push_back(formaScritta(v));
    c.password = gPassword;
}

bool cambiateDallaConsegna()
{
    const Consegnate &c = consegnate();
    if (!c.caricate)
        return false;
    if (gPassword != c.password)
        return true;
    for (std::size_t i = 0; i < c.voci.size(); ++i)
        if (formaScritta(c.voci[i]) != c.valori[i])
            return true;
    return false;
}

QString nomeRecente(std::size_t i)
{
    return QStringLiteral("Recent%1").arg(i);
}

// The files this run put at the top of the recent files since the store last took them, oldest first.
std::vector<QString> &recentiAggiunti()
{
    static std::vector<QString> r;
    return r;
}

void inCima(std::array<QString, 10> &elenco, const QString &percorso)
{
    std::size_t libero = elenco.size() - 1;
    for (std::size_t k = elenco.size(); k-- > 0;)
        if (elenco[k].compare(percorso, Qt::CaseInsensitive) == 0) {
            libero = k;
            break;
        }
    for (std::size_t j = libero; j > 0; --j)
        elenco[j] = elenco[j - 1];
    elenco[0] = percorso;
}

// The recent files are one list, which every run adds to: where another run changed it since this one
// last knew it, the files this one opened go to the top of that run's list, as they would had the two
// been one run, and the list in memory becomes that.
void unisciRecenti(const ChiaveRegistro &chiave, ValoriMemorizzati &memorizzate)
{
    std::array<QString, 10> tenute, note;
    for (std::size_t i = 0; i < tenute.size(); ++i) {
        const auto nota = memorizzate.valore(nomeRecente(i));
        if (!nota)
            return;
        note[i] = std::get<QString>(*nota);
        chiave.leggiStringa(nomeRecente(i), tenute[i]);
    }
    if (tenute == note)
        return;
    std::array<QString, 10> unite = tenute;
    for (const QString &percorso : recentiAggiunti())
        inCima(unite, percorso);
    gRecenti = unite;
    for (std::size_t i = 0; i < tenute.size(); ++i)
        memorizzate.imposta(nomeRecente(i), tenute[i]);
}

// Whether the user has learnt in this run that the settings cannot be written.
bool rifiutoDetto = false;

// How a store's refusal is told: in a box at once, where that holds nothing; in a box once the program is
// back to the user, for a write that comes as the event loop turns; in the program's log alone, since
// nothing may be asked while the program closes.
enum class Avviso { Subito, AlRitorno, Registro };

void mostraRifiuto(const QString &testo)
{
    Prompter::get().messaggio(testo, Prompter::SoloOk, Prompter::Avviso, QStringLiteral("Attenzione!"));
}

// The store at `file` refused a write: the user learns it once in the run.
void rifiutate(const QString &file, Avviso avviso)
{
    if (rifiutoDetto)
        return;
    rifiutoDetto = true;
    const QString testo = avvisoImpostazioniNonScritte(file);
    switch (avviso) {
    case Avviso::Subito: mostraRifiuto(testo); break;
    case Avviso::AlRitorno: QTimer::singleShot(0, [testo] { mostraRifiuto(testo); }); break;
    case Avviso::Registro: qWarning("%s", qUtf8Printable(testo)); break;
    }
}

// A printer kept from an earlier run: the program's PDF output is on every machine, so it stays;
// another printer must still be installed, or the default one takes its place for the session.
void convalida(QString &stampante, const QString &predefinita)
{
    if (stampante == stampantePdf())
        return;
    const QString valida = mkzStampanteValida(stampante, predefinita);
    if (valida == stampante)
        return;
    // A profile that names no printer prints on the default one, and still names none at exit.
    sostituisci(&stampante, nomeMemorizzato(&stampante, stampante), valida);
    stampante = valida;
}

QString nuovoNome(const QString &valore, const QString &prefisso)
{
    int32_t n = 0;
    mkzRegistroLeggiNumero(gChiaveRegistro, valore, n, 0);
    n = n < 0 || n == std::numeric_limits<int32_t>::max() ? 1 : n + 1;
    if (!mkzRegistroScriviNumero(gChiaveRegistro, valore, n))
        rifiutate(ChiaveRegistro(gChiaveRegistro).file(), Avviso::Subito);
    return prefisso + QString::number(n);
}

void salvaImpostazioni(Avviso avviso)
{
    ChiaveRegistro comune(gChiaveComune);
    if (!memorizzateComune().salva(comune, {vociAccount()}))
        rifiutate(comune.file(), avviso);
    SalvaPasswordAccount();

    ChiaveRegistro chiave(gChiaveRegistro);
    unisciRecenti(chiave, memorizzateRegistro());
    if (memorizzateRegistro().salva(chiave, vociRegistro()))
        recentiAggiunti().clear();
    else
        rifiutate(chiave.file(), avviso);
    // After the recent files another run added have joined the run's own.
    annotaConsegnate();
}

} // namespace

void CaricaImpostazioni()
{
    const ChiaveRegistro comune(gChiaveComune);
    carica(comune, vociAccount());
    LeggiPasswordAccount();

    const ChiaveRegistro chiave(gChiaveRegistro);
    carica(chiave, vociGenerali());
    for (int n = 1; n <= 5; ++n) {
        carica(chiave, vociProfilo(n));
    }
    carica(chiave, vociSchedina(1));
    sostituzioni().clear();
    ConvalidaStampantiImpostazioni();

    memorizzateComune().annota(comune, {vociAccount()});
    memorizzateRegistro().annota(chiave, vociRegistro());
    recentiAggiunti().clear();
    rifiutoDetto = false;

    Consegnate &c = consegnate();
    c.voci = vociAccount();
    for (const VociImpostazioni &gruppo : vociRegistro())
        c.voci.insert(c.voci.end(), gruppo.begin(), gruppo.end());
    c.caricate = true;
    annotaConsegnate();
}

QString ControllaImpostazioniSalvabili()
{
    if (rifiutoDetto)
        return {};
    for (const QString &chiave : {gChiaveRegistro, gChiaveComune})
        if (const QString testo = avvisoImpostazioniNonSalvabili(ChiaveRegistro(chiave).file());
            !testo.isEmpty()) {
            rifiutoDetto = true;
            return testo;
        }
    return {};
}

void ConvalidaStampantiImpostazioni()
{
    for (int n = 1; n <= 5; ++n)
        convalida(gImpostazioniVP[std::size_t(n)].Device, gImpostazioniVP[0].Device);
    // Slips go to the PDF output where there is no default printer.
    const QString &predefinita = gImpostazioniSK[0].Device;
    convalida(gImpostazioniSK[1].Device, predefinita.isEmpty() ? stampantePdf() : predefinita);
}

QString StampanteMemorizzataProfilo(int n, const QString &stampante)
{
    const QString memorizzata = nomeMemorizzato(campoStampanteProfilo(n), stampante);
    return memorizzata.isEmpty() ? stampante : memorizzata;
}

QString StampanteMemorizzataSchedina(int n, const QString &stampante)
{
    const QString memorizzata = nomeMemorizzato(campoStampanteSchedina(n), stampante);
    return memorizzata.isEmpty() ? stampante : memorizzata;
}

QString StampanteScrittaSchedina(int n, const QString &stampante)
{
    return nomeMemorizzato(campoStampanteSchedina(n), stampante);
}

void SostituisciStampanteSchedina(int n, const QString &memorizzata, const QString &alPosto)
{
    if (const QString *campo = campoStampanteSchedina(n))
        sostituisci(campo, memorizzata, alPosto);
}

void StampanteSceltaProfilo(int n)
{
    if (const QString *campo = campoStampanteProfilo(n))
        dimentica(campo);
}

void StampanteSceltaSchedina(int n)
{
    if (const QString *campo = campoStampanteSchedina(n))
        dimentica(campo);
}

void SalvaImpostazioni()
{
    salvaImpostazioni(Avviso::Registro);
}

void SalvaImpostazioniCambiate()
{
    if (cambiateDallaConsegna())
        salvaImpostazioni(Avviso::AlRitorno);
}

bool SalvaImpostazione(const QString &nome)
{
    for (const VoceImpostazione &v : vociGenerali())
        if (v.nome == nome) {
            ChiaveRegistro chiave(gChiaveRegistro);
            // Written whatever the store held: the caller wants it there now.
            memorizzateRegistro().dimentica(nome);
            if (memorizzateRegistro().salva(chiave, {VociImpostazioni{v}}))
                return true;
            rifiutate(chiave.file(), Avviso::Subito);
            return false;
        }
    return false;
}

void AggiungiFileRecente(const QString &percorso)
{
    inCima(gRecenti, percorso);
    recentiAggiunti().push_back(percorso);
}

QString NuovoNomeRidotto()
{
    return nuovoNome(QStringLiteral("NumeroRidotto"), QStringLiteral("Rid"));
}

QString NuovoNomeBanco()
{
    return nuovoNome(QStringLiteral("NumeroBanco"), QStringLiteral("Ban"));
}

QString NuovoNomeRAuto()
{
    return nuovoNome(QStringLiteral("NumeroRAuto"), QStringLiteral("RAu"));
}

QString NuovoNomeCruciverba()
{
    return nuovoNome(QStringLiteral("NumeroCruciverba"), QStringLiteral("Cru"));
}
