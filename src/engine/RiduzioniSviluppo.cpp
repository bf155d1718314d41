/*
 * Turns the accepted columns of a run into a reduced system, by one of three destinations that
 * creaRiduzione picks from the route. Each destination gets columns one at a time through accetta
 * and finishes its work in concludi, whose false result means that the reduction was cancelled or
 * the trailer could not be written. The minimum difference and the covering reduce while columns
 * arrive and send their result to the column file, if there is one. The attempts only collect at
 * first; concludi then runs the record search, which calls back into scriviRidotto for the systems
 * it wants written.
 */
#include "engine/RiduzioniSviluppo.h"

#include "core/Globali.h"
#include "core/Tabelle.h"
#include "core/mkzFunzioniGeneriche.h"
#include "engine/riduzione/OsservatoreRiduzione.h"
#include "engine/riduzione/RicercaPrimato.h"
#include "engine/riduzione/RiduzioneCopertura.h"
#include "engine/riduzione/ScartoMinimo.h"
#include "engine/riduzione/VinciteGarantite.h"
#include "model/clsSistema.h"

#include <QLocale>

#include <cmath>

namespace {

// Shared by the covering and the reduction by attempts, so that both read the guarantee from the
// same system settings.
Garanzia garanziaDi(const clsSistema &s)
{
    Garanzia g;
    g.punti = s.CfgGaranzia();
    g.su = s.CfgGaranziaSu();
    g.vincite = s.CfgVinciteGarantite();
    g.giocata = s.Giocata();
    return g;
}

// Writes the chosen columns held at the end of a development to the column file.
void scriviTutte(ScrittoreFileColonne *file, const std::vector<Colonna> &colonne)
{
    // A run that only counts has no column file: the columns are then dropped here and callers
    // need no test of their own.
    if (file)
        for (Colonna c : colonne)
            file->aggiungi(c);
}

// Reduction by minimum difference: a column is judged on arrival against the limit of shared
// numbers set by the route. The kept columns stay in memory until concludi, so ridotte and tenute
// report the same number throughout.
class DestinazioneScartoMinimo final : public DestinazioneColonne
{
public:
    explicit DestinazioneScartoMinimo(const ContestoRiduzione &c)
        : m_file(c.fileColonne), m_scarto(c.rotta.condiviseMassime, c.pannello, c.aggiorna)
    {}

    bool accetta(Colonna c) override { return m_scarto.accetta(c) == EsitoRiduzione::Completata; }
    bool concludi() override
    {
        scriviTutte(m_file, m_scarto.trattenute());
        return true;
    }
    double ridotte() const override { return double(m_scarto.trattenute().size()); }
    int64_t tenute() const override { return int64_t(m_scarto.trattenute().size()); }
    bool riduce() const override { return true; }

private:
    ScrittoreFileColonne *m_file;
    RiduzioneScartoMinimo m_scarto;
};

// Reduction by covering. Columns reach the file in two ways: in batches through the scarico
// callback, and at the end from those still held. This is why ridotte asks the covering for its
// own count, while tenute gives just what is in memory.
class DestinazioneCopertura final : public DestinazioneColonne
{
public:
    explicit DestinazioneCopertura(const ContestoRiduzione &c)
        : m_file(c.fileColonne), m_copertura(impostazioni(c), c.pannello, scarico(c.fileColonne), c.aggiorna)
    {}

    bool accetta(Colonna c) override { return m_copertura.accetta(c) == EsitoRiduzione::Completata; }
    bool concludi() override
    {
        // A cancel leaves before the held columns are written.
        if (m_copertura.concludi() == EsitoRiduzione::Annullata)
            return false;
        scriviTutte(m_file, m_copertura.trattenute());
        return true;
    }
    double ridotte() const override { return double(m_copertura.ridotte()); }
    int64_t tenute() const override { return int64_t(m_copertura.trattenute().size()); }
    bool riduce() const override { return true; }
    int valoreRidotte(int valoreCondizionate, double accettate) const override
    {
        // Scales the conditioned bar by the share of accepted columns already covered: with 300
        // covered of 400 accepted and a bar at 80, the result is 60. With nothing accepted yet it
        // gives 0 and avoids a division by zero.
        return accettate > 0
                   ? int(std::nearbyint(double(m_copertura.coperte()) * valoreCondizionate / accettate))
                   : 0;
    }

private:
    // Static, like scarico, because the constructor calls both while m_copertura is still being
    // built.
    static RiduzioneCopertura::Impostazioni impostazioni(const ContestoRiduzione &c)
    {
        const clsSistema &s = c.sistema;
        RiduzioneCopertura::Impostazioni imp;
        imp.garanzia = garanziaDi(s);
        imp.scelta = ParametriScelta::per(imp.garanzia, s.CfgOttimizzazione(), s.CfgModalitaRiduzione(),
                                          c.coda.pronostico, false);
        imp.finestra = FinestraRiduzione(s.CfgVelocitaRiduzione());
        return imp;
    }
    static RiduzioneCopertura::Scarico scarico(ScrittoreFileColonne *file)
    {
        // Captures the pointer by value, so the callback stays valid after the context is gone.
        // Without a file it still answers true, and the covering goes on as if the batch had been
        // written.
        return [file](const std::vector<Colonna> &colonne) {
            scriviTutte(file, colonne);
            return true;
        };
    }

