/*
 * Keeps one system's settings, results and column file name behind small accessors, and turns each
 * real change of a setting into flags that tell callers what is unsaved or out of date. The inline
 * setters mostly pass through one of three change helpers, which compare, store and then mark;
 * tables put a bounds or null check in front of that. Development counts are stored apart from the
 * flag that hides them, so code that stores new counts must also see ModificatoSviluppo cleared
 * before they can be read. The filter boards are vectors created at full size with the object.
 */
#pragma once

#include "model/DocumentoAssociabile.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// A forward declaration is enough because setDati takes the object by reference. Code that builds
// a clsDati or reads its members still has to include its full header.
class clsDati;

// The system document: everything the user designs for one system, the results of its last
// development, a snapshot of the weekly data and the flags that say what is unsaved or stale.
//
// Every setter compares first and does nothing when the value is already stored; a change
// marks the document by the member's family (conditions and forecast, development settings,
// bookkeeping). Indexed members ignore an index outside their range: the getter answers 0,
// false or "" and the setter changes nothing. Members of the 16-bit kind ignore values
// that do not fit in 16 bits.
class clsSistema : public DocumentoAssociabile
{
public:
    // This many columns are allocated as soon as a document exists, even if its board stays empty.
    // A ColonnaFiltro holds two 16-bit words and six 32-bit numbers, 28 bytes, so 10000 of them
    // take 280000 bytes per document.
    static constexpr int MassimoColonneFiltroAnd = 10000;
    // Applies to each LINK board separately: 1000 columns of 28 bytes are 28000 bytes, and the 15
    // boards together take 420000 bytes per document.
    static constexpr int MassimoColonneFiltroLink = 1000;
    // A count, not a highest index. The board array has exactly 15 elements, while the LINK
    // switches have 16 so that the numbers 0 to 15 all have a slot.
    static constexpr int NumeroQuadriLink = 15;
    // The highest level itself, not the number of levels. Tables indexed by level therefore have
    // LivelloMassimo + 1 = 26 slots for levels 0 to 25; a new table sized with the bare constant
    // would have no room for level 25.
    static constexpr int LivelloMassimo = 25;
    // Counts the real schemes only. The table of levels chosen per scheme has 20 rows, but the
    // limits per scheme have 21 slots because slot 0 is kept for the total.
    static constexpr int NumeroSchemiLink = 20;
    // Inclusive, so 51 switches are stored. That is more than the 18 kinds of AND condition, so a
    // number that is valid for a switch is not necessarily valid for a kind.
    static constexpr int InterruttoreAndMassimo = 50;
    // Still fits an int32_t, whose top is 2147483647. A limit above that would need a wider type
    // in the field, the getter and the setter together.
    static constexpr int GeneratoreColonneMassimo = 2000000000;

    // Names the temporary column file (the file itself is the engine's to write) and resets.
    // Throws the ErroreNumerato of mkzFileTemporaneoNome when no temporary file can be made.
    clsSistema();
    // Deletes the temporary column file; a missing file is no error.
    ~clsSistema() override;
    // The object owns the temporary column file and deletes it on destruction. With a copy, two
    // objects would hold the same name and the first to die would take the file from the other.
    // Deleting the copy operations also leaves the class without implicit moves, so pass it by
    // reference or pointer.
    clsSistema(const clsSistema &) = delete;
    clsSistema &operator=(const clsSistema &) = delete;

    // Runs on a living object, where the default member initialisers do not run again. A field
    // added to this class goes back to its default only if the reset assigns it.
    void AzzeraSistema();

    // ---- identity and bookkeeping ----
    QString NomeSistema() const { return m_nomeSistema; }
    void setNomeSistema(const QString &v) { cambiaContabile(m_nomeSistema, v); }
    QString PercorsoSistema() const { return m_percorsoSistema; }
    // Stored directly, with no comparison and no change to m_salvato: a new path does not make the
    // document unsaved, whereas a new name or comment does through cambiaContabile.
    void setPercorsoSistema(const QString &v) { m_percorsoSistema = v; }
    QString Commento() const { return m_commento; }
    void setCommento(const QString &v) { cambiaContabile(m_commento, v); }
    QString NomeFileColonne() const { return m_nomeFileColonne; }
    // The system's columns are now in the file at nome, a temporary file of the system's own: the
    // old one goes, and nome goes with the system.
    void setNomeFileColonne(const QString &nome);
    // The non-empty history entries, newest first, each followed by CR LF.
    QString Cronologia() const;
    void CronologiaAdd();

    // ---- dirty flags ----
    bool Salvato() const { return m_salvato; }
    void setSalvato(bool v);
    bool MaiSalvato() const { return m_maiSalvato; }
    // Assigned as given, like ColonneInMemoria and ModificatoPrevisioni. These flags describe the
    // state of the document, so setting one neither clears m_salvato nor marks the development.
    void setMaiSalvato(bool v) { m_maiSalvato = v; }
    bool ColonneInMemoria() const { return m_colonneInMemoria; }
    void setColonneInMemoria(bool v) { m_colonneInMemoria = v; }
    bool ModificatoSviluppo() const { return m_modificatoSviluppo; }
    // After a development the counts become readable only once this flag is false, because the
    // Prospetto getters consult it on every call. Storing the counts is not enough.
    void setModificatoSviluppo(bool v);
    bool ModificatoPrevisioni() const { return m_modificatoPrevisioni; }
    void setModificatoPrevisioni(bool v) { m_modificatoPrevisioni = v; }

    // ---- forecast and play ----
    int Pronostico(int numero) const;
    void setPronostico(int numero, int v);
    int Numerone() const { return m_numerone; }
    // Takes an int but stores 16 bits, so a value such as 70000 leaves the old number and the
    // flags as they were. Nothing is reported; a caller who must know has to read the value back.
    void setNumerone(int v) { cambiaCondizione16(m_numerone, v); }
    int Giocata() const { return m_giocata; }
    void setGiocata(int v);
    QString FiltroDaDisco() const { return m_filtroDaDisco; }
    void setFiltroDaDisco(const QString &percorso);
    int32_t GiocataImporto() const { return m_giocataImporto; }
    // Belongs to the condition family although it is no filter, as does GiocataVolte, so a change
    // goes through segnaCondizioneCambiata and not merely through m_salvato.
    void setGiocataImporto(int32_t v) { cambiaCondizione(m_giocataImporto, v); }
    int32_t GiocataVolte() const { return m_giocataVolte; }
    void setGiocataVolte(int32_t v) { cambiaCondizione(m_giocataVolte, v); }
    int32_t Quote() const { return m_quote; }
    // Unlike GiocataImporto, a new value only clears m_salvato. The development flag is left
    // alone, so counts that were readable before the call stay readable after it.
    void setQuote(int32_t v) { cambiaContabile(m_quote, v); }
    int NumeroPronostici() const;
    int NumeroFisse() const;
    int32_t FlagPronostico() const;
    bool SviluppoValido() const;
    // Computed on each call from two fields that are set separately, so the answer can change when
    // either one does. The comparison is strict: with m_giocata at 10, a CfgGaranziaSu of 10 gives
    // false and 9 gives true.
    bool Ortogonale() const { return m_cfgGaranziaSu < m_giocata; }

