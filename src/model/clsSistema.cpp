/*
 * Keeps the settings of one system together with the flags that tell what a change has made out of
 * date. A changed condition puts both the forecasts and the development out of date, a changed
 * development setting the development alone; either way the system becomes unsaved and its columns
 * no longer count as in memory. Counts and costs are worked out on request from the stored
 * results. The object also looks after one column file, which it has removed when another name is
 * set or when it is destroyed.
 */
#include "model/clsSistema.h"

#include "core/Globali.h"
#include "core/TemporaneiRimasti.h"
#include "core/mkzFunzioniFile.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace {

bool dentro(int i, int primo, int ultimo)
{
    return i >= primo && i <= ultimo;
}

} // namespace

clsSistema::clsSistema() : m_nomeFileColonne(mkzFileTemporaneoNome())
{
    AzzeraSistema();
}

clsSistema::~clsSistema()
{
    rimuoviTemporaneo(m_nomeFileColonne);
}

void clsSistema::setNomeFileColonne(const QString &nome)
{
    // Without this return, setting the name already held would remove the file that the object
    // goes on naming.
    if (nome == m_nomeFileColonne)
        return;
    rimuoviTemporaneo(m_nomeFileColonne);
    m_nomeFileColonne = nome;
}

void clsSistema::AzzeraSistema()
{
    m_nomeSistema = QStringLiteral("SenzaNome");
    m_percorsoSistema = gPathDefault;
    // A reset system counts as saved, having no changes to lose, and also as never saved.
    // Forecasts and development both start out of date.
    m_salvato = m_maiSalvato = m_modificatoPrevisioni = m_modificatoSviluppo = true;
    m_colonneInMemoria = false;
    m_prospettoIntegrali = m_prospettoCondizionate = m_prospettoRidotte = 0;
    m_prospettoNonAccorpate = m_prospettoAccorpate = 0;
    m_previsioneIntegrali = m_previsioneCondizionate = 0;
    m_cronologia.fill(QString());
    m_interruttoriAnd.fill(true);
    m_interruttoriLink.fill(true);

    m_pronostico.fill(0);
    m_filtroDaDisco.clear();
    m_giocata = 10;
    m_numerone = 0;

    m_cfgTipoSviluppo = 0;
    m_cfgCalcoloVinciteGarantite = false;
    m_cfgRicercaPrimato = true;
    m_cfgPercentualeGarantita = 100;
    m_cfgTentativoPrimato = 1;
    // The pair matches what setGiocata derives for a play of 10. It has to be set here too, since
    // setGiocata(10) returns early when the play is already 10.
    m_cfgGaranzia = 9;
    m_cfgGaranziaSu = 10;
    m_cfgVinciteGarantite = 1;
    m_cfgScartoTraColonne = 3;
    m_cfgOttimizzazione = true;
    m_cfgSuperRidotto = true;
    m_cfgModalitaRiduzione = 1;
    m_cfgVelocitaRiduzione = 5;

    m_quote = 1;
    m_generatoreScarto = 0;
    m_generatoreColonne = 0;
    m_generatorePicchetto = 1;
    m_generatoreRandomize = true;
    m_commento.clear();

    m_zodiaco = 0;
    m_zodiacoImmagineLeft = 5;
    m_zodiacoImmagineRight = 6;
    m_umore = 0;
    m_umoreImmagine = 1;
    m_mercante = 0;
    m_mercanteImmagine = 1;

    m_vinciteGarantiteFlag = false;
    for (auto &riga : m_vinciteGarantite)
        riga.fill(0.0f);

    azzeraCondizioni();

    m_giocataImporto = gCostoColonnaTipo;
    m_giocataVolte = 0;
}

// ---- dirty rule ----

void clsSistema::segnaCondizioneCambiata()
{
    // Conditions feed both results, so both go out of date. segnaSviluppoCambiato differs in
    // leaving m_modificatoPrevisioni alone, which keeps forecasts already made usable.
    m_salvato = false;
    m_colonneInMemoria = false;
    m_modificatoPrevisioni = true;
    m_modificatoSviluppo = true;
}

void clsSistema::segnaSviluppoCambiato()
{
    m_salvato = false;
    m_colonneInMemoria = false;
    m_modificatoSviluppo = true;
}

void clsSistema::setSalvato(bool v)
{
    m_salvato = v;
    // The first save ends the never-saved state, and a later change does not bring it back:
    // passing false leaves m_maiSalvato as it is.
    if (v)
        m_maiSalvato = false;
}

void clsSistema::setModificatoSviluppo(bool v)
{
    m_modificatoSviluppo = v;
    // Passing false clears m_salvato as well, so a setSalvato(true) that is to last must come
    // after this call.
    m_salvato = false;
}

// ---- history ----

