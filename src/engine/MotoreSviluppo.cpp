/*
 * Runs one development of a system, from its candidates to its final counts. m_modo sets the
 * result: 0 estimates the count from a sample, 2 writes a column file, and other values count
 * without one. esegui() keeps the earlier results, resets the system and picks a route and a
 * source; each candidate then passes m_verifica before it reaches m_destinazione. A column file
 * that fails leads to ripristina(), which puts the earlier results back, while a cancelled run
 * leads to annulla(), which leaves the system reset.
 */
#include "engine/MotoreSviluppo.h"

#include "core/Combinatoria.h"
#include "core/ErroreFileTemporaneo.h"
#include "core/EsitoSalvataggio.h"
#include "core/Globali.h"
#include "core/NomiNumeri.h"
#include "core/Prompter.h"
#include "core/StatisticheArchivio.h"
#include "core/Tabelle.h"
#include "core/TemporaneiRimasti.h"
#include "core/mkzFunzioniFile.h"
#include "core/mkzFunzioniGeneriche.h"
#include "engine/DestinazioneDiretta.h"
#include "engine/RiduzioniSviluppo.h"
#include "engine/sorgenti/EstrazioneCasuale.h"
#include "engine/sorgenti/SviluppoIntegrale.h"
#include "model/LettoreFileColonne.h"
#include "model/clsSistema.h"

#include <QDir>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr int64_t candidatiTraAggiornamenti = 100000;
constexpr int64_t recordTraAggiornamenti = 1000;
constexpr int64_t accettateTraAggiornamenti = 10000;
constexpr int colonneCampione = 20000;

// A zero total gives 0 instead of a division, and 50 of 200 gives 25. Nothing caps the result: a
// part larger than the total gives more than 100.
int percento(double parte, double totale)
{
    return totale > 0 ? int(std::nearbyint(parte * 100.0 / totale)) : 0;
}

// The save of the system's columns as the user reads it: its failure, or its warning. The file is one of
// the program's own, which the user never named: the reason names its folders.
void mostraFileColonne(const clsSistema &sistema, const EsitoSalvataggio &esito)
{
    esito.mostra(
        QStringLiteral("Impossibile scrivere le colonne del sistema <%1>.\r\nLe colonne e i conteggi "
                       "del sistema restano quelli di prima dello sviluppo.")
            .arg(sistema.NomeSistema()),
        Prompter::Critico, QStringLiteral("Errore!"));
}

} // namespace

MotoreSviluppo::MotoreSviluppo(clsSistema &sistema, int modo, PannelloElaborazione &pannello)
    : m_sistema(sistema), m_modo(modo), m_pannello(pannello)
{}

// Zeroes the counts and marks both forecasts and development as out of date, so a run that stops
// halfway leaves no figures that look current. concludi() and concludiStima() each clear only the
// mark of the result they produce.
void MotoreSviluppo::azzera()
{
    clsSistema &s = m_sistema;
    s.setPrevisioneColonneIntegrali(0);
    s.setPrevisioneColonneCondizionate(0);
    s.setModificatoPrevisioni(true);
    s.setModificatoSviluppo(true);
    s.setSalvato(false);
    s.setColonneInMemoria(false);
    s.setProspettoColonneIntegrali(0);
    s.setProspettoColonneCondizionate(0);
    s.setProspettoColonneRidotte(0);
    s.setProspettoColonneNonAccorpate(0);
    s.setProspettoColonneAccorpate(0);
    s.setVinciteGarantiteFlag(false);
}

// A count forecast leaves the saved state as it found it.
void MotoreSviluppo::ripristinaSalvato()
{
    if (!m_salvatoPrima)
        return;
    // Read before setSalvato() and written back after it, so the flag keeps its value whatever
    // that setter does to it.
    const bool maiSalvato = m_sistema.MaiSalvato();
    m_sistema.setSalvato(true);
    m_sistema.setMaiSalvato(maiSalvato);
}

void MotoreSviluppo::annulla()
{
    azzera();
    // The destination goes before the file is discarded, since it can hold a pointer to
    // m_fileColonne.
    m_destinazione.reset();
    m_fileColonne.scarta();
    scartaFileNuovo();
    // A run that stops leaves no column file: an older one would not match the system.
    rimuoviTemporaneoTenendoNome(m_sistema.NomeFileColonne());
    m_pannello.nascondi();
}