    // ---- development settings ----
    int32_t CfgTipoSviluppo() const { return m_cfgTipoSviluppo; }
    // Kept in 32 bits and passed on without a range check, so whatever number the caller gives is
    // stored. Code that branches on it must cope with a value it does not know.
    void setCfgTipoSviluppo(int32_t v) { cambiaSviluppo(m_cfgTipoSviluppo, v); }
    int CfgScartoTraColonne() const { return m_cfgScartoTraColonne; }
    void setCfgScartoTraColonne(int v);
    int CfgVinciteGarantite() const { return m_cfgVinciteGarantite; }
    // The 16-bit test comes before the comparison, so an oversized value is dropped without
    // marking anything. A value that fits and differs is stored and marks the development settings
    // as changed.
    void setCfgVinciteGarantite(int v) { cambiaSviluppo16(m_cfgVinciteGarantite, v); }
    int CfgModalitaRiduzione() const { return m_cfgModalitaRiduzione; }
    void setCfgModalitaRiduzione(int v) { cambiaSviluppo16(m_cfgModalitaRiduzione, v); }
    int CfgVelocitaRiduzione() const { return m_cfgVelocitaRiduzione; }
    void setCfgVelocitaRiduzione(int v) { cambiaSviluppo16(m_cfgVelocitaRiduzione, v); }
    bool CfgOttimizzazione() const { return m_cfgOttimizzazione; }
    void setCfgOttimizzazione(bool v) { cambiaSviluppo(m_cfgOttimizzazione, v); }
    bool CfgRicercaPrimato() const { return m_cfgRicercaPrimato; }
    void setCfgRicercaPrimato(bool v) { cambiaSviluppo(m_cfgRicercaPrimato, v); }
    int32_t CfgTentativoPrimato() const { return m_cfgTentativoPrimato; }
    void setCfgTentativoPrimato(int32_t v) { cambiaSviluppo(m_cfgTentativoPrimato, v); }
    bool CfgSuperRidotto() const { return m_cfgSuperRidotto; }
    void setCfgSuperRidotto(bool v) { cambiaSviluppo(m_cfgSuperRidotto, v); }
    bool CfgCalcoloVinciteGarantite() const { return m_cfgCalcoloVinciteGarantite; }
    void setCfgCalcoloVinciteGarantite(bool v) { cambiaSviluppo(m_cfgCalcoloVinciteGarantite, v); }
    int CfgPercentualeGarantita() const { return m_cfgPercentualeGarantita; }
    // Only the 16-bit range is checked here: 150 or -1 would be stored as given. Keeping the
    // number within the range of a percentage is up to the caller.
    void setCfgPercentualeGarantita(int v) { cambiaSviluppo16(m_cfgPercentualeGarantita, v); }
    int CfgGaranzia() const { return m_cfgGaranzia; }
    // Set separately from CfgGaranziaSu and not compared with it. Between the two calls the pair
    // can mix an old and a new value, so read them together only after both are set.
    void setCfgGaranzia(int v) { cambiaSviluppo16(m_cfgGaranzia, v); }
    int CfgGaranziaSu() const { return m_cfgGaranziaSu; }
    // Also feeds Ortogonale, which compares the stored value with m_giocata. An ignored oversized
    // value therefore leaves that answer unchanged too.
    void setCfgGaranziaSu(int v) { cambiaSviluppo16(m_cfgGaranziaSu, v); }
    bool CfgRidottoAvanzato() const;

    // ---- random column generator ----
    int32_t GeneratoreColonne() const { return m_generatoreColonne; }
    void setGeneratoreColonne(int32_t v);
    int GeneratoreScarto() const { return m_generatoreScarto; }
    void setGeneratoreScarto(int v);
    int GeneratorePicchetto() const { return m_generatorePicchetto; }
    void setGeneratorePicchetto(int v);
    bool GeneratoreRandomize() const { return m_generatoreRandomize; }
    // A condition change, not a development setting: switching it marks the document just as an
    // edited filter would, while repeating the present value marks nothing.
    void setGeneratoreRandomize(bool v) { cambiaCondizione(m_generatoreRandomize, v); }
    // The seed of a picchetto's repeatable sequence: the weights of numbers 1 to 10, or -1.
    int GeneratoreRadice(int picchetto) const;

    // ---- results of the last development (counts read 0 while the development is stale) ----
    double ProspettoColonneIntegrali() const { return prospetto(m_prospettoIntegrali); }
    // Goes through the bookkeeping helper, so storing a result makes the document unsaved without
    // touching the flag that hides the counts. The comparison uses the stored number, not what the
    // getter shows: with 500 stored and the flag set, setting 500 again does nothing and the
    // getter still answers 0.
    void setProspettoColonneIntegrali(double v) { cambiaContabile(m_prospettoIntegrali, v); }
    double ProspettoColonneCondizionate() const { return prospetto(m_prospettoCondizionate); }
    void setProspettoColonneCondizionate(double v) { cambiaContabile(m_prospettoCondizionate, v); }
    double ProspettoColonneRidotte() const { return prospetto(m_prospettoRidotte); }
    void setProspettoColonneRidotte(double v) { cambiaContabile(m_prospettoRidotte, v); }
    double ProspettoColonneNonAccorpate() const { return prospetto(m_prospettoNonAccorpate); }
    void setProspettoColonneNonAccorpate(double v) { cambiaContabile(m_prospettoNonAccorpate, v); }
    double ProspettoColonneAccorpate() const { return prospetto(m_prospettoAccorpate); }
    void setProspettoColonneAccorpate(double v) { cambiaContabile(m_prospettoAccorpate, v); }
    double PrevisioneColonneIntegrali() const { return m_previsioneIntegrali; }
    // Forecast counts are kept apart from the development results. Storing one marks nothing, and
    // its getter returns the stored number even while the development is stale, since it does not
    // pass through prospetto().
    void setPrevisioneColonneIntegrali(double v) { m_previsioneIntegrali = v; }
    double PrevisioneColonneCondizionate() const { return m_previsioneCondizionate; }
    void setPrevisioneColonneCondizionate(double v) { m_previsioneCondizionate = v; }
    float VinciteGarantite(int punti, int vincite) const;
    void setVinciteGarantite(int punti, int vincite, float v);
    bool VinciteGarantiteFlag() const;
    // Setting the flag marks the document unsaved but writes nothing into the table of guaranteed
    // wins; the two are stored independently.
    void setVinciteGarantiteFlag(bool v) { cambiaContabile(m_vinciteGarantiteFlag, v); }

    // ---- costs ----
    double ColonneSistema() const;
    double CostoSistema() const;
    double CostoQuotaSistema() const;
    float CostoColonna() const;

    // ---- weekly-data snapshot ----
    void setDati(const clsDati &dati);
    // Blanks at both ends are removed from the returned copy on every call, while the stored text
    // keeps them. The contest date next to it is returned exactly as stored, so any padding there
    // reaches the caller.
    QString DatiConcorsoNumero() const { return m_datiConcorsoNumero.trimmed(); }
    QString DatiConcorsoData() const { return m_datiConcorsoData; }
    QString DatiPicchettoDescrizione(int picchetto) const;
    int DatiPicchettoValore(int picchetto, int casella) const;

    // ---- slip associations (one of zodiac, mood and merchant at a time) ----
    int32_t Zodiaco() const override { return m_zodiaco; }
    void setZodiaco(int32_t v) override;
    int32_t ZodiacoImmagineLeft() const override { return m_zodiacoImmagineLeft; }
    void setZodiacoImmagineLeft(int32_t v) override;
    int32_t ZodiacoImmagineRight() const override { return m_zodiacoImmagineRight; }
    void setZodiacoImmagineRight(int32_t v) override;
    int32_t Umore() const override { return m_umore; }
    void setUmore(int32_t v) override;
    int32_t UmoreImmagine() const override { return m_umoreImmagine; }
    // Touches its own field and m_salvato only. Picking another image therefore has no effect on
    // the zodiac, mood or merchant number that is currently held.
    void setUmoreImmagine(int32_t v) override { cambiaContabile(m_umoreImmagine, v); }
    int32_t Mercante() const override { return m_mercante; }
    void setMercante(int32_t v) override;
    int32_t MercanteImmagine() const override { return m_mercanteImmagine; }
    void setMercanteImmagine(int32_t v) override { cambiaContabile(m_mercanteImmagine, v); }

    // ---- condition switches and flags ----
    bool CondizioniInterruttoriAND(int indice) const;
    // The switches are an array of their own, separate from the settings they belong to. A
    // condition can thus hold values while its switch is off, and the values are still there
    // afterwards.
    void setCondizioniInterruttoriAND(int indice, bool v);
    bool CondizioniInterruttoriLINK(int indice) const;
    void setCondizioniInterruttoriLINK(int indice, bool v);
    // Kind 1..18 holds settings; 0 asks whether any kind does.
    bool CondizioniFlagAND(int indice) const;
    bool CondizioniFlagVeroAND(int indice) const;
    // Board 1..15 holds filter columns; 0 asks whether any board does.
    bool CondizioniFlagLINK(int indice) const;
    bool CondizioniFlagVeroLINK(int indice) const;
    int32_t CondizioniFlagLINKAttivi() const;
    int32_t CondizioniNumeroRecuperiAnd(int livello, bool totale) const;

