/*
 * Holds the user's choice apart from the list until it is confirmed. The constructor fills m_voci
 * and m_spunte together, so row k, counted from 0, has its list position in one and its tick in
 * the other. Texts and totals are worked out afresh from these two and the list at every call.
 * Only conferma changes the list, through the FileOK flags that the download run reads.
 */
#include "update/SceltaAggiornamenti.h"

#include "core/Globali.h"
#include "update/EtichettaVoce.h"
#include "update/clsListaFile.h"
#include "update/mkzFunzioniSoap.h"

SceltaAggiornamenti::SceltaAggiornamenti(clsListaFile &lista, QString hostSito)
    : m_lista(lista), m_host(std::move(hostSito))
{
    // If position 2 is not valid and position 3 is the program, m_voci becomes 1, 3 and m_spunte
    // true, false.
    for (int i = 1; i <= lista.FileNumero(); ++i) {
        if (lista.FileOK(i)) {
            m_voci.append(i);
            m_spunte.append(!lista.FileEXE(i));
        }
    }
}

QString SceltaAggiornamenti::testoRiga(int k) const
{
    // An unknown row gives 0 here, which is no position of the list, so k must lie between 0 and
    // righe() - 1.
    const int i = m_voci.value(k);
    return etichettaVoce(m_lista, i) + QStringLiteral(" (") + mkzFormattaDimensione(m_lista.FileSize(i)) +
           QLatin1Char(')') +
           (m_lista.FileLock(i) ? QStringLiteral(" - SOLO ABBONATI") : QStringLiteral(" - GRATUITO"));
}

void SceltaAggiornamenti::spunta(int k, bool si)
{
    if (k >= 0 && k < m_spunte.size())
        m_spunte[k] = si;
}

bool SceltaAggiornamenti::conProgramma() const
{
    for (int i : m_voci)
        if (m_lista.FileEXE(i))
            return true;
    return false;
}

QString SceltaAggiornamenti::intestazione() const
{
    // The count is tested first because first() must not be called on an empty list.
    if (righe() == 1 && m_lista.FileEXE(m_voci.first()))
        return QStringLiteral("E' disponibile l'aggiornamento del programma. Si consiglia di scaricarlo "
                              "manualmente da ") +
               m_host;
    if (righe() == 1)
        return QStringLiteral(
            "E' disponibile 1 nuovo aggiornamento. Per scaricarlo cliccare sul pulsante 'Avanti'.");
    return QStringLiteral(
               "Sono disponibili %1 nuovi aggiornamenti. Per scaricarli cliccare sul pulsante 'Avanti'.")
        .arg(righe());
}

int SceltaAggiornamenti::contaSelezionati() const
{
    return int(m_spunte.count(true));
}

int64_t SceltaAggiornamenti::dimensioneSelezionati() const
{
    int64_t totale = 0;
    for (int k = 0; k < righe(); ++k)
        totale += m_spunte[k] ? m_lista.FileSize(m_voci[k]) : 0;
    return totale;
}

QString SceltaAggiornamenti::totale() const
{
    const int c = contaSelezionati();
    return QString::number(c) +
           (c == 1 ? QStringLiteral(" aggiornamento selezionato - Totale ")
                   : QStringLiteral(" aggiornamenti selezionati - Totale ")) +
           mkzFormattaDimensione(dimensioneSelezionati());
}

void SceltaAggiornamenti::conferma()
{
    // Unticked rows are written as well, which clears their FileOK and keeps them out of the
    // download. Items that were not valid at construction have no row and stay untouched.
    for (int k = 0; k < righe(); ++k)
        m_lista.setFileOK(m_voci[k], m_spunte[k]);
}

QString SceltaAggiornamenti::domandaPaginaDownload()
{
    return QStringLiteral(
               "E' disponibile l'aggiornamento per il programma.\r\n\r\n"
               "Poichè il download può richiedere molto tempo si consiglia di scaricare soltanto "
               "eventuali aggiornamenti di Dati e/o Archivi e di aggiornare il programma manualmente "
               "dal nostro sito web.\r\n\r\nSI DESIDERA ACCEDERE ALLA PAGINA DI DOWNLOAD SUL SITO ") +
           gSitoWeb + QStringLiteral(" ?");
}
