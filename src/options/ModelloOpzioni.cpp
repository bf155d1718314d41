/*
 * Carries the options dialog's values from the program's global settings into working copies and
 * back. MostraImpostazioni must run first: besides the values it keeps a second copy of those
 * whose change matters later. motivoRifiuto and creaCartelleScelte compare against these copies
 * and return a reason as text, empty when there is none. AccettaImpostazioni does not repeat their
 * checks, so they belong before it.
 */
#include "options/ModelloOpzioni.h"

#include "core/CartellaScrivibile.h"
#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "core/PasswordAccount.h"
#include "core/Prompter.h"
#include "options/RegoleOpzioni.h"
#include "print/preview/mkzFunzioniVP.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The order here is what pairs each path setting with its index in percorsi. Filling and accepting
// both go through this list, so a reordering touches both alike, but the dialog's own use of the
// indexes must still match.
std::array<QString *, 5> cartelle()
{
    return {&gPathDefault, &gPathDefaultColonne, &gPathConsole, &gArchivioPath, &gMatriciPath};
}

} // namespace

ModelloOpzioni::ModelloOpzioni(TipiSchedina tipi) : m_tipi(tipi) {}

void ModelloOpzioni::MostraImpostazioni()
{
    for (size_t i = 0; i < profili.size(); ++i) {
        // The settings count profiles from 1 and profili from 0, hence i + 1 throughout.
        VPCopiaImpostazioni(gImpostazioniVP[i + 1], profili[i].record);
        profili[i].dati = gDatiProspetto[i + 1];
        profili[i].tabelle = gTabelleIntere[i + 1];
        profili[i].intestazione = gIntestazioneTesto[i + 1];
        // Cleared at each fill, so that only a printer picked since then counts at OK.
        profili[i].stampanteScelta = false;
    }
    for (size_t j = 0; j < colonne.size(); ++j) {
        // Offset 2 because only profiles 2 and 3 have a columns frame: colonne[0] belongs to
        // profile 2. A style outside 0..3 becomes -1, and that is what AccettaImpostazioni writes
        // back.
        const int32_t stile = gTabelleStile[j + 2];
        colonne[j].stile = stile >= 0 && stile <= 3 ? stile : -1;
        colonne[j].colonnePerSchedina = regolaColonnePerSchedina(QString::number(gColonnePerSchedina[j + 2]));
        colonne[j].schedinePerRiga = regolaSchedinePerRiga(QString::number(gSchedinaPerRiga[j + 2]));
    }
    for (size_t i = 1; i <= 3; ++i)
        datiPersonali[i] = gDatiPersonali[i];
    datiAbbreviati = gDatiPersonaliAbbreviati;
    // The text as shown is kept, not the number, so that motivoRifiuto can tell a typed value from
    // one left alone.
    costo = m_costoMostrato = testoCosto(gCostoColonna);
    valuta = gValuta;
    simbolo = gValutaAbbreviata;
    decimali = m_decimaliMostrati = QString::number(gValutaDecimali);
    tipoGiocata = gCostoColonnaTipo;
    for (size_t i = 0; i < percorsi.size(); ++i)
        percorsi[i] = *cartelle()[i];
    m_percorsiMostrati = percorsi;
    matriciMinimo = QString::number(gMatriciMinimoNonFissi);
    porta = gPortaCalvesa >= 1 && gPortaCalvesa <= 4 ? gPortaCalvesa : 0;
    graficaArchivi = gArchivioStampaTesto;
    cedoleRiepilogative = gCedolaRiepilogativa;
    cedoleEsposizione = gCedolaEsposizione;

    const int n = m_tipi.numero();
    // One slot more than there are slip types, so that type t sits at index t and slot 0 goes
    // unused; a negative count is taken as none.
    mImpostazioniSK.assign(size_t(std::max(n, 0) + 1), ImpostazioniVPSK());
    stampantiSceltaSK.assign(mImpostazioniSK.size(), false);
    mTipoSchedina = mTipoPredefinito = 1;
    for (int t = 1; t <= n; ++t) {
        VPCopiaImpostazioniSK(m_tipi.record[size_t(t)], mImpostazioniSK[size_t(t)]);
        // If several records are marked as default the last one wins; if none is, type 1 stands.
        // The call after the loop then brings the flags into line with that choice.
        if (mImpostazioniSK[size_t(t)].Predefinito)
            mTipoSchedina = mTipoPredefinito = t;
    }
    ImpostaPredefinita(mTipoPredefinito);

    email = gUsername;
    password = m_passwordMostrata = gPassword;
    servizio = gUpdateServizio;
    aggiornamenti = gUpdateFileFlag;
    aggiornamentoAvvio = gUpdateFlag;
}

// Rewrites the flag of every slip record, so at most one stays marked; an n outside 1..N leaves
// none.
void ModelloOpzioni::ImpostaPredefinita(int32_t n)
{
    for (size_t t = 1; t < mImpostazioniSK.size(); ++t)
        mImpostazioniSK[t].Predefinito = int32_t(t) == n;
}