    // ---- kind 1: even and odd ----
    int32_t CondAndPariPunti() const { return m_pari.punti; }
    int32_t CondAndPariRecuperi() const { return m_pari.recuperi; }
    int32_t CondAndPariLivello() const { return m_pari.livello; }
    // The Cons values live in a Terna of their own. Writing m_pari never alters m_pariCons, or the
    // reverse, so clearing the even condition fully means setting six fields, not three.
    int32_t CondAndPariPuntiCons() const { return m_pariCons.punti; }
    int32_t CondAndPariRecuperiCons() const { return m_pariCons.recuperi; }
    int32_t CondAndPariLivelloCons() const { return m_pariCons.livello; }
    int32_t CondAndDispariPunti() const { return m_dispari.punti; }
    int32_t CondAndDispariRecuperi() const { return m_dispari.recuperi; }
    int32_t CondAndDispariLivello() const { return m_dispari.livello; }
    int32_t CondAndDispariPuntiCons() const { return m_dispariCons.punti; }
    int32_t CondAndDispariRecuperiCons() const { return m_dispariCons.recuperi; }
    int32_t CondAndDispariLivelloCons() const { return m_dispariCons.livello; }
    // Each field of a trio is compared and marked by itself. Filling points, recoveries and level
    // with new values calls segnaCondizioneCambiata three times, so that routine has to tolerate
    // being repeated.
    void setCondAndPariPunti(int32_t v) { cambiaCondizione(m_pari.punti, v); }
    void setCondAndPariRecuperi(int32_t v) { cambiaCondizione(m_pari.recuperi, v); }
    void setCondAndPariLivello(int32_t v) { cambiaCondizione(m_pari.livello, v); }
    void setCondAndPariPuntiCons(int32_t v) { cambiaCondizione(m_pariCons.punti, v); }
    void setCondAndPariRecuperiCons(int32_t v) { cambiaCondizione(m_pariCons.recuperi, v); }
    void setCondAndPariLivelloCons(int32_t v) { cambiaCondizione(m_pariCons.livello, v); }
    void setCondAndDispariPunti(int32_t v) { cambiaCondizione(m_dispari.punti, v); }
    void setCondAndDispariRecuperi(int32_t v) { cambiaCondizione(m_dispari.recuperi, v); }
    void setCondAndDispariLivello(int32_t v) { cambiaCondizione(m_dispari.livello, v); }
    void setCondAndDispariPuntiCons(int32_t v) { cambiaCondizione(m_dispariCons.punti, v); }
    void setCondAndDispariRecuperiCons(int32_t v) { cambiaCondizione(m_dispariCons.recuperi, v); }
    void setCondAndDispariLivelloCons(int32_t v) { cambiaCondizione(m_dispariCons.livello, v); }

    // ---- kind 2: first and second half ----
    int32_t CondAndIMetaPunti() const { return m_iMeta.punti; }
    int32_t CondAndIMetaRecuperi() const { return m_iMeta.recuperi; }
    int32_t CondAndIMetaLivello() const { return m_iMeta.livello; }
    int32_t CondAndIIMetaPunti() const { return m_iiMeta.punti; }
    int32_t CondAndIIMetaRecuperi() const { return m_iiMeta.recuperi; }
    int32_t CondAndIIMetaLivello() const { return m_iiMeta.livello; }
    void setCondAndIMetaPunti(int32_t v) { cambiaCondizione(m_iMeta.punti, v); }
    void setCondAndIMetaRecuperi(int32_t v) { cambiaCondizione(m_iMeta.recuperi, v); }
    void setCondAndIMetaLivello(int32_t v) { cambiaCondizione(m_iMeta.livello, v); }
    void setCondAndIIMetaPunti(int32_t v) { cambiaCondizione(m_iiMeta.punti, v); }
    void setCondAndIIMetaRecuperi(int32_t v) { cambiaCondizione(m_iiMeta.recuperi, v); }
    void setCondAndIIMetaLivello(int32_t v) { cambiaCondizione(m_iiMeta.livello, v); }

    // ---- kinds 3 and 4: runs and breaks ----
    int32_t CondAndConsecutivitaPunti() const { return m_consecutivita.punti; }
    int32_t CondAndConsecutivitaRecuperi() const { return m_consecutivita.recuperi; }
    int32_t CondAndConsecutivitaLivello() const { return m_consecutivita.livello; }
    void setCondAndConsecutivitaPunti(int32_t v) { cambiaCondizione(m_consecutivita.punti, v); }
    void setCondAndConsecutivitaRecuperi(int32_t v) { cambiaCondizione(m_consecutivita.recuperi, v); }
    void setCondAndConsecutivitaLivello(int32_t v) { cambiaCondizione(m_consecutivita.livello, v); }
    // Kind 4 uses m_interruzioni. The breaks found among the distance settings of kind 12 have
    // similar names but are held in m_distInterruzioni, so the two pairs of accessors are not
    // interchangeable.
    int32_t CondAndInterruzioniPunti() const { return m_interruzioni.punti; }
    int32_t CondAndInterruzioniRecuperi() const { return m_interruzioni.recuperi; }
    int32_t CondAndInterruzioniLivello() const { return m_interruzioni.livello; }
    void setCondAndInterruzioniPunti(int32_t v) { cambiaCondizione(m_interruzioni.punti, v); }
    void setCondAndInterruzioniRecuperi(int32_t v) { cambiaCondizione(m_interruzioni.recuperi, v); }
    void setCondAndInterruzioniLivello(int32_t v) { cambiaCondizione(m_interruzioni.livello, v); }

    // ---- kind 5: parallels and symmetries ----
    int32_t CondAndParalleliPunti() const { return m_paralleli.punti; }
    int32_t CondAndParalleliRecuperi() const { return m_paralleli.recuperi; }
    int32_t CondAndParalleliLivello() const { return m_paralleli.livello; }
    int32_t CondAndSimmetriePunti() const { return m_simmetrie.punti; }
    int32_t CondAndSimmetrieRecuperi() const { return m_simmetrie.recuperi; }
    int32_t CondAndSimmetrieLivello() const { return m_simmetrie.livello; }
    // A third trio beside parallels and symmetries, with storage of its own. It is not derived
    // from the other two, so changing those leaves it as it was.
    int32_t CondAndParSimPunti() const { return m_parSim.punti; }
    int32_t CondAndParSimRecuperi() const { return m_parSim.recuperi; }
    int32_t CondAndParSimLivello() const { return m_parSim.livello; }
    void setCondAndParalleliPunti(int32_t v) { cambiaCondizione(m_paralleli.punti, v); }
    void setCondAndParalleliRecuperi(int32_t v) { cambiaCondizione(m_paralleli.recuperi, v); }
    void setCondAndParalleliLivello(int32_t v) { cambiaCondizione(m_paralleli.livello, v); }
    void setCondAndSimmetriePunti(int32_t v) { cambiaCondizione(m_simmetrie.punti, v); }
    void setCondAndSimmetrieRecuperi(int32_t v) { cambiaCondizione(m_simmetrie.recuperi, v); }
    void setCondAndSimmetrieLivello(int32_t v) { cambiaCondizione(m_simmetrie.livello, v); }
    void setCondAndParSimPunti(int32_t v) { cambiaCondizione(m_parSim.punti, v); }
    void setCondAndParSimRecuperi(int32_t v) { cambiaCondizione(m_parSim.recuperi, v); }
    void setCondAndParSimLivello(int32_t v) { cambiaCondizione(m_parSim.livello, v); }

    // ---- kind 6: remainders (divisore 2..10) ----
    int32_t CondAndRestiPunti(int divisore) const { return leggi(m_resti, divisore - 2, &Terna::punti); }
    // The divisor starts at 2, hence the shift: divisor 2 is slot 0 and divisor 10 is slot 8, the
    // last of nine. Divisor 1 becomes -1 and answers 0 through the bounds check.
    int32_t CondAndRestiRecuperi(int divisore) const
    {
        return leggi(m_resti, divisore - 2, &Terna::recuperi);
    }
    int32_t CondAndRestiLivello(int divisore) const { return leggi(m_resti, divisore - 2, &Terna::livello); }
    // Must use the same shift as the getters. Divisor 7 is written to slot 5 here and read from
    // slot 5 there; a different offset would silently move the setting to another divisor.
    void setCondAndRestiPunti(int divisore, int32_t v) { scrivi(m_resti, divisore - 2, &Terna::punti, v); }
    void setCondAndRestiRecuperi(int divisore, int32_t v)
    {
        scrivi(m_resti, divisore - 2, &Terna::recuperi, v);
    }
    void setCondAndRestiLivello(int divisore, int32_t v)
    {
        scrivi(m_resti, divisore - 2, &Terna::livello, v);
    }

    // ---- kind 7: sum of the numbers (riga 0..9) ----
    int32_t CondAndSommaNumeriPuntiMin(int riga) const { return leggi(m_sommaNumeri, riga, &Riga::puntiMin); }
    // Rows are numbered from 0 here, so the index is used unshifted and row 10 is already outside.
    // Minimum and maximum are separate fields that are neither compared nor swapped.
    int32_t CondAndSommaNumeriPuntiMax(int riga) const { return leggi(m_sommaNumeri, riga, &Riga::puntiMax); }
    int32_t CondAndSommaNumeriRecuperiMin(int riga) const
    {
        return leggi(m_sommaNumeri, riga, &Riga::recuperiMin);
    }
    int32_t CondAndSommaNumeriRecuperiMax(int riga) const
    {
        return leggi(m_sommaNumeri, riga, &Riga::recuperiMax);
    }
    int32_t CondAndSommaNumeriLivello(int riga) const { return leggi(m_sommaNumeri, riga, &Riga::livello); }
    void setCondAndSommaNumeriPuntiMin(int riga, int32_t v)
    {
        scrivi(m_sommaNumeri, riga, &Riga::puntiMin, v);
    }
    void setCondAndSommaNumeriPuntiMax(int riga, int32_t v)
    {
        scrivi(m_sommaNumeri, riga, &Riga::puntiMax, v);
    }
    void setCondAndSommaNumeriRecuperiMin(int riga, int32_t v)
    {
        scrivi(m_sommaNumeri, riga, &Riga::recuperiMin, v);
    }
    void setCondAndSommaNumeriRecuperiMax(int riga, int32_t v)
    {
        scrivi(m_sommaNumeri, riga, &Riga::recuperiMax, v);
    }
    void setCondAndSommaNumeriLivello(int riga, int32_t v) { scrivi(m_sommaNumeri, riga, &Riga::livello, v); }