QString clsSistema::Cronologia() const
{
    QString testo;
    // Entries run from the newest to the oldest; slots not yet used are empty and give no line.
    for (const QString &voce : m_cronologia) {
        if (!voce.isEmpty())
            testo += voce + QStringLiteral("\r\n");
    }
    return testo;
}

void clsSistema::CronologiaAdd()
{
    // Moves from the last slot down, so each entry is copied before it is overwritten, and the
    // oldest drops out. Going upwards would spread entry 0 over all the slots.
    for (size_t i = m_cronologia.size() - 1; i > 0; --i)
        m_cronologia[i] = m_cronologia[i - 1];
    const QLocale locale;
    // The name, the column count and the time are fixed as text now, so later changes to the
    // system do not alter the entry.
    m_cronologia[0] = m_nomeSistema + QStringLiteral(": ") + locale.toString(ColonneSistema(), 'f', 0) +
                      QStringLiteral(" colonne - ") +
                      locale.toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

// ---- forecast and play ----

int clsSistema::Pronostico(int numero) const
{
    return dentro(numero, 1, 20) ? m_pronostico[size_t(numero - 1)] : 0;
}

void clsSistema::setPronostico(int numero, int v)
{
    if (dentro(numero, 1, 20))
        cambiaCondizione16(m_pronostico[size_t(numero - 1)], v);
}

void clsSistema::setGiocata(int v)
{
    // An unchanged play returns here, before the guarantee settings below are overwritten.
    if (v > 14 || !entra16(v) || v == m_giocata)
        return;
    // Newly possible positions join every barycentre field; a smaller value removes none.
    for (int p = std::max(m_giocata + 1, 0); p <= v; ++p) {
        // Bit p stands for position p. Going from 10 to 12 sets bits 11 and 12, adding 6144 to a
        // field without them; going from 12 to 10 skips the loop.
        for (int32_t &campo : m_baricentroCampo)
            campo |= int32_t(1) << p;
    }
    m_vorticeD.campoMax = v;
    m_vorticeI.campoMax = v;
    m_giocata = int16_t(v);
    segnaCondizioneCambiata();
    // The guarantee follows the play up to 10 and stops there: a play of 8 gives 7 out of 8, a
    // play of 12 gives 9 out of 10. Values chosen before are replaced.
    m_cfgGaranzia = int16_t(v <= 10 ? v - 1 : 9);
    m_cfgGaranziaSu = int16_t(v <= 10 ? v : 10);
}

int clsSistema::NumeroPronostici() const
{
    int n = 0;
    for (int16_t p : m_pronostico)
        n += p > 0 ? 1 : 0;
    return n;
}

int clsSistema::NumeroFisse() const
{
    int n = 0;
    // A value of 2 marks a fixed number; being above 0, it is also counted by NumeroPronostici.
    for (int16_t p : m_pronostico)
        n += p == 2 ? 1 : 0;
    return n;
}

int32_t clsSistema::FlagPronostico() const
{
    // A filter from disk stands in for the forecast, so the numbers are not looked at.
    if (!m_filtroDaDisco.isEmpty())
        return 2;
    const int numeri = NumeroPronostici();
    // With a play of 10, nine numbers give 0 and ten give 1. The test for more than zero keeps an
    // empty forecast at 0 even when the play is 0.
    return numeri > 0 && numeri >= m_giocata ? 1 : 0;
}

bool clsSistema::SviluppoValido() const
{
    if (!m_filtroDaDisco.isEmpty())
        return true;
    const int numeri = NumeroPronostici();
    // Stricter than FlagPronostico: 12 numbers, 11 of them fixed, give flag 1 with a play of 10
    // but are not valid here, as 11 fixed numbers do not fit into 10 places.
    return numeri > 0 && numeri >= m_giocata && NumeroFisse() <= m_giocata;
}

// ---- development settings and generator ----

void clsSistema::setCfgScartoTraColonne(int v)
{
    if (dentro(v, 0, 20))
        cambiaSviluppo16(m_cfgScartoTraColonne, v);
}

bool clsSistema::CfgRidottoAvanzato() const
{
    // Any one of the three is enough, so the values set by AzzeraSistema already answer true
    // through m_cfgRicercaPrimato.
    return m_cfgCalcoloVinciteGarantite || m_cfgRicercaPrimato || m_cfgPercentualeGarantita != 100;
}

void clsSistema::setGeneratoreColonne(int32_t v)
{
    if (dentro(v, 0, GeneratoreColonneMassimo))
        cambiaCondizione(m_generatoreColonne, v);
}

void clsSistema::setGeneratoreScarto(int v)
{
    if (dentro(v, 0, 20))
        cambiaCondizione16(m_generatoreScarto, v);
}

void clsSistema::setGeneratorePicchetto(int v)
{
    // Unlike the setters above, a number out of range is not ignored but becomes 0, meaning no
    // picchetto; GeneratoreRadice answers -1 for it.
    cambiaCondizione16(m_generatorePicchetto, dentro(v, 1, 20) ? v : 0);
}

int clsSistema::GeneratoreRadice(int picchetto) const
{
    if (!dentro(picchetto, 1, 20))
        return -1;
    int somma = 0;
    // Adds the first ten of the twenty values: ten weights of 1 give 10. A sum of zero or less
    // answers -1, the same as a picchetto out of range.
    for (int casella = 1; casella <= 10; ++casella)
        somma += DatiPicchettoValore(picchetto, casella);
    return somma > 0 ? somma : -1;
}

// ---- results and costs ----

float clsSistema::VinciteGarantite(int punti, int vincite) const
{
    if (!dentro(punti, 0, 10) || !dentro(vincite, 0, 100))
        return 0.0f;
    return m_vinciteGarantite[size_t(punti)][size_t(vincite)];
}

void clsSistema::setVinciteGarantite(int punti, int vincite, float v)
{
    if (dentro(punti, 0, 10) && dentro(vincite, 0, 100))
        cambiaContabile(m_vinciteGarantite[size_t(punti)][size_t(vincite)], v);
}

bool clsSistema::VinciteGarantiteFlag() const
{
    // Once the development is out of date the stored table no longer belongs to the settings, so
    // it is hidden without being erased.
    if (!m_vinciteGarantiteFlag || m_modificatoSviluppo)
        return false;
    // Only the first eleven win counts are shown, so only they make the table worth showing.
    for (const auto &riga : m_vinciteGarantite) {
        for (size_t vincite = 0; vincite <= 10; ++vincite) {
            if (riga[vincite] > 0)
                return true;
        }
    }
    return false;
}

double clsSistema::ColonneSistema() const
{
    // A generator in use decides before the development type does: its own scarto picks the
    // reduced or the conditioned count, and m_cfgTipoSviluppo counts only when no columns are
    // generated.
    if (m_generatoreColonne > 0)
        return m_generatoreScarto > 0 ? ProspettoColonneRidotte() : ProspettoColonneCondizionate();
    return m_cfgTipoSviluppo == 1 || m_cfgTipoSviluppo == 2 ? ProspettoColonneRidotte()
                                                            : ProspettoColonneCondizionate();
}

double clsSistema::CostoSistema() const
{
    double prezzo = CostoColonna();
    if (m_giocataImporto == 2)
        prezzo *= 2;
    // The cost rests on the columns before merging, not on the count ColonneSistema gives: 100 of
    // them cost 100 prices, or 200 when m_giocataImporto is 2.
    return ProspettoColonneNonAccorpate() * prezzo;
}

double clsSistema::CostoQuotaSistema() const
{
    // Shares are never stored below 1; a zero share count costs the whole system.
    return m_quote > 0 ? CostoSistema() / m_quote : CostoSistema();
}

float clsSistema::CostoColonna() const
{
    return gCostoColonna;
}

// ---- weekly-data snapshot ----

QString clsSistema::DatiPicchettoDescrizione(int picchetto) const
{
    return dentro(picchetto, 1, 20) ? m_datiPicchettoDescrizione[size_t(picchetto - 1)] : QString();
}

int clsSistema::DatiPicchettoValore(int picchetto, int casella) const
{
    if (!dentro(picchetto, 1, 20) || !dentro(casella, 1, 20))
        return 0;
    return m_datiPicchettoValore[size_t(picchetto - 1)][size_t(casella - 1)];
}

// ---- slip associations ----

void clsSistema::setZodiaco(int32_t v)
{
    if (v > 12 || v == m_zodiaco)
        return;
    m_zodiaco = v;
    m_salvato = false;
    // Zodiaco, Umore and Mercante exclude one another: a positive value in one clears the other
    // two, while setting one to 0 leaves them as they are.
    if (v > 0)
        m_umore = m_mercante = 0;
}

void clsSistema::setZodiacoImmagineLeft(int32_t v)
{
    if (dentro(v, 0, 8))
        cambiaContabile(m_zodiacoImmagineLeft, v);
}

void clsSistema::setZodiacoImmagineRight(int32_t v)
{
    if (dentro(v, 0, 8))
        cambiaContabile(m_zodiacoImmagineRight, v);
}

void clsSistema::setUmore(int32_t v)
{
    if (v == m_umore)
        return;
    m_umore = v;
    m_salvato = false;
    // The fields are cleared directly, not through their setters; m_salvato is already false by
    // then.
    if (v > 0)
        m_zodiaco = m_mercante = 0;
}

void clsSistema::setMercante(int32_t v)
{
    if (v == m_mercante)
        return;
    m_mercante = v;
    m_salvato = false;
    if (v > 0)
        m_zodiaco = m_umore = 0;
}
