/*
 * Covers the accepted columns once, or again and again in a record search, and registers each
 * system that beats the record. esegui() fixes the target and the window first, because
 * tentativo() reads both from the shared context; then each turn picks a mode, covers, measures,
 * compares and perhaps optimises. mescola() swaps columns in the context's own list, so its effect
 * carries over from one attempt to the next. Every way of stopping between attempts goes through
 * fermata(), which decides whether the run counts as completed.
 */
#include "engine/riduzione/RicercaPrimato.h"

#include "core/Arrotonda.h"
#include "core/Casuale.h"
#include "engine/riduzione/OttimizzaRidotto.h"
#include "engine/riduzione/RiduzioneCopertura.h"

#include <QLocale>

#include <cmath>
#include <utility>

namespace {

const QString titoloBase = QStringLiteral("Colonne ridotte");

// A share too small to keep any column still keeps one.
int64_t obiettivoDi(int64_t accettate, int percentuale)
{
    if (percentuale < 1 || percentuale > 99)
        return accettate;
    // Rounded down: 250 columns at 33 percent give 82.5, hence 82. One column at 50 percent gives
    // 0, which the next line raises to 1.
    const int64_t quota = int64_t(std::floor(double(accettate) / 100.0 * double(percentuale)));
    return quota < 1 && accettate > 0 ? 1 : quota;
}

} // namespace

RicercaPrimato::RicercaPrimato(const ImpostazioniRicercaPrimato &impostazioni,
                               std::vector<Colonna> &accettate, DestinazioneRidotto &destinazione,
                               Avanzamento &avanzamento, OsservatoreRiduzione &osservatore)
    : m_c{impostazioni, accettate, 0, impostazioni.finestra, false, destinazione, avanzamento, osservatore}
{
    // Normalised before esegui() asks the guarantee whether it is orthogonal.
    m_c.imp.garanzia = m_c.imp.garanzia.normalizzata();
}

EsitoRiduzione RicercaPrimato::esegui()
{
    const ImpostazioniRicercaPrimato &imp = m_c.imp;
    const int64_t n = int64_t(m_c.accettate.size());
    m_c.obiettivo = obiettivoDi(n, imp.percentualeGarantita);
    const bool percentuale = imp.percentualeGarantita >= 1 && imp.percentualeGarantita <= 99;
    // A percentage guarantee rules the optimisation out, and with it the large run below.
    const bool superRidotto = imp.superRidotto && !percentuale;
    const bool primato = imp.ricercaPrimato;
    m_c.grandeRun = primato && superRidotto && (m_c.obiettivo > 99999 || imp.garanzia.ortogonale());
    m_c.finestra = m_c.grandeRun ? massimoColonneRidotte : imp.finestra;

    m_c.osservatore.condizionate(n);
    if (primato)
        m_c.osservatore.ricercaPrimatoAvviata();

    int64_t numero = 0;
    int modalita = 0;
    for (;;) {
        m_c.osservatore.barraRidotte(QString(), 0);
        m_c.osservatore.titoloRidotte(titoloBase);
        if (primato) {
            // Runs at least once a turn, and on the first turn skips ahead to the requested
            // attempt without covering anything. With tentativoPrimato 6 it passes 1 to 6,
            // shuffles once at 5 and leaves mode 2, the same mode and number of shuffles as a
            // search begun at 1.
            do {
                ++numero;
                if (++modalita > 4) {
                    modalita = 1;
                    mescola();
                }
            } while (numero < imp.tentativoPrimato);
            m_c.osservatore.titoloRidotte(titoloBase + QStringLiteral(" - Tentativo N.") +
                                          QString::number(numero));
        } else {
            modalita = imp.modalita;
        }

        std::vector<Colonna> colonne;
        if (tentativo(modalita, colonne) == FineTentativo::Fermato)
            return fermata();

        MisureRidotto misure;
        misure.colonne = int64_t(colonne.size());
        if (primato)
            misure = MisureRidotto::di(colonne);
        // With no record yet (0 columns) the first system is registered without a comparison.
        if (!primato || m_c.primato.colonne == 0 || ConfrontaRidotti(misure, m_c.primato)) {
            // A failed registration ends the run as cancelled even when an earlier record exists,
            // unlike a stop, which goes through fermata().
            if (!m_c.registra(colonne, misure, numero))
                return EsitoRiduzione::Annullata;
            m_c.osservatore.segnaleAcustico();
        }
        m_c.osservatore.aggiornaTempo();
        if (!primato)
            return EsitoRiduzione::Completata;

        if (superRidotto && misure.colonne <= massimoColonneRidotte) {
            // The columns are moved away here, so nothing after this may read them; misure was
            // taken earlier.
            OttimizzaRidotto ottimizza(m_c, numero, std::move(colonne));
            if (ottimizza.esegui() == EsitoRiduzione::Annullata)
                return EsitoRiduzione::Annullata;
        }
        // A record search only ends when the user stops it; look for that after every attempt
        // too, since an attempt with nothing to cover never stops to look.
        if (m_c.fermato())
            return fermata();
    }
}