    ScrittoreFileColonne *m_file;
    RiduzioneCopertura m_copertura;
};

// Forwards what the reduction by attempts shows to the engine's panel.
class OsservatorePannello final : public OsservatoreRiduzione
{
public:
    OsservatorePannello(PannelloElaborazione &p, const QElapsedTimer &tempo) : m_p(p), m_tempo(tempo) {}

    void barraRidotte(const QString &didascalia, int valore) override
    {
        m_p.mostraRidotte(didascalia, valore);
    }
    // Passes -1, outside the bar's 0..100, because this call brings a caption and no value.
    void didascaliaRidotte(const QString &didascalia) override { m_p.mostraRidotte(didascalia, -1); }
    void titoloRidotte(const QString &titolo) override { m_p.mostraTitoloRidotte(titolo); }
    void didascaliaOttimizzazione(const QString &didascalia) override
    {
        m_p.mostraDidascaliaOttimizzazione(didascalia);
    }
    void battitoOttimizzazione(int valore, bool) override { m_p.mostraBattitoOttimizzazione(valore); }
    void ricercaPrimatoAvviata() override { m_p.ricercaPrimatoAvviata(); }
    void condizionate(int64_t quante) override { m_p.mostraCondizionateTotali(conteggio(double(quante))); }
    void nuovoPrimato(const Primato &primato) override
    {
        m_p.mostraPrimato({conteggio(double(primato.colonne)), QLocale().toString(primato.rapporto, 'f', 2),
                           QLocale().toString(primato.relativo, 'f', 2),
                           conteggio(double(primato.tentativo))});
        aggiornaTempo();
    }
    // Reads the run's own timer through a reference, so that each call shows the time elapsed at
    // that moment; 65320 ms are passed on as 65.32 seconds.
    void aggiornaTempo() override { m_p.mostraTempo(mkzFormattaTempo(float(m_tempo.elapsed()) / 1000.0f)); }
    void segnaleAcustico() override { m_p.segnaleAcustico(); }

private:
    PannelloElaborazione &m_p;
    const QElapsedTimer &m_tempo;
};

// The reduction by attempts: every accepted column is collected, then reduced again and again;
// the best system stands in the column file, which it rewrites each time.
class DestinazioneTentativi final : public DestinazioneColonne, public DestinazioneRidotto
{
public:
    // Unlike the other two destinations, this one uses the file without testing for null;
    // RottaSviluppo chooses its route only in mode 2, the mode that writes a column file. The
    // panel, the timer, the system and the candidate count are held by reference and must outlive
    // the object.
    explicit DestinazioneTentativi(const ContestoRiduzione &c)
        : m_sistema(c.sistema), m_file(c.fileColonne), m_pannello(c.pannello), m_coda(c.coda),
          m_integrali(c.integrali), m_osservatore(c.pannello, c.tempo)
    {}

