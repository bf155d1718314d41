/*
 * Downloads the list's valid items one after another and reports each step to the window. The
 * positions to fetch are fixed before the first transfer; each item is then logged, fetched,
 * recorded if it arrived, and added to the bar. A failed item is counted and the run goes on, so
 * m_falliti, filled by esegui, decides the closing text. Cancelling is noticed only at the
 * checkpoints between steps, where esegui returns false without writing the closing lines.
 */
#include "update/ScaricamentoAggiornamenti.h"

#include "core/Arrotonda.h"
#include "update/EtichettaVoce.h"
#include "update/VistaScaricamento.h"
#include "update/clsListaFile.h"
#include "update/mkzFunzioniSoap.h"

#include "core/Globali.h"
#include "core/mkzFunzioniRegistro.h"
#include "update/ConsegnaSetup.h"

#include <QDir>
#include <QList>

#include <limits>

namespace {

// The hand-over at the next start checks the setup against this size; one that does not fit
// the stored value is never matched.
void ricordaDimensioneSetup(int64_t dimensione)
{
    // The stored number is 32 bits wide: 3221225472 bytes exceed 2147483647, so -1 is written
    // instead of a truncated size.
    mkzRegistroScriviNumero(gChiaveRegistro, voceDimensioneSetup(),
                            dimensione <= std::numeric_limits<int32_t>::max() ? int32_t(dimensione) : -1);
}

} // namespace

ScaricamentoAggiornamenti::ScaricamentoAggiornamenti(clsListaFile &lista, ServizioDownload &servizio,
                                                     QString cartella, QString email, QString password)
    : m_lista(lista), m_servizio(servizio), m_cartella(std::move(cartella)), m_email(std::move(email)),
      m_password(std::move(password))
{}

QString ScaricamentoAggiornamenti::didascaliaIniziale() const
{
    return QStringLiteral("Download di ") + mkzFormattaDimensione(m_lista.FileSizeTotaleValidi());
}

// Looks only at the failures counted so far, so it describes the run only once esegui has returned
// true.
QString ScaricamentoAggiornamenti::testoFinale() const
{
    return m_falliti > 0 ? QStringLiteral("Download completato con errori.")
                         : QStringLiteral("Download completato.");
}

// Pumping comes before the test so that a cancel handled during it counts at this checkpoint; one
// handled by the second pump is left to the next checkpoint.
bool ScaricamentoAggiornamenti::puntoDiControllo(VistaScaricamento &vista) const
{
    vista.pompa();
    if (vista.annullato())
        return false;
    vista.pompa();
    return true;
}

bool ScaricamentoAggiornamenti::esegui(VistaScaricamento &vista)
{
    // List positions start at 1. With four items of which the second is not valid this gives 1, 3,
    // 4, and the log counts "1 di 3" to "3 di 3".
    QList<int> posizioni;
    for (int i = 1; i <= m_lista.FileNumero(); ++i)
        if (m_lista.FileOK(i))
            posizioni.append(i);
    const int64_t totale = m_lista.FileSizeTotaleValidi();
    const int n = int(posizioni.size());
    int64_t fatti = 0;
    for (int k = 0; k < n; ++k) {
        const int i = posizioni[k];
        vista.pompa();
        const QString etichetta = etichettaVoce(m_lista, i);
        vista.aggiungiRiga(QStringLiteral("Inizio download <") + etichetta + QStringLiteral("> ") +
                           mkzFormattaDimensione(m_lista.FileSize(i)));
        if (!puntoDiControllo(vista))
            return false;
        vista.aggiungiRiga(QStringLiteral("Download %1 di %2 in corso...").arg(k + 1).arg(n));
        if (!puntoDiControllo(vista))
            return false;
        vista.selezionaUltima();
        if (!puntoDiControllo(vista))
            return false;
        vista.aggiungiRiga(QStringLiteral("Scrittura file ") + m_lista.FileNome(i) +
                           QStringLiteral(" in corso..."));
        const bool arrivato =
            mkzSoapScaricaFile(m_servizio, m_lista.FileID(i), QDir(m_cartella).filePath(m_lista.FileNome(i)),
                               m_email, m_password, m_lista.FileSize(i));
        if (arrivato) {
            // Recorded only after arrival, and before the next checkpoint, so a later cancel does
            // not lose the record of a file already fetched.
            m_lista.ScriviNuovi(m_lista.FileID(i), m_lista.FileData(i));
            if (m_lista.FileEXE(i))
                ricordaDimensioneSetup(m_lista.FileSize(i));
            ++m_scaricati;
        } else {
            ++m_falliti;
        }
        vista.aggiungiRiga(
            (arrivato ? QStringLiteral("Completato download <") : QStringLiteral("Errore nel download <")) +
            etichetta + QLatin1Char('>'));
        vista.selezionaUltima();
        vista.aggiungiRiga(QString());
        if (!puntoDiControllo(vista))
            return false;
        // A failed file's size is added too, so the bar measures items dealt with, not bytes
        // received. With a total of 400, a first file of 300 puts it at 75; a total of zero would
        // divide by zero, so the bar goes to 100.
        fatti += m_lista.FileSize(i);
        vista.valoreBarra(totale > 0 ? int(ArrotondaPari(double(fatti) / double(totale) * 100.0)) : 100);
        if (!puntoDiControllo(vista))
            return false;
        vista.didascaliaBarra(mkzFormattaDimensione(fatti) + QStringLiteral(" di ") +
                              mkzFormattaDimensione(totale));
        if (!puntoDiControllo(vista))
            return false;
    }
    // Reached with failures as well, and at once when no item is valid; true means only that the
    // run was not cancelled.
    vista.valoreBarra(100);
    vista.didascaliaBarra(QString());
    vista.aggiungiRiga(testoFinale());
    vista.selezionaUltima();
    vista.pompa();
    return true;
}