// The new file that was to take the place of the system's column file, when the run leaves it.
void MotoreSviluppo::scartaFileNuovo()
{
    // Once concludiUscita() has given the system this name, the file is the system's own and must
    // not be removed here.
    if (!m_fileNuovo.isEmpty() && m_fileNuovo != m_sistema.NomeFileColonne())
        rimuoviTemporaneo(m_fileNuovo);
    m_fileNuovo.clear();
}

// The new column file could not be written: the old one is still in place, untouched, and the
// system goes back to the counts and flags that describe it.
void MotoreSviluppo::ripristina()
{
    m_destinazione.reset();
    m_fileColonne.scarta();
    scartaFileNuovo();
    m_prima.ripristina(m_sistema);
    m_pannello.nascondi();
}

void MotoreSviluppo::scritturaFallita()
{
    // Copied before ripristina(), which discards the file that holds the outcome. The message
    // comes last, when the system is already back to its earlier counts.
    const EsitoSalvataggio esito = m_fileColonne.esito();
    ripristina();
    mostraFileColonne(m_sistema, esito);
}

bool MotoreSviluppo::esegui()
{
    clsSistema &s = m_sistema;
    // This flag and the results below must be taken before azzera(), which overwrites both.
    m_salvatoPrima = s.Salvato();
    m_prima = RisultatiSistema::di(s);
    azzera();
    // The forecast samples the full development only. For columns read from disk or drawn by the
    // generator it ends here as a success, with the forecasts at zero and still marked out of
    // date.
    if (m_modo == 0 && (s.FlagPronostico() == 2 || s.GeneratoreColonne() >= 1)) {
        ripristinaSalvato();
        m_pannello.nascondi();
        return true;
    }
    for (int n = 1; n <= 20; ++n)
        if (s.Pronostico(n) != 0)
            m_coda.pronostico |= bitNumero(n);
    m_coda.vinciCon = uint8_t(s.GiocataImporto());
    m_coda.volte = uint8_t(s.GiocataVolte());
    m_coda.flagAccorpamento = s.Giocata() != 10 ? 1 : 0;
    m_coda.numerone = uint8_t(s.Numerone());
    m_rotta = RottaSviluppo::decidi(s, m_modo);
    // Opened before prepara(), so a file that cannot be created ends the run before the conditions
    // are prepared or the panel shows a title. creaFile() has by then restored the system and told
    // the user.
    if (m_modo == 2 && !creaFile())
        return false;
    if (s.FlagPronostico() == 2)
        m_sorgente = Sorgente::Disco;
    else if (m_modo == 0)
        m_sorgente = Sorgente::Campione;
    // Tested last, so a route that calls for the generator overrides the source chosen above.
    if (m_modo != 0 && m_rotta.generatore)
        m_sorgente = Sorgente::Generatore;
    if (!prepara())
        return false;
    if (m_sorgente == Sorgente::Campione) {
        eseguiCampione();
        return true;
    }
    // Either call can fail because of the file or because the run stopped, and the file's own
    // outcome tells which. With the file in order, a failure counts as a cancel, even when it was
    // a read error on the source.
    if (!eseguiSorgente() || !concludiUscita()) {
        if (!m_fileColonne.esito())
            scritturaFallita();
        else
            annulla();
        return false;
    }
    concludi();
    // A file written with success can still carry a warning, so its outcome is shown here too.
    if (m_modo == 2)
        mostraFileColonne(m_sistema, m_fileColonne.esito());
    return true;
}

bool MotoreSviluppo::creaFile()
{
    const QString attuale = m_sistema.NomeFileColonne();
    try {
        // A failure here arrives as an exception and not through m_fileColonne, so the outcome
        // shown is built from the exception's reason.
        m_fileNuovo = mkzFileTemporaneoScrivibile(attuale);
    } catch (const ErroreFileTemporaneo &e) {
        ripristina();
        mostraFileColonne(m_sistema, EsitoSalvataggio::fallito(e.motivo()));
        return false;
    }
    // A disk that runs out of room while the columns are written leaves them to the private folder.
    m_fileColonne.setSpostabile(true);
    if (!m_fileColonne.apri(m_fileNuovo)) {
        scritturaFallita();
        return false;
    }
    return true;
}