    bool accetta(Colonna c) override
    {
        m_accettate.push_back(c);
        return true;
    }
    bool concludi() override
    {
        // With no accepted columns there is nothing to search: the file gets just a trailer that
        // counts zero single columns.
        if (m_accettate.empty()) {
            CodaFileColonne vuota = m_coda;
            vuota.colonneSingole = 0;
            return m_file->scriviCoda(vuota);
        }
        // Copied before the search receives m_accettate, so that the guaranteed wins are computed
        // on the accepted columns as they were collected, whatever the search does to its own
        // list.
        const std::vector<Colonna> condizionate = m_accettate;
        RicercaPrimato ricerca(impostazioni(), m_accettate, *this, m_pannello, m_osservatore);
        if (ricerca.esegui() == EsitoRiduzione::Annullata)
            return false;
        m_ridotte = double(ricerca.ridotte());
        calcolaVinciteGarantite(condizionate);
        return true;
    }
    bool scriviRidotto(const std::vector<Colonna> &colonne) override
    {
        // Each record starts the file again; it replaces the old one only when the run ends well.
        m_scelte = colonne;
        if (!m_file->apri())
            return false;
        scriviTutte(m_file, colonne);
        // A column of more numbers than a plain one counts as all the plain columns it contains.
        // The product is formed as a double and capped before the cast, since converting a value
        // beyond the int32 range is undefined: 3,000,000,000 is stored as 2,147,483,647.
        const double singole = double(colonne.size()) * gColonneIntegrali[size_t(m_sistema.Giocata())];
        CodaFileColonne coda = m_coda;
        coda.colonneSingole = int32_t(std::min(singole, 2147483647.0));
        return m_file->scriviCoda(coda);
    }
    double ridotte() const override { return m_ridotte; }
    bool riduce() const override { return true; }

private:
    ImpostazioniRicercaPrimato impostazioni() const
    {
        const clsSistema &s = m_sistema;
        ImpostazioniRicercaPrimato imp;
        imp.garanzia = garanziaDi(s);
        imp.ottimizzazione = s.CfgOttimizzazione();
        imp.modalita = s.CfgModalitaRiduzione();
        imp.mascheraPronostico = m_coda.pronostico;
        imp.finestra = FinestraRiduzione(s.CfgVelocitaRiduzione());
        imp.percentualeGarantita = s.CfgPercentualeGarantita();
        imp.ricercaPrimato = s.CfgRicercaPrimato();
        imp.superRidotto = s.CfgSuperRidotto();
        imp.tentativoPrimato = s.CfgTentativoPrimato();
        // Read here and not in the constructor: the count is complete only once the source has
        // run, and concludi comes after that.
        imp.colonneIntegrali = m_integrali;
        imp.cartellaMatrici = gMatriciPath;
        return imp;
    }

    void calcolaVinciteGarantite(const std::vector<Colonna> &condizionate)
    {
        clsSistema &s = m_sistema;
        // Runs only on request, and only for 1 to 30,000 reduced columns; outside that range the
        // guaranteed wins in the system are left alone.
        if (!s.CfgCalcoloVinciteGarantite() || m_ridotte <= 0 || m_ridotte > 30000)
            return;
        m_pannello.mostraStato(QStringLiteral("Attendere calcolo vincite garantite!"));
        // Columns of more than ten numbers stand for several plain columns and cannot be scored:
        // they are refused, with the user told, as a column file of merged columns is.
        const bool accorpate = s.Giocata() > 10;
        int errore = 0;
        const TabellaVincite tabella = CalcolaVinciteGarantite(accorpate ? std::vector<Colonna>{} : m_scelte,
                                                               condizionate, s.CfgGaranziaSu(), errore);
        // An error leaves the stored table and its flag untouched; the flag is set below only
        // after all 11 by 11 cells have been copied.
        if (errore != 0)
            return;
        for (int p = 0; p <= 10; ++p)
            for (int v = 0; v <= 10; ++v)
                s.setVinciteGarantite(p, v, tabella[size_t(p)][size_t(v)]);
        s.setVinciteGarantiteFlag(true);
        m_pannello.mostraVinciteGarantite(tabella, s.CfgGaranziaSu());
    }

    clsSistema &m_sistema;
    ScrittoreFileColonne *m_file;
    PannelloElaborazione &m_pannello;
    CodaFileColonne m_coda;
    const double &m_integrali;
    OsservatorePannello m_osservatore;
    std::vector<Colonna> m_accettate;
    // The columns of the latest system passed to scriviRidotto, kept for the guaranteed wins
    // computed after the search.
    std::vector<Colonna> m_scelte;
    double m_ridotte = 0;
};

} // namespace

std::unique_ptr<DestinazioneColonne> creaRiduzione(const ContestoRiduzione &contesto)
{
    // Tested first because the temporary-file route goes to the attempts whatever scartoMinimo
    // says.
    if (contesto.rotta.percorso == RottaSviluppo::FileTemporaneo)
        return std::make_unique<DestinazioneTentativi>(contesto);
    if (contesto.rotta.scartoMinimo)
        return std::make_unique<DestinazioneScartoMinimo>(contesto);
    return std::make_unique<DestinazioneCopertura>(contesto);
}