    // ---- kind 8: sum of the picchetto weights (picchetto 1..20, riga 0..9) ----
    int32_t CondAndSommaPercentualiPuntiMin(int p, int r) const
    {
        // Both numbers are resolved first by rigaPercentuali, and leggiDa then reads the wanted
        // field. A null row becomes 0 there, so the accessors of this kind need no checks of their
        // own.
        return leggiDa(rigaPercentuali(p, r), &Riga::puntiMin);
    }
    int32_t CondAndSommaPercentualiPuntiMax(int p, int r) const
    {
        return leggiDa(rigaPercentuali(p, r), &Riga::puntiMax);
    }
    int32_t CondAndSommaPercentualiRecuperiMin(int p, int r) const
    {
        return leggiDa(rigaPercentuali(p, r), &Riga::recuperiMin);
    }
    int32_t CondAndSommaPercentualiRecuperiMax(int p, int r) const
    {
        return leggiDa(rigaPercentuali(p, r), &Riga::recuperiMax);
    }
    int32_t CondAndSommaPercentualiLivello(int p, int r) const
    {
        return leggiDa(rigaPercentuali(p, r), &Riga::livello);
    }
    void setCondAndSommaPercentualiPuntiMin(int p, int r, int32_t v)
    {
        // As this method is not const, the overload that returns a writable row is chosen and the
        // change lands in the document itself. With a null row scriviIn neither stores nor marks
        // anything.
        scriviIn(rigaPercentuali(p, r), &Riga::puntiMin, v);
    }
    void setCondAndSommaPercentualiPuntiMax(int p, int r, int32_t v)
    {
        scriviIn(rigaPercentuali(p, r), &Riga::puntiMax, v);
    }
    void setCondAndSommaPercentualiRecuperiMin(int p, int r, int32_t v)
    {
        scriviIn(rigaPercentuali(p, r), &Riga::recuperiMin, v);
    }
    void setCondAndSommaPercentualiRecuperiMax(int p, int r, int32_t v)
    {
        scriviIn(rigaPercentuali(p, r), &Riga::recuperiMax, v);
    }
    void setCondAndSommaPercentualiLivello(int p, int r, int32_t v)
    {
        scriviIn(rigaPercentuali(p, r), &Riga::livello, v);
    }

    // ---- kind 9: number at a position (posizione 1..15) ----
    int32_t CondAndPresenzeSuPuntiMin(int pos) const { return leggi(m_presenzeSu, pos - 1, &Riga::puntiMin); }
    // Positions are counted from 1 and slots from 0: position 15 is slot 14. Position 16 would be
    // slot 15, which the bounds check refuses.
    int32_t CondAndPresenzeSuPuntiMax(int pos) const { return leggi(m_presenzeSu, pos - 1, &Riga::puntiMax); }
    int32_t CondAndPresenzeSuRecuperiMin(int pos) const
    {
        return leggi(m_presenzeSu, pos - 1, &Riga::recuperiMin);
    }
    int32_t CondAndPresenzeSuRecuperiMax(int pos) const
    {
        return leggi(m_presenzeSu, pos - 1, &Riga::recuperiMax);
    }
    int32_t CondAndPresenzeSuLivello(int pos) const { return leggi(m_presenzeSu, pos - 1, &Riga::livello); }
    void setCondAndPresenzeSuPuntiMin(int pos, int32_t v)
    {
        scrivi(m_presenzeSu, pos - 1, &Riga::puntiMin, v);
    }
    void setCondAndPresenzeSuPuntiMax(int pos, int32_t v)
    {
        scrivi(m_presenzeSu, pos - 1, &Riga::puntiMax, v);
    }
    void setCondAndPresenzeSuRecuperiMin(int pos, int32_t v)
    {
        scrivi(m_presenzeSu, pos - 1, &Riga::recuperiMin, v);
    }
    void setCondAndPresenzeSuRecuperiMax(int pos, int32_t v)
    {
        scrivi(m_presenzeSu, pos - 1, &Riga::recuperiMax, v);
    }
    void setCondAndPresenzeSuLivello(int pos, int32_t v) { scrivi(m_presenzeSu, pos - 1, &Riga::livello, v); }

    // ---- kind 10: parity at a position (posizione 1..15) ----
    int32_t CondAndPosizionePD(int pos) const { return leggi(m_posizionePD, pos - 1, &Terna::punti); }
    // The parity setting itself sits in the punti field of the Terna, although the accessor's name
    // does not mention points. Recovery and level use the fields of the same name.
    int32_t CondAndPosizionePDRecupero(int pos) const
    {
        return leggi(m_posizionePD, pos - 1, &Terna::recuperi);
    }
    int32_t CondAndPosizionePDLivello(int pos) const
    {
        return leggi(m_posizionePD, pos - 1, &Terna::livello);
    }
    void setCondAndPosizionePD(int pos, int32_t v) { scrivi(m_posizionePD, pos - 1, &Terna::punti, v); }
    void setCondAndPosizionePDRecupero(int pos, int32_t v)
    {
        scrivi(m_posizionePD, pos - 1, &Terna::recuperi, v);
    }
    void setCondAndPosizionePDLivello(int pos, int32_t v)
    {
        scrivi(m_posizionePD, pos - 1, &Terna::livello, v);
    }

    // ---- kind 11: runs of a length (lunghezza 1..15) ----
    int32_t CondAndSequelePunti(int lunghezza) const
    {
        // The run length doubles as the index: length 1 is slot 0 and length 15 is slot 14. A
        // length of 0 gives -1 and reads as 0, just like a length with nothing set.
        return leggi(m_sequele, lunghezza - 1, &Terna::punti);
    }
    int32_t CondAndSequeleRecuperi(int lunghezza) const
    {
        return leggi(m_sequele, lunghezza - 1, &Terna::recuperi);
    }
    int32_t CondAndSequeleLivello(int lunghezza) const
    {
        return leggi(m_sequele, lunghezza - 1, &Terna::livello);
    }
    void setCondAndSequelePunti(int lunghezza, int32_t v)
    {
        scrivi(m_sequele, lunghezza - 1, &Terna::punti, v);
    }
    void setCondAndSequeleRecuperi(int lunghezza, int32_t v)
    {
        scrivi(m_sequele, lunghezza - 1, &Terna::recuperi, v);
    }
    void setCondAndSequeleLivello(int lunghezza, int32_t v)
    {
        scrivi(m_sequele, lunghezza - 1, &Terna::livello, v);
    }