bool MotoreSviluppo::prepara()
{
    clsSistema &s = m_sistema;
    // With a disk source the total is not known yet: eseguiDisco() sets m_integrali once it has
    // opened the file.
    if (m_sorgente != Sorgente::Disco) {
        m_pronostico = PronosticoSviluppo::daSistema(s);
        m_integrali = m_pronostico.integrali;
    }
    m_tempo.start();
    // Null outside mode 2: the direct route then drops each column, and the count comes from
    // accetta() alone.
    ScrittoreFileColonne *file = m_modo == 2 ? &m_fileColonne : nullptr;
    if (m_rotta.percorso == RottaSviluppo::Diretto)
        m_destinazione = std::make_unique<DestinazioneDiretta>(file);
    else
        m_destinazione = creaRiduzione(ContestoRiduzione{s, m_rotta, file, m_pannello, m_coda, m_integrali,
                                                         m_tempo, [this] { aggiornaAvanzamento(); }});
    PreparaCondizioni preparazione;
    preparazione.caricaEstrazioni = caricaEstrazioni;
    // Columns from disk may hold any of the numbers, whatever the system's own selection, so the
    // full mask stands for their union.
    preparazione.unionePronostico = m_sorgente == Sorgente::Disco ? mascheraNumeri : m_pronostico.unione;
    preparazione.candidatiPrevisti =
        m_sorgente == Sorgente::Campione ? std::min(m_integrali, double(colonneCampione)) : m_integrali;
    // The file has not been counted at this point, so a fixed large figure replaces the value
    // taken from m_integrali above.
    if (m_sorgente == Sorgente::Disco)
        preparazione.candidatiPrevisti = 1e9;
    preparazione.prepara(s, m_verifica);
    if (preparazione.archivioDisabilitato)
        Prompter::get().messaggio(QStringLiteral("Errore nella lettura degli archivi.\nLa condizione 'Filtro "
                                                 "Archivio' è stata disabilitata."),
                                  Prompter::SoloOk, Prompter::Informazione, QStringLiteral("ATTENZIONE!"));
    if (m_modo != 0) {
        m_pannello.mostraTitolo(titolo());
        if (m_sorgente != Sorgente::Disco)
            m_pannello.mostraIntegrali(conteggio(m_integrali));
        m_pannello.mostraCondizionate(QString(), 0);
    }
    return true;
}

QString MotoreSviluppo::titolo() const
{
    const clsSistema &s = m_sistema;
    const QString sorte = NomeSorte(s.Giocata(), true);
    auto n = [](int v) { return QString::number(v); };
    // Tested first, so a generator run keeps this title whatever CfgTipoSviluppo() says.
    if (m_rotta.generatore)
        return QStringLiteral("Generazione ") + conteggio(s.GeneratoreColonne()) + QLatin1Char(' ') + sorte +
               QStringLiteral(" - Scarto ") + n(s.GeneratoreScarto());
    switch (s.CfgTipoSviluppo()) {
    case 1: {
        const bool ortogonale = s.Ortogonale();
        // The title says "Ortogonale" only when the guarantee equals the number it is measured on.
        // A guarantee of 4 on 5 reads "Ridotto in" but still ends with "con 5 numeri esatti"; 5 on
        // 5 reads "Ortogonale in".
        QString t = (ortogonale && s.CfgGaranziaSu() == s.CfgGaranzia() ? QStringLiteral("Ortogonale in ")
                                                                        : QStringLiteral("Ridotto in ")) +
                    sorte + QStringLiteral(" - Garanzia ") + n(s.CfgVinciteGarantite()) + QLatin1Char(' ') +
                    NumeroInLettere(s.CfgGaranzia());
        if (ortogonale)
            t += QStringLiteral(" con ") + n(s.CfgGaranziaSu()) + QStringLiteral(" numeri esatti");
        if (m_modo == 2 && s.CfgPercentualeGarantita() != 100)
            t += QStringLiteral(" - ") + n(s.CfgPercentualeGarantita()) + QLatin1Char('%');
        return t;
    }
    case 2:
        return QStringLiteral("Ridotto MR in ") + sorte + QStringLiteral(" - Scarto ") +
               n(s.CfgScartoTraColonne());
    default: return QStringLiteral("Sviluppo in ") + sorte;
    }
}

// A candidate that fails the conditions is no error and returns true. False comes only from the
// destination, and it ends the run.
bool MotoreSviluppo::accetta(const ColonnaInEsame &c)
{
    if (!m_verifica.verifica(c))
        return true;
    ++m_accettateDaAggiornamento;
    return m_destinazione->accetta(c.parole);
}