RicercaPrimato::FineTentativo RicercaPrimato::tentativo(int modalita, std::vector<Colonna> &colonne)
{
    RiduzioneCopertura::Impostazioni imp;
    imp.garanzia = m_c.imp.garanzia;
    imp.scelta = m_c.scelta(modalita);
    imp.finestra = m_c.finestra;
    imp.obiettivo = m_c.obiettivo;
    // The progress callback needs the covering it is passed to, which does not exist while its
    // arguments are built. It goes through this pointer, set before accetta() or concludi() can
    // call it.
    RiduzioneCopertura *corrente = nullptr;
    RiduzioneCopertura copertura(
        imp, m_c.avanzamento,
        [&colonne](const std::vector<Colonna> &scelte) {
            colonne.insert(colonne.end(), scelte.begin(), scelte.end());
            return true;
        },
        [&] { mostraAvanzamento(corrente->ridotte(), corrente->coperte()); });
    corrente = &copertura;

    for (Colonna c : m_c.accettate) {
        if (copertura.accetta(c) == EsitoRiduzione::Annullata || m_c.avanzamento.annullato())
            return FineTentativo::Fermato;
        if (copertura.coperte() >= m_c.obiettivo)
            break;
    }
    if (copertura.coperte() < m_c.obiettivo) {
        if (copertura.concludi() == EsitoRiduzione::Annullata || m_c.fermato())
            return FineTentativo::Fermato;
    }
    // Full batches were already appended by the callback above; without this step the last,
    // incomplete one would be lost.
    colonne.insert(colonne.end(), copertura.trattenute().begin(), copertura.trattenute().end());
    mostraAvanzamento(int64_t(colonne.size()), copertura.coperte());
    return FineTentativo::Completo;
}

void RicercaPrimato::mostraAvanzamento(int64_t ridotte, int64_t coperte)
{
    // Stays at 100 when one choice carries the count past the target, or when the target is 0.
    // Otherwise 45 covered of 60 show 75.
    int valore = 100;
    if (coperte <= m_c.obiettivo && m_c.obiettivo > 0)
        valore = int(ArrotondaPari(double(coperte) * 100.0 / double(m_c.obiettivo)));
    m_c.osservatore.barraRidotte(QLocale().toString(qint64(ridotte)), valore);
}

void RicercaPrimato::mescola()
{
    const int n = int(m_c.accettate.size());
    if (n < 1)
        return;
    Casuale generatore;
    ++m_mescolamenti;
    int a = 1, b = 1;
    // Only the last pair drawn is used: the third shuffle draws three pairs and keeps the third.
    for (int i = 0; i < m_mescolamenti; ++i) {
        a = generatore.scelta(n);
        b = generatore.scelta(n);
    }
    std::swap(m_c.accettate[0], m_c.accettate[std::size_t(a - 1)]);
    // This swap sees the result of the first: with b = 1, the column just brought to the front
    // goes to the end.
    std::swap(m_c.accettate[std::size_t(n - 1)], m_c.accettate[std::size_t(b - 1)]);
}

EsitoRiduzione RicercaPrimato::fermata()
{
    if (!m_c.imp.ricercaPrimato || m_c.primato.colonne <= 0)
        return EsitoRiduzione::Annullata;
    // The interrupted attempt left its own figures on the bar, so those of the record are put
    // back.
    m_c.osservatore.barraRidotte(QLocale().toString(qint64(m_c.primato.colonne)), 100);
    m_c.osservatore.titoloRidotte(titoloBase);
    return EsitoRiduzione::Completata;
}