    // ---- kind 12: distances ----
    // Classic measures, riga 1..5.
    int32_t CondAndDistanzeClassichePuntiMin(int r) const
    {
        // Rows are numbered from 1 here, unlike those of kinds 7, 8 and 13. Row 5 is valid and
        // lands in slot 4, while row 0 reads 0; a loop from 0 to 4 would miss the last row.
        return leggi(m_distClassiche, r - 1, &Riga::puntiMin);
    }
    int32_t CondAndDistanzeClassichePuntiMax(int r) const
    {
        return leggi(m_distClassiche, r - 1, &Riga::puntiMax);
    }
    int32_t CondAndDistanzeClassicheRecuperiMin(int r) const
    {
        return leggi(m_distClassiche, r - 1, &Riga::recuperiMin);
    }
    int32_t CondAndDistanzeClassicheRecuperiMax(int r) const
    {
        return leggi(m_distClassiche, r - 1, &Riga::recuperiMax);
    }
    int32_t CondAndDistanzeClassicheLivello(int r) const
    {
        return leggi(m_distClassiche, r - 1, &Riga::livello);
    }
    void setCondAndDistanzeClassichePuntiMin(int r, int32_t v)
    {
        scrivi(m_distClassiche, r - 1, &Riga::puntiMin, v);
    }
    void setCondAndDistanzeClassichePuntiMax(int r, int32_t v)
    {
        scrivi(m_distClassiche, r - 1, &Riga::puntiMax, v);
    }
    void setCondAndDistanzeClassicheRecuperiMin(int r, int32_t v)
    {
        scrivi(m_distClassiche, r - 1, &Riga::recuperiMin, v);
    }
    void setCondAndDistanzeClassicheRecuperiMax(int r, int32_t v)
    {
        scrivi(m_distClassiche, r - 1, &Riga::recuperiMax, v);
    }
    void setCondAndDistanzeClassicheLivello(int r, int32_t v)
    {
        scrivi(m_distClassiche, r - 1, &Riga::livello, v);
    }
    // Gap between positions k and k + 1, posizione 1..14.
    int32_t CondAndDistanzeTraPuntiMin(int pos) const { return leggi(m_distTra, pos - 1, &Riga::puntiMin); }
    // Fifteen positions have only fourteen gaps between them. Position 14 is the gap from 14 to 15
    // and uses slot 13; position 15 has no gap after it and reads 0.
    int32_t CondAndDistanzeTraPuntiMax(int pos) const { return leggi(m_distTra, pos - 1, &Riga::puntiMax); }
    int32_t CondAndDistanzeTraRecuperiMin(int pos) const
    {
        return leggi(m_distTra, pos - 1, &Riga::recuperiMin);
    }
    int32_t CondAndDistanzeTraRecuperiMax(int pos) const
    {
        return leggi(m_distTra, pos - 1, &Riga::recuperiMax);
    }
    int32_t CondAndDistanzeTraLivello(int pos) const { return leggi(m_distTra, pos - 1, &Riga::livello); }
    void setCondAndDistanzeTraPuntiMin(int pos, int32_t v) { scrivi(m_distTra, pos - 1, &Riga::puntiMin, v); }
    void setCondAndDistanzeTraPuntiMax(int pos, int32_t v) { scrivi(m_distTra, pos - 1, &Riga::puntiMax, v); }
    void setCondAndDistanzeTraRecuperiMin(int pos, int32_t v)
    {
        scrivi(m_distTra, pos - 1, &Riga::recuperiMin, v);
    }
    void setCondAndDistanzeTraRecuperiMax(int pos, int32_t v)
    {
        scrivi(m_distTra, pos - 1, &Riga::recuperiMax, v);
    }
    void setCondAndDistanzeTraLivello(int pos, int32_t v) { scrivi(m_distTra, pos - 1, &Riga::livello, v); }
    // Exact-distance rows, riga 1..20.
    int32_t CondAndDistanzeEsatteDa(int r) const { return leggi(m_distEsatte, r - 1, &RigaEsatta::da); }
    int32_t CondAndDistanzeEsatteA(int r) const { return leggi(m_distEsatte, r - 1, &RigaEsatta::a); }
    // Row 20 is slot 19. Row 21 answers 0, and so does a row that was never filled, so a 0 from
    // here does not tell a caller whether the row exists.
    int32_t CondAndDistanzeEsattePunti(int r) const { return leggi(m_distEsatte, r - 1, &RigaEsatta::punti); }
    int32_t CondAndDistanzeEsatteRecuperi(int r) const
    {
        return leggi(m_distEsatte, r - 1, &RigaEsatta::recuperi);
    }
    int32_t CondAndDistanzeEsatteLivello(int r) const
    {
        return leggi(m_distEsatte, r - 1, &RigaEsatta::livello);
    }
    void setCondAndDistanzeEsatteDa(int r, int32_t v) { scrivi(m_distEsatte, r - 1, &RigaEsatta::da, v); }
    void setCondAndDistanzeEsatteA(int r, int32_t v) { scrivi(m_distEsatte, r - 1, &RigaEsatta::a, v); }
    void setCondAndDistanzeEsattePunti(int r, int32_t v)
    {
        scrivi(m_distEsatte, r - 1, &RigaEsatta::punti, v);
    }
    void setCondAndDistanzeEsatteRecuperi(int r, int32_t v)
    {
        scrivi(m_distEsatte, r - 1, &RigaEsatta::recuperi, v);
    }
    void setCondAndDistanzeEsatteLivello(int r, int32_t v)
    {
        scrivi(m_distEsatte, r - 1, &RigaEsatta::livello, v);
    }
    // One trio for the whole condition, without a row number. It is independent of the classic,
    // gap and exact-distance tables above, so clearing those does not clear it.
    int32_t CondAndDistanzeInterruzioniPunti() const { return m_distInterruzioni.punti; }
    int32_t CondAndDistanzeInterruzioniRecuperi() const { return m_distInterruzioni.recuperi; }
    int32_t CondAndDistanzeInterruzioniLivello() const { return m_distInterruzioni.livello; }
    void setCondAndDistanzeInterruzioniPunti(int32_t v) { cambiaCondizione(m_distInterruzioni.punti, v); }
    void setCondAndDistanzeInterruzioniRecuperi(int32_t v)
    {
        cambiaCondizione(m_distInterruzioni.recuperi, v);
    }
    void setCondAndDistanzeInterruzioniLivello(int32_t v) { cambiaCondizione(m_distInterruzioni.livello, v); }

    // ---- kind 13: barycentre (riga 0..4) ----
    int32_t CondAndBaricentroPuntiMin(int riga) const { return leggi(m_baricentro, riga, &Riga::puntiMin); }
    int32_t CondAndBaricentroPuntiMax(int riga) const { return leggi(m_baricentro, riga, &Riga::puntiMax); }
    int32_t CondAndBaricentroRecuperiMin(int riga) const
    {
        return leggi(m_baricentro, riga, &Riga::recuperiMin);
    }
    int32_t CondAndBaricentroRecuperiMax(int riga) const
    {
        return leggi(m_baricentro, riga, &Riga::recuperiMax);
    }
    int32_t CondAndBaricentroLivello(int riga) const { return leggi(m_baricentro, riga, &Riga::livello); }
    // Held in an array beside m_baricentro and matched by the same row number, because Riga has no
    // field for it. Code that moves or clears a row must treat both arrays alike.
    int32_t CondAndBaricentroCampo(int riga) const { return leggi(m_baricentroCampo, riga); }
    void setCondAndBaricentroPuntiMin(int riga, int32_t v) { scrivi(m_baricentro, riga, &Riga::puntiMin, v); }
    void setCondAndBaricentroPuntiMax(int riga, int32_t v) { scrivi(m_baricentro, riga, &Riga::puntiMax, v); }
    void setCondAndBaricentroRecuperiMin(int riga, int32_t v)
    {
        scrivi(m_baricentro, riga, &Riga::recuperiMin, v);
    }
    void setCondAndBaricentroRecuperiMax(int riga, int32_t v)
    {
        scrivi(m_baricentro, riga, &Riga::recuperiMax, v);
    }
    void setCondAndBaricentroLivello(int riga, int32_t v) { scrivi(m_baricentro, riga, &Riga::livello, v); }
    void setCondAndBaricentroCampo(int riga, int32_t v) { scrivi(m_baricentroCampo, riga, v); }

    // ---- kind 14: AND filter board (colonna 1..10000, parola 1..2) ----
    int CondAndFiltro(int colonna, int parola) const;
    // The two words alone decide whether a column is empty, so this call can change the number of
    // columns in use. With columns 1 to 8 filled, clearing both words of column 3 drops
    // CondAndFiltroNumeroColonne from 8 to 2, although columns 4 to 8 keep their contents.
    void setCondAndFiltro(int colonna, int parola, int v);
    // The six number getters of a column share one path: colonnaAnd finds the column, leggiDa
    // reads the field that the member pointer names, and a null column gives 0.
    int32_t CondAndFiltroPunti(int colonna) const { return leggiFiltroAnd(colonna, &ColonnaFiltro::punti); }
    int32_t CondAndFiltroRecuperi(int colonna) const
    {
        return leggiFiltroAnd(colonna, &ColonnaFiltro::recuperi);
    }
    int32_t CondAndFiltroLivello(int colonna) const
    {
        return leggiFiltroAnd(colonna, &ColonnaFiltro::livello);
    }
    int32_t CondAndFiltroPuntiCons(int colonna) const
    {
        return leggiFiltroAnd(colonna, &ColonnaFiltro::puntiCons);
    }
    int32_t CondAndFiltroRecuperiCons(int colonna) const
    {
        return leggiFiltroAnd(colonna, &ColonnaFiltro::recuperiCons);
    }
    int32_t CondAndFiltroLivelloCons(int colonna) const
    {
        return leggiFiltroAnd(colonna, &ColonnaFiltro::livelloCons);
    }
    // Points can be stored in a column whose words are both 0. The change is marked as usual, but
    // the column still counts as empty because vuota() looks at the words only.
    void setCondAndFiltroPunti(int colonna, int32_t v) { scriviFiltroAnd(colonna, &ColonnaFiltro::punti, v); }
    void setCondAndFiltroRecuperi(int colonna, int32_t v)
    {
        scriviFiltroAnd(colonna, &ColonnaFiltro::recuperi, v);
    }
    void setCondAndFiltroLivello(int colonna, int32_t v)
    {
        scriviFiltroAnd(colonna, &ColonnaFiltro::livello, v);
    }
    void setCondAndFiltroPuntiCons(int colonna, int32_t v)
    {
        scriviFiltroAnd(colonna, &ColonnaFiltro::puntiCons, v);
    }
    void setCondAndFiltroRecuperiCons(int colonna, int32_t v)
    {
        scriviFiltroAnd(colonna, &ColonnaFiltro::recuperiCons, v);
    }
    void setCondAndFiltroLivelloCons(int colonna, int32_t v)
    {
        scriviFiltroAnd(colonna, &ColonnaFiltro::livelloCons, v);
    }
    // The leading non-empty columns: the index of the first empty column minus 1.
    int32_t CondAndFiltroNumeroColonne() const;
    int32_t CondAndFiltroMaxPunti() const;
    int32_t CondAndFiltroMinPunti() const;
    int32_t CondAndFiltroFlagConsecutivita() const;