bool MotoreSviluppo::puntoDiControllo()
{
    // Pending events are handled before annullato() is read, so a cancel already waiting is seen
    // by this same check.
    m_pannello.pompa();
    // A column file that failed to take its columns ends the run at once.
    if (m_pannello.annullato() || !m_fileColonne.esito())
        return false;
    aggiornaAvanzamento();
    return true;
}

void MotoreSviluppo::aggiornaAvanzamento()
{
    // The tallies since the last update are moved into the totals, not copied, so a second call
    // straight after adds nothing. Between updates the true count is the total plus the tally.
    m_accettate += double(m_accettateDaAggiornamento);
    m_candidati += double(m_candidatiDaAggiornamento);
    m_accettateDaAggiornamento = 0;
    m_candidatiDaAggiornamento = 0;
    if (m_modo == 0)
        return;
    const bool riduce = m_destinazione && m_destinazione->riduce();
    // The generator has no fixed number of candidates, so progress is measured against the columns
    // asked for: those accepted on the direct route, those held when a reduction may drop some.
    // With 50 held of 200 asked, both bars show 25.
    if (m_sorgente == Sorgente::Generatore) {
        const double obiettivo = m_sistema.GeneratoreColonne();
        if (!riduce) {
            m_pannello.mostraCondizionate(conteggio(m_accettate), percento(m_accettate, obiettivo));
        } else {
            const double tenute = double(m_destinazione->tenute());
            const int valore = percento(tenute, obiettivo);
            m_pannello.mostraCondizionate(conteggio(m_accettate), valore);
            m_pannello.mostraRidotte(conteggio(tenute), valore);
        }
        return;
    }
    // Measured on candidates examined, not accepted, so the bar advances even when the conditions
    // let nothing through.
    const int valore = percento(m_candidati, m_integrali);
    m_pannello.mostraCondizionate(conteggio(m_accettate), valore);
    if (riduce && m_rotta.percorso == RottaSviluppo::InMemoria)
        m_pannello.mostraRidotte(conteggio(m_destinazione->ridotte()),
                                 m_destinazione->valoreRidotte(valore, m_accettate));
}

bool MotoreSviluppo::eseguiSorgente()
{
    switch (m_sorgente) {
    case Sorgente::Disco: return eseguiDisco();
    case Sorgente::Generatore: return eseguiGeneratore();
    // Only the full development gets here, since esegui() handles Campione before calling this.
    default: return eseguiIntegrale();
    }
}

bool MotoreSviluppo::eseguiIntegrale()
{
    // The first callback has no way to stop the loop, so it records a failure in m_fallito and
    // skips the candidates that follow. The second one, when asked, turns that into a stop.
    const bool finito = sviluppoIntegrale(
        m_pronostico,
        [this](const ColonnaInEsame &c) {
            ++m_candidatiDaAggiornamento;
            if (!m_fallito && !accetta(c))
                m_fallito = true;
        },
        [this]() {
            if (m_fallito)
                return false;
            // Up to 100000 candidates since the last update, the run goes on without touching the
            // panel. Beyond that puntoDiControllo() empties the tally, and a new batch begins.
            return m_candidatiDaAggiornamento <= candidatiTraAggiornamenti || puntoDiControllo();
        });
    // m_fallito is tested as well, because the last candidates can fail after the second callback
    // was last asked.
    if (!finito || m_fallito)
        return false;
    // Moves the last partial batch into the totals, which concludiUscita() and concludi() read
    // without adding the tallies.
    aggiornaAvanzamento();
    return m_destinazione->concludi();
}