// Lists the profiles first and then the slip types, one entry for each record; repeated names are
// not merged here.
QStringList ModelloOpzioni::stampantiMemorizzate() const
{
    QStringList nomi;
    for (size_t i = 0; i < profili.size(); ++i)
        nomi.append(StampanteMemorizzataProfilo(int(i) + 1, profili[i].record.Device));
    for (size_t n = 1; n < mImpostazioniSK.size(); ++n)
        nomi.append(StampanteMemorizzataSchedina(int(n), mImpostazioniSK[n].Device));
    return nomi;
}

// Only text changed since the fill can be refused: a stored 7 for the decimals passes if
// untouched, but a 7 typed over another value does not. Text that yields no number counts as 0 and
// is accepted.
QString ModelloOpzioni::motivoRifiuto() const
{
    if (costo != m_costoMostrato && costoDaTesto(costo) < 0)
        return QStringLiteral("Il costo della colonna non può essere negativo.");
    const int32_t d = numeroArrotondato(decimali);
    if (decimali != m_decimaliMostrati && (d < 0 || d > 5))
        return QStringLiteral("I decimali della valuta devono essere un numero da 0 a 5.");
    return QString();
}

QString ModelloOpzioni::creaCartelleScelte() const
{
    for (size_t i = 0; i < percorsi.size(); ++i) {
        const QString &cartella = percorsi[i];
        // Skips a path left as shown, a blank one and one that is already a folder. The first test
        // comes before the disk is looked at, so an untouched path on an absent disk costs no
        // access.
        if (cartella == m_percorsiMostrati[i] || cartella.trimmed().isEmpty() || QFileInfo(cartella).isDir())
            continue;
        if (!QDir().mkpath(cartella))
            return QStringLiteral("Impossibile creare la cartella <%1>.\r\n\r\n%2")
                .arg(QDir::toNativeSeparators(QDir::cleanPath(cartella)), motivoCartellaNonCreata(cartella));
    }
    return {};
}

void ModelloOpzioni::AccettaImpostazioni()
{
    for (size_t i = 0; i < profili.size(); ++i) {
        VPCopiaImpostazioni(profili[i].record, gImpostazioniVP[i + 1]);
        gDatiProspetto[i + 1] = profili[i].dati;
        gTabelleIntere[i + 1] = profili[i].tabelle;
        gIntestazioneTesto[i + 1] = profili[i].intestazione;
        // Follows the copy of the record, so the profile's settings already hold the picked
        // printer when this is called.
        if (profili[i].stampanteScelta)
            StampanteSceltaProfilo(int(i) + 1);
    }
    for (size_t j = 0; j < colonne.size(); ++j) {
        gColonnePerSchedina[j + 2] = numeroArrotondato(colonne[j].colonnePerSchedina);
        gSchedinaPerRiga[j + 2] = numeroArrotondato(colonne[j].schedinePerRiga);
        gTabelleStile[j + 2] = colonne[j].stile;
    }
    for (size_t i = 1; i <= 3; ++i)
        gDatiPersonali[i] = datiPersonali[i];
    gDatiPersonaliAbbreviati = datiAbbreviati;
    gValuta = valuta;
    gValutaAbbreviata = simbolo;
    gValutaDecimali = numeroArrotondato(decimali);
    // Back from text to number by the same conversion motivoRifiuto used, so what was checked is
    // what is stored.
    gCostoColonna = costoDaTesto(costo);
    gCostoColonnaTipo = tipoGiocata;
    for (size_t i = 0; i < percorsi.size(); ++i)
        *cartelle()[i] = percorsi[i];
    gMatriciMinimoNonFissi = numeroArrotondato(matriciMinimo);
    gPortaCalvesa = porta;
    gArchivioStampaTesto = graficaArchivi;

    gCedolaEsposizione = cedoleEsposizione;
    gCedolaRiepilogativa = cedoleRiepilogative;
    // Asked only when the slip type shown is not already the default; any answer but Si leaves the
    // default alone. This has to come before the loop below, which copies the Predefinito flags
    // out with the records.
    if (mTipoSchedina != mTipoPredefinito &&
        Prompter::get().messaggio(
            QStringLiteral("Si desidera impostare la schedina: '") + m_tipi.nome(mTipoSchedina) +
                QStringLiteral("' come schedina predefinita?\r\n\r\n"
                               "Impostandola come predefinita tutte le stampe delle schedine saranno "
                               "realizzate su questa schedina (tranne i sistemi da banco dove il "
                               "riconoscimento è automatico."),
            Prompter::SiNo, Prompter::Domanda, QStringLiteral("ATTENZIONE!")) == Prompter::Si) {
        mTipoPredefinito = mTipoSchedina;
        ImpostaPredefinita(mTipoPredefinito);
    }
    // Bounded by both vectors, and starting from 1 to pass over the unused slot.
    for (size_t t = 1; t < mImpostazioniSK.size() && t < m_tipi.record.size(); ++t) {
        VPCopiaImpostazioniSK(mImpostazioniSK[t], m_tipi.record[t]);
        if (t < stampantiSceltaSK.size() && stampantiSceltaSK[t])
            StampanteSceltaSchedina(int(t));
    }

    gUsername = email;
    // Given the password as it was filled too, so that a changed one can be told from one left
    // alone.
    ConfermaPasswordAccount(password, m_passwordMostrata);
    gUpdateServizio = servizio;
    gUpdateFileFlag = aggiornamenti;
    gUpdateFlag = aggiornamentoAvvio;
}