    // ---- kind 15: Superlink ----
    int32_t CondAndSuperlinkMin() const { return m_superlinkMin; }
    int32_t CondAndSuperlinkMax() const { return m_superlinkMax; }
    // Stored without regard to the maximum. When both limits move, the first of the two calls can
    // leave the minimum above the maximum for a moment, so evaluate the pair after both.
    void setCondAndSuperlinkMin(int32_t v) { cambiaCondizione(m_superlinkMin, v); }
    void setCondAndSuperlinkMax(int32_t v) { cambiaCondizione(m_superlinkMax, v); }

    // ---- kind 16: vortex, direct (D) and inverse (I) walk ----
    int32_t CondAndVorticeDSegni() const { return m_vorticeD.segni; }
    int32_t CondAndVorticeDCampoMin() const { return m_vorticeD.campoMin; }
    int32_t CondAndVorticeDCampoMax() const { return m_vorticeD.campoMax; }
    // Each walk has two trios. The accessors without Bracci in their name read posizione, the
    // others read bracci, and neither trio follows the other.
    int32_t CondAndVorticeDPunti() const { return m_vorticeD.posizione.punti; }
    int32_t CondAndVorticeDRecuperi() const { return m_vorticeD.posizione.recuperi; }
    int32_t CondAndVorticeDLivello() const { return m_vorticeD.posizione.livello; }
    int32_t CondAndVorticeDBracciPunti() const { return m_vorticeD.bracci.punti; }
    int32_t CondAndVorticeDBracciRecuperi() const { return m_vorticeD.bracci.recuperi; }
    int32_t CondAndVorticeDBracciLivello() const { return m_vorticeD.bracci.livello; }
    void setCondAndVorticeDSegni(int32_t v) { cambiaCondizione(m_vorticeD.segni, v); }
    void setCondAndVorticeDCampoMin(int32_t v) { cambiaCondizione(m_vorticeD.campoMin, v); }
    void setCondAndVorticeDCampoMax(int32_t v) { cambiaCondizione(m_vorticeD.campoMax, v); }
    void setCondAndVorticeDPunti(int32_t v) { cambiaCondizione(m_vorticeD.posizione.punti, v); }
    void setCondAndVorticeDRecuperi(int32_t v) { cambiaCondizione(m_vorticeD.posizione.recuperi, v); }
    void setCondAndVorticeDLivello(int32_t v) { cambiaCondizione(m_vorticeD.posizione.livello, v); }
    void setCondAndVorticeDBracciPunti(int32_t v) { cambiaCondizione(m_vorticeD.bracci.punti, v); }
    void setCondAndVorticeDBracciRecuperi(int32_t v) { cambiaCondizione(m_vorticeD.bracci.recuperi, v); }
    void setCondAndVorticeDBracciLivello(int32_t v) { cambiaCondizione(m_vorticeD.bracci.livello, v); }
    // The inverse walk is a second Vortice laid out like the direct one. A field added to the
    // struct exists in both at once, but each walk needs its own accessors.
    int32_t CondAndVorticeISegni() const { return m_vorticeI.segni; }
    int32_t CondAndVorticeICampoMin() const { return m_vorticeI.campoMin; }
    int32_t CondAndVorticeICampoMax() const { return m_vorticeI.campoMax; }
    int32_t CondAndVorticeIPunti() const { return m_vorticeI.posizione.punti; }
    int32_t CondAndVorticeIRecuperi() const { return m_vorticeI.posizione.recuperi; }
    int32_t CondAndVorticeILivello() const { return m_vorticeI.posizione.livello; }
    int32_t CondAndVorticeIBracciPunti() const { return m_vorticeI.bracci.punti; }
    int32_t CondAndVorticeIBracciRecuperi() const { return m_vorticeI.bracci.recuperi; }
    int32_t CondAndVorticeIBracciLivello() const { return m_vorticeI.bracci.livello; }
    void setCondAndVorticeISegni(int32_t v) { cambiaCondizione(m_vorticeI.segni, v); }
    void setCondAndVorticeICampoMin(int32_t v) { cambiaCondizione(m_vorticeI.campoMin, v); }
    void setCondAndVorticeICampoMax(int32_t v) { cambiaCondizione(m_vorticeI.campoMax, v); }
    void setCondAndVorticeIPunti(int32_t v) { cambiaCondizione(m_vorticeI.posizione.punti, v); }
    void setCondAndVorticeIRecuperi(int32_t v) { cambiaCondizione(m_vorticeI.posizione.recuperi, v); }
    void setCondAndVorticeILivello(int32_t v) { cambiaCondizione(m_vorticeI.posizione.livello, v); }
    void setCondAndVorticeIBracciPunti(int32_t v) { cambiaCondizione(m_vorticeI.bracci.punti, v); }
    void setCondAndVorticeIBracciRecuperi(int32_t v) { cambiaCondizione(m_vorticeI.bracci.recuperi, v); }
    void setCondAndVorticeIBracciLivello(int32_t v) { cambiaCondizione(m_vorticeI.bracci.livello, v); }

    // ---- kind 17: digit sum ----
    int32_t CondAndSommaCifraPunti() const { return m_sommaCifra.punti; }
    int32_t CondAndSommaCifraRecuperi() const { return m_sommaCifra.recuperi; }
    int32_t CondAndSommaCifraLivello() const { return m_sommaCifra.livello; }
    void setCondAndSommaCifraPunti(int32_t v) { cambiaCondizione(m_sommaCifra.punti, v); }
    void setCondAndSommaCifraRecuperi(int32_t v) { cambiaCondizione(m_sommaCifra.recuperi, v); }
    void setCondAndSommaCifraLivello(int32_t v) { cambiaCondizione(m_sommaCifra.livello, v); }

    // ---- kind 18: archive filter ----
    int32_t CondAndFiltroArchivioPunti() const { return m_filtroArchivio.punti; }
    int32_t CondAndFiltroArchivioRecuperi() const { return m_filtroArchivio.recuperi; }
    int32_t CondAndFiltroArchivioLivello() const { return m_filtroArchivio.livello; }
    void setCondAndFiltroArchivioPunti(int32_t v) { cambiaCondizione(m_filtroArchivio.punti, v); }
    void setCondAndFiltroArchivioRecuperi(int32_t v) { cambiaCondizione(m_filtroArchivio.recuperi, v); }
    void setCondAndFiltroArchivioLivello(int32_t v) { cambiaCondizione(m_filtroArchivio.livello, v); }

    // ---- AND recovery levels (livello 0..25) and level schemes (numero 1..20; 0 = total) ----
    int32_t CondAndRecuperiMin(int livello) const { return leggi(m_recuperiMin, livello); }
    // The level is the index itself, with no shift: level 0 has a slot of its own and level 25 is
    // the last of 26. Level 26 reads 0 and cannot be written.
    int32_t CondAndRecuperiMax(int livello) const { return leggi(m_recuperiMax, livello); }
    void setCondAndRecuperiMin(int livello, int32_t v) { scrivi(m_recuperiMin, livello, v); }
    void setCondAndRecuperiMax(int livello, int32_t v) { scrivi(m_recuperiMax, livello, v); }
    bool CondAndSchemaLink(int numero, int livello) const;
    void setCondAndSchemaLink(int numero, int livello, bool v);
    // Used unshifted as well, because slot 0 is the total: schemes 1 to 20 fill the other slots of
    // the 21. Subtracting 1 here would make scheme 1 read the limits of the total.
    int32_t CondAndLinkRecMin(int numero) const { return leggi(m_linkRecMin, numero); }
    int32_t CondAndLinkRecMax(int numero) const { return leggi(m_linkRecMax, numero); }
    void setCondAndLinkRecMin(int numero, int32_t v) { scrivi(m_linkRecMin, numero, v); }
    void setCondAndLinkRecMax(int numero, int32_t v) { scrivi(m_linkRecMax, numero, v); }
    bool CondAndRecuperiFlag() const;
    bool CondAndRecuperiLinkFlag() const;