bool MotoreSviluppo::eseguiDisco()
{
    // Only whole records before the trailer are candidates: a torn last record is no column.
    // An unreadable file gives none. The file is read a block at a time, whatever its size.
    OpzioniLetturaColonne opzioni;
    opzioni.conteggio = ConteggioRecord::Troncato;
    LettoreFileColonne disco;
    const bool aperto = disco.apri(m_sistema.FiltroDaDisco(), opzioni) == ErroreFileColonne::Nessuno;
    m_integrali = aperto ? double(disco.colonne()) : 0;
    if (m_modo != 0)
        m_pannello.mostraIntegrali(conteggio(m_integrali));
    ColonnaInEsame c;
    const int giocata = m_sistema.Giocata();
    std::vector<Colonna> blocco;
    while (aperto) {
        // False means a read error, while an empty block with a true answer is the normal end of
        // the file.
        if (!disco.prossime(blocco)) {
            Prompter::get().messaggio(
                QStringLiteral("Errore nella lettura del file <%1>.\r\nLo sviluppo è stato "
                               "interrotto.")
                    .arg(QDir::toNativeSeparators(m_sistema.FiltroDaDisco())),
                Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
            return false;
        }
        if (blocco.empty())
            break;
        for (Colonna colonna : blocco) {
            // Counted before the size test, because m_integrali counts every record: skipped ones
            // must move the bar too.
            ++m_candidatiDaAggiornamento;
            // A record of another size has no defined numbers at the positions the kinds read.
            if (quantiNumeri(colonna) == giocata) {
                c.daParole(colonna);
                if (!accetta(c))
                    return false;
            }
            if (m_candidatiDaAggiornamento >= recordTraAggiornamenti && !puntoDiControllo())
                return false;
        }
    }
    aggiornaAvanzamento();
    return m_destinazione->concludi();
}

void MotoreSviluppo::eseguiCampione()
{
    const double n = std::min(m_integrali, double(colonneCampione));
    const int quante = int(n);
    const EstrazioneCasuale estrazione = EstrazioneCasuale::uniforme(m_pronostico);
    int accettate = 0;
    if (quante > 0 && estrazione.possibile()) {
        Casuale &casuale = Casuale::globale();
        // Restarted from the clock, so two forecasts of the same system can differ slightly.
        casuale.riavviaDaOrologio();
        ColonnaInEsame c;
        for (int i = 0; i < quante; ++i) {
            estrazione.estrai(casuale, c);
            accettate += m_verifica.verifica(c) ? 1 : 0;
        }
    }
    double stima = 0;
    if (quante > 0) {
        // Scales the accepted share of the sample to the total: with 1000000 columns and 5000
        // accepted out of 20000 drawn, each draw stands for 50 and the estimate is 250000. A
        // sample accepted whole gives the exact total, with no rounding. When no draw is possible
        // nothing is accepted and the estimate is 0.
        stima = accettate == quante ? m_integrali : std::floor(double(accettate) * (m_integrali / n));
        stima = std::min(stima, m_integrali);
    }
    concludiStima(stima);
}

bool MotoreSviluppo::eseguiGeneratore()
{
    clsSistema &s = m_sistema;
    const int picchetto = s.GeneratorePicchetto();
    int pesi[21];
    // Filled from 1 to 20, the index being the number itself. With picchetto 0 each number weighs
    // the same.
    for (int n = 1; n <= 20; ++n)
        pesi[n] = picchetto == 0 ? 1 : s.DatiPicchettoValore(picchetto, n);
    const EstrazioneCasuale estrazione = EstrazioneCasuale::pesata(m_pronostico, pesi);
    Casuale &casuale = Casuale::globale();
    if (s.GeneratoreRandomize()) {
        casuale.riavviaDaOrologio();
    } else {
        // riavvia() is given the root with its sign turned: 7 restarts the sequence with -7. A
        // root of zero fails the test below, and the sequence goes on from its present state.
        const double radice = -double(s.GeneratoreRadice(picchetto));
        if (radice < 0)
            casuale.riavvia(radice);
    }
    const int64_t obiettivo = s.GeneratoreColonne();
    const bool scarto = m_rotta.scartoMinimo;
    ColonnaInEsame c;
    // Nothing has been drawn, so there are no tallies to move, and the run ends normally with no
    // columns.
    if (!estrazione.possibile())
        return m_destinazione->concludi();
    for (;;) {
        estrazione.estrai(casuale, c);
        ++m_candidatiDaAggiornamento;
        if (!accetta(c))
            return false;
        // With nothing free to draw there is one column only.
        if (m_pronostico.liberi == 0)
            break;
        if (m_accettateDaAggiornamento >= accettateTraAggiornamenti && !puntoDiControllo())
            return false;
        // With scartoMinimo the target counts the columns held, since a column can be accepted and
        // then not kept. Otherwise total and tally are added: for a target of 12500, a total of
        // 10000 and a tally of 2500 end the run without waiting for the next update.
        const bool raggiunto = scarto ? m_destinazione->tenute() >= obiettivo
                                      : int64_t(m_accettate) + m_accettateDaAggiornamento >= obiettivo;
        if (raggiunto)
            break;
        // A run that accepts nothing, or keeps nothing more, must still answer a cancel.
        m_pannello.pompa();
        if (m_pannello.annullato())
            return false;
    }
    aggiornaAvanzamento();
    return m_destinazione->concludi();
}

bool MotoreSviluppo::concludiUscita()
{
    if (m_modo != 2)
        return true;
    if (m_rotta.uscita == RottaSviluppo::FileColonne || m_rotta.uscita == RottaSviluppo::Memoria) {
        // A reduction decides how many columns the run ends with; on the direct route they are all
        // those accepted.
        const double finali =
            m_rotta.percorso == RottaSviluppo::Diretto ? m_accettate : m_destinazione->ridotte();
        const double singole = finali * gColonneIntegrali[size_t(m_sistema.Giocata())];
        CodaFileColonne coda = m_coda;
        // The trailer holds a signed 32-bit count, so a larger product is cut to 2147483647.
        // Working in double until here keeps the multiplication itself from overflowing.
        coda.colonneSingole = int32_t(std::min(singole, 2147483647.0));
        if (!m_fileColonne.scriviCoda(coda))
            return false;
    }
    // Only now does the new file take the old one's place.
    if (!m_fileColonne.conferma())
        return false;
    // Where it went for want of room, the file it was to be written at goes.
    if (m_fileColonne.percorso() != m_fileNuovo) {
        scartaFileNuovo();
        // Assigned after scartaFileNuovo(), which clears m_fileNuovo.
        m_fileNuovo = m_fileColonne.percorso();
    }
    m_sistema.setNomeFileColonne(m_fileNuovo);
    return true;
}

void MotoreSviluppo::concludi()
{
    clsSistema &s = m_sistema;
    const double perColonna = gColonneIntegrali[size_t(s.Giocata())];
    const bool diretto = m_rotta.percorso == RottaSviluppo::Diretto;
    // The direct route reports 0 reduced columns, and its final count is the accepted one.
    const double ridotte = diretto ? 0 : m_destinazione->ridotte();
    const double finali = diretto ? m_accettate : ridotte;
    s.setProspettoColonneIntegrali(m_integrali);
    s.setProspettoColonneCondizionate(m_accettate);
    s.setProspettoColonneRidotte(ridotte);
    s.setProspettoColonneAccorpate(finali);
    s.setProspettoColonneNonAccorpate(finali * perColonna);
    s.setModificatoSviluppo(false);
    s.setColonneInMemoria(m_modo == 2 && finali > 0);

    PannelloElaborazione::Risultati r;
    r.condizionate = conteggio(m_accettate);
    r.ridotte = conteggio(ridotte);
    r.rapporto = QStringLiteral("0");
    r.relativo = QStringLiteral("0");
    // With 1000 accepted and 50 left, the ratio is 20.00, and a CfgVinciteGarantite() of 2 makes
    // the relative figure 40.00. With scartoMinimo the factor is 0, and so is the relative figure.
    // Without reduced columns both stay "0", and nothing is divided by zero.
    if (ridotte > 0) {
        const double rapporto = m_accettate / ridotte;
        const double fattore = m_rotta.scartoMinimo ? 0 : s.CfgVinciteGarantite();
        r.rapporto = QLocale().toString(rapporto, 'f', 2);
        r.relativo = QLocale().toString(rapporto * fattore, 'f', 2);
    }
    const QString valuta = gValutaAbbreviata + QLatin1Char(' ');
    r.costo = valuta + QLocale().toString(s.CostoSistema(), 'f', gValutaDecimali);
    r.quote = conteggio(s.Quote());
    r.costoQuota = valuta + QLocale().toString(s.CostoQuotaSistema(), 'f', gValutaDecimali);
    m_pannello.mostraCondizionate(r.condizionate, percento(m_candidati, m_integrali));
    m_pannello.mostraRisultati(r);
    if (m_rotta.percorso != RottaSviluppo::FileTemporaneo)
        m_pannello.mostraTempo(mkzFormattaTempo(float(m_tempo.elapsed()) / 1000.0f));
    m_pannello.concluso();
}

void MotoreSviluppo::concludiStima(double stima)
{
    clsSistema &s = m_sistema;
    s.setPrevisioneColonneIntegrali(m_integrali);
    s.setPrevisioneColonneCondizionate(stima);
    s.setModificatoPrevisioni(false);
    // Called after the setters above, so the saved flag ends as it was before the forecast
    // whatever they do to it.
    ripristinaSalvato();
    m_pannello.nascondi();
}