    // ---- LINK boards (link 1..15, colonna 1..1000, parola 1..2, livello 0..25) ----
    int CondLinkFiltro(int link, int colonna, int parola) const;
    void setCondLinkFiltro(int link, int colonna, int parola, int v);
    int32_t CondLinkFiltroPunti(int link, int colonna) const;
    int32_t CondLinkFiltroRecuperi(int link, int colonna) const;
    int32_t CondLinkFiltroLivello(int link, int colonna) const;
    int32_t CondLinkFiltroPuntiCons(int link, int colonna) const;
    int32_t CondLinkFiltroRecuperiCons(int link, int colonna) const;
    int32_t CondLinkFiltroLivelloCons(int link, int colonna) const;
    void setCondLinkFiltroPunti(int link, int colonna, int32_t v);
    void setCondLinkFiltroRecuperi(int link, int colonna, int32_t v);
    void setCondLinkFiltroLivello(int link, int colonna, int32_t v);
    void setCondLinkFiltroPuntiCons(int link, int colonna, int32_t v);
    void setCondLinkFiltroRecuperiCons(int link, int colonna, int32_t v);
    void setCondLinkFiltroLivelloCons(int link, int colonna, int32_t v);
    int32_t CondLinkRecuperiMin(int link, int livello) const;
    int32_t CondLinkRecuperiMax(int link, int livello) const;
    void setCondLinkRecuperiMin(int link, int livello, int32_t v);
    void setCondLinkRecuperiMax(int link, int livello, int32_t v);
    int32_t CondLinkMin(int link) const;
    int32_t CondLinkMax(int link) const;
    void setCondLinkMin(int link, int32_t v);
    void setCondLinkMax(int link, int32_t v);
    int32_t CondLinkCrosslink() const { return m_crosslink; }
    // One value for the whole document, unlike the minimum, maximum and recovery limits, which
    // each board holds for itself.
    void setCondLinkCrosslink(int32_t v) { cambiaCondizione(m_crosslink, v); }
    int32_t CondLinkFiltroNumeroColonne(int link) const;
    int32_t CondizioniNumeroRecuperiLink(int link, int livello, bool totale) const;
    int32_t CondLinkFiltroFlagConsecutivita(int link) const;
    bool CondLinkRecuperiFlag(int link) const;

private:
    // The private types stand after the accessors that use them. That works because member
    // function bodies are compiled as if the class were complete; a public signature that named
    // Terna above this point would not compile.
    struct Terna
    {
        int32_t punti = 0, recuperi = 0, livello = 0;
    };
    // Limits are kept as given and in pairs, with one level for the row. All five start at 0,
    // which is also what an index outside a table reads as.
    struct Riga
    {
        int32_t puntiMin = 0, puntiMax = 0, recuperiMin = 0, recuperiMax = 0, livello = 0;
    };
    struct RigaEsatta
    {
        int32_t da = 0, a = 0, punti = 0, recuperi = 0, livello = 0;
    };
    // Not all zeros when fresh: 3 signs and a field from 1 to 10. Restoring the default therefore
    // means assigning a new Vortice, and a test against zero does not tell whether someone changed
    // it.
    struct Vortice
    {
        int32_t segni = 3, campoMin = 1, campoMax = 10;
        Terna posizione, bracci;
    };
    // One filter column, used by both the AND board and the LINK boards, so a field added here
    // grows 10000 + 15 * 1000 = 25000 columns in every document.
    struct ColonnaFiltro
    {
        std::array<int16_t, 2> parole{};
        int32_t punti = 0, recuperi = 0, livello = 0, puntiCons = 0, recuperiCons = 0, livelloCons = 0;
        // Points, recoveries and levels are ignored: words 0 and 0 with 5 points are an empty
        // column, while words 0 and 1 with no points are not.
        bool vuota() const { return parole[0] == 0 && parole[1] == 0; }
    };
    // Everything that belongs to one board. Its columns are on the heap, so the array of boards
    // inside the document stays small however many columns each of them has.
    struct QuadroLink
    {
        // Created with all its columns at once, each value-initialised and therefore empty. The
        // equals sign is needed because a default member initialiser cannot use parentheses
        // directly to pass a size.
        std::vector<ColonnaFiltro> colonne = std::vector<ColonnaFiltro>(MassimoColonneFiltroLink);
        // Each board has its own limits per level, 26 of each, apart from the AND limits for the
        // same level numbers. Changing level 3 on one board leaves level 3 elsewhere alone.
        std::array<int32_t, LivelloMassimo + 1> recuperiMin{}, recuperiMax{};
        int32_t minimo = 0, massimo = 0;
    };

    // ---- the dirty rule by family ----
    void segnaCondizioneCambiata();
    void segnaSviluppoCambiato();
    // The new value is stored before the marking runs, so code called from there already sees it.
    // The early return matters: a form that writes back unchanged values would otherwise mark a
    // finished system as changed. Field and value must have the same type, hence the casts in the
    // 16-bit variant.
    template <class T>
    void cambiaCondizione(T &campo, T v)
    {
        if (campo == v)
            return;
        campo = v;
        segnaCondizioneCambiata();
    }
    // The counterpart for development settings. It differs from cambiaCondizione only in the
    // marking routine, so choosing the helper for a new field decides which flags its changes
    // affect.
    template <class T>
    void cambiaSviluppo(T &campo, T v)
    {
        if (campo == v)
            return;
        campo = v;
        segnaSviluppoCambiato();
    }
    // Only m_salvato is cleared, never a development flag, which is why names and results can use
    // it without making counts read 0. The value is taken by reference because strings pass
    // through here too. For a double that is not a number the comparison is always unequal, so the
    // document is marked each time.
    template <class T>
    void cambiaContabile(T &campo, const T &v)
    {
        if (campo == v)
            return;
        campo = v;
        m_salvato = false;
    }
    // Both ends are included: -32768 and 32767 pass, 32768 does not. Testing the int before the
    // cast is essential, since 40000 cast to 16 bits would usually arrive as -25536 and look like
    // a proper value.
    static bool entra16(int v) { return v >= -32768 && v <= 32767; }
    void cambiaCondizione16(int16_t &campo, int v)
    {
        // The cast gives the value the same type as the field, without which the template could
        // not settle on a single T. It loses nothing, as the range was tested just before.
        if (entra16(v))
            cambiaCondizione(campo, int16_t(v));
    }
    // Same order for development settings: range first, then comparison, then marking. A refused
    // value therefore leaves both the field and the flags untouched.
    void cambiaSviluppo16(int16_t &campo, int v)
    {
        if (entra16(v))
            cambiaSviluppo(campo, int16_t(v));
    }
    // Hides a count without erasing it. With 1200 stored, the getter answers 0 while the flag is
    // set and 1200 again once it is cleared. A caller cannot tell a hidden count from a real 0
    // without asking ModificatoSviluppo.
    double prospetto(double v) const { return m_modificatoSviluppo ? 0.0 : v; }

    // ---- indexed storage: out-of-range indices read 0 and write nothing ----
    template <class R, size_t N>
    static int32_t leggi(const std::array<R, N> &t, int i, int32_t R::*campo)
    {
        // The sign is tested before the cast to size_t, which then allows a comparison with N
        // without mixing signed and unsigned. The index is the slot, so any shift from a number
        // counted from 1 must already be done by the accessor.
        return i >= 0 && size_t(i) < N ? t[size_t(i)].*campo : 0;
    }
    // Uses the same bounds test as leggi, so an index that reads 0 is also one that cannot be
    // written. Within bounds the change goes through cambiaCondizione, which means tables written
    // this way always mark as conditions.
    template <class R, size_t N>
    void scrivi(std::array<R, N> &t, int i, int32_t R::*campo, int32_t v)
    {
        if (i >= 0 && size_t(i) < N)
            cambiaCondizione(t[size_t(i)].*campo, v);
    }
    // Variant for tables of bare numbers, such as the recovery limits. It has no member pointer,
    // and the number of arguments is what separates it from the version for rows.
    template <size_t N>
    static int32_t leggi(const std::array<int32_t, N> &t, int i)
    {
        return i >= 0 && size_t(i) < N ? t[size_t(i)] : 0;
    }
    template <size_t N>
    void scrivi(std::array<int32_t, N> &t, int i, int32_t v)
    {
        if (i >= 0 && size_t(i) < N)
            cambiaCondizione(t[size_t(i)], v);
    }
    // Serves the lookups that return a pointer, where the bounds were handled earlier and null
    // stands for no such element. Reading never creates an element.
    template <class R>
    static int32_t leggiDa(const R *r, int32_t R::*campo)
    {
        return r ? r->*campo : 0;
    }
    // A null target is passed over without marking the document, the same outcome as an index
    // outside a table has in scrivi.
    template <class R>
    void scriviIn(R *r, int32_t R::*campo, int32_t v)
    {
        if (r)
            cambiaCondizione(r->*campo, v);
    }
    const Riga *rigaPercentuali(int picchetto, int riga) const;
    // The writable twin of the lookup above. Getters get the const one and setters this one, so
    // both must agree on numbering and on when they return null; otherwise a value would be
    // written to one row and read from another.
    Riga *rigaPercentuali(int picchetto, int riga);
    const ColonnaFiltro *colonnaAnd(int colonna) const;
    ColonnaFiltro *colonnaAnd(int colonna);
    // Const, so colonnaAnd resolves to the read-only overload here and to the writable one in
    // scriviFiltroAnd. The member pointer lets one function serve all six numbers of a column.
    int32_t leggiFiltroAnd(int colonna, int32_t ColonnaFiltro::*campo) const
    {
        return leggiDa(colonnaAnd(colonna), campo);
    }
    void scriviFiltroAnd(int colonna, int32_t ColonnaFiltro::*campo, int32_t v)
    {
        scriviIn(colonnaAnd(colonna), campo, v);
    }
    const QuadroLink *quadro(int link) const;
    // The pointer refers to a board inside this document, so it is valid no longer than the
    // document and must not be deleted by the caller.
    QuadroLink *quadro(int link);
    const ColonnaFiltro *colonnaLink(int link, int colonna) const;
    ColonnaFiltro *colonnaLink(int link, int colonna);
    // Takes only the columns and is static, so it can depend on nothing else in the document.
    // Since the AND board and the LINK boards use the same vector type, either can be passed.
    static int32_t numeroColonne(const std::vector<ColonnaFiltro> &quadro);
    static bool consecutivitaImpostata(const std::vector<ColonnaFiltro> &quadro);
    int32_t sommaPuntiFiltro(bool massimo) const;

    void azzeraCondizioni();
    bool tipoAndImpostato(int tipo) const;
    // The tally is handed in by the caller with one slot for each level from 0 to 25, and the
    // method is const, so its result can only come back through that array.
    void contaRecuperiTipo(int tipo, std::array<int32_t, LivelloMassimo + 1> &conteggio) const;
    bool LeggiCodaFiltroDaDisco();

    // identity and bookkeeping
    QString m_nomeSistema, m_percorsoSistema, m_commento, m_nomeFileColonne;
    // A fixed 20 entries: the array cannot grow, so a further entry can be kept only by giving up
    // or overwriting an older one.
    std::array<QString, 20> m_cronologia;
    // A new document starts as saved and never saved at once. The two do not contradict each
    // other: there is no change to lose yet, but no file exists either.
    bool m_salvato = true, m_maiSalvato = true, m_colonneInMemoria = false;
    // Both start as changed, so the Prospetto getters answer 0 until a development has been
    // recorded and the flag cleared.
    bool m_modificatoPrevisioni = true, m_modificatoSviluppo = true;

    // forecast and play
    std::array<int16_t, 20> m_pronostico{};
    // m_giocata starts at 10, equal to m_cfgGaranziaSu, so with these starting values Ortogonale
    // answers false.
    int16_t m_numerone = 0, m_giocata = 10;
    QString m_filtroDaDisco;
    // The amount and the shares start at 1, not 0. Code that resets or loads these fields should
    // not take an all-zero state for the default.
    int32_t m_giocataImporto = 1, m_giocataVolte = 0, m_quote = 1;

    // development settings
    int32_t m_cfgTipoSviluppo = 0, m_cfgTentativoPrimato = 1;
    // The 16-bit fields are returned as int and set from int, so callers meet the narrower type
    // only when a value is refused.
    int16_t m_cfgScartoTraColonne = 3, m_cfgVinciteGarantite = 1, m_cfgModalitaRiduzione = 1;
    int16_t m_cfgVelocitaRiduzione = 5, m_cfgPercentualeGarantita = 100, m_cfgGaranzia = 9,
            m_cfgGaranziaSu = 10;
    bool m_cfgOttimizzazione = true, m_cfgRicercaPrimato = true, m_cfgSuperRidotto = true;
    bool m_cfgCalcoloVinciteGarantite = false;

    // generator
    int32_t m_generatoreColonne = 0;
    // The picchetto number starts at 1 because picchetti are numbered from 1 to 20; 0 would name
    // none of them.
    int16_t m_generatoreScarto = 0, m_generatorePicchetto = 1;
    bool m_generatoreRandomize = true;

    // results
    double m_prospettoIntegrali = 0, m_prospettoCondizionate = 0, m_prospettoRidotte = 0;
    double m_prospettoNonAccorpate = 0, m_prospettoAccorpate = 0;
    double m_previsioneIntegrali = 0, m_previsioneCondizionate = 0;
    // Eleven rows of 101 values, 1111 floats in all. The empty braces matter: without them the
    // floats would start out indeterminate instead of 0.
    std::array<std::array<float, 101>, 11> m_vinciteGarantite{};
    bool m_vinciteGarantiteFlag = false;

    // weekly-data snapshot (kept across resets)
    QString m_datiConcorsoNumero, m_datiConcorsoData;
    std::array<QString, 20> m_datiPicchettoDescrizione;
    // Twenty rows of twenty 16-bit values, held as a copy in the document, so a later change to
    // the clsDati object does not show here until setDati is called again.
    std::array<std::array<int16_t, 20>, 20> m_datiPicchettoValore{};

    // associations
    int32_t m_zodiaco = 0, m_zodiacoImmagineLeft = 5, m_zodiacoImmagineRight = 6;
    // The associations start at 0 while their image numbers start above 0. An image number by
    // itself therefore does not show that an association is set; look at the association.
    int32_t m_umore = 0, m_umoreImmagine = 1, m_mercante = 0, m_mercanteImmagine = 1;

    // switches
    std::array<bool, InterruttoreAndMassimo + 1> m_interruttoriAnd{};
    // One slot more than there are boards, so the board number can serve as the index and board 15
    // fits in slot 15.
    std::array<bool, NumeroQuadriLink + 1> m_interruttoriLink{};

    // AND conditions
    Terna m_pari, m_pariCons, m_dispari, m_dispariCons, m_iMeta, m_iiMeta;
    Terna m_consecutivita, m_interruzioni, m_paralleli, m_simmetrie, m_parSim;
    // Nine entries for the divisors 2 to 10. A wider range of divisors needs a larger array, while
    // the shift by 2 in the accessors stays as long as 2 remains the first.
    std::array<Terna, 9> m_resti{};
    std::array<Riga, 10> m_sommaNumeri{};
    // The outer index is the picchetto and the inner one the row. That makes 200 rows of 20 bytes,
    // 4000 bytes held directly in the object, and swapping the two would go out of bounds for
    // picchetto 11 and above.
    std::array<std::array<Riga, 10>, 20> m_sommaPercentuali{};
    std::array<Riga, 15> m_presenzeSu{};
    // Two separate tables of the same shape, one indexed by position and one by run length. The
    // equal size does not make their indices related.
    std::array<Terna, 15> m_posizionePD{}, m_sequele{};
    std::array<Riga, 5> m_distClassiche{};
    std::array<Riga, 14> m_distTra{};
    std::array<RigaEsatta, 20> m_distEsatte{};
    Terna m_distInterruzioni;
    std::array<Riga, 5> m_baricentro{};
    std::array<int32_t, 5> m_baricentroCampo{};
    // Held in a vector and not in the object itself, as its 280000 bytes would be a heavy load for
    // a document created on the stack.
    std::vector<ColonnaFiltro> m_filtroAnd = std::vector<ColonnaFiltro>(MassimoColonneFiltroAnd);
    int32_t m_superlinkMin = 0, m_superlinkMax = 0;
    Vortice m_vorticeD, m_vorticeI;
    Terna m_sommaCifra, m_filtroArchivio;

    // recovery levels and schemes
    std::array<int32_t, LivelloMassimo + 1> m_recuperiMin{}, m_recuperiMax{};
    // Twenty rows with no row for the total, while the limits below have a slot 0. The same scheme
    // number therefore does not give the same index in both: scheme 20 is slot 20 below, but this
    // table ends at row 19.
    std::array<std::array<bool, LivelloMassimo + 1>, NumeroSchemiLink> m_schemaLink{};
    std::array<int32_t, NumeroSchemiLink + 1> m_linkRecMin{}, m_linkRecMax{};

    // LINK boards
    std::array<QuadroLink, NumeroQuadriLink> m_quadriLink;
    // The boards in the line above need no braces, since every field of QuadroLink has its own
    // initialiser. A plain number such as this one needs an explicit 0, or it would start out
    // undefined.
    int32_t m_crosslink = 0;
};
