/*
 * Turns the marks into a bit mask of numbers and runs the tool that adds them, inside the shared
 * progress window. RunMe stores the mask and the files before apri(), since lavora() takes its
 * whole input from them.
 */
#include "checking/forms/frmAggiungiFisseMonitor.h"

#include "checking/strumenti/AggiuntaFisse.h"

frmAggiungiFisseMonitor::frmAggiungiFisseMonitor(QWidget *parent) : FinestraStrumento(Aspetto{}, parent)
{
    aggiungiRiga(QStringLiteral("Fisse da aggiungere:"));
    aggiungiRiga(QStringLiteral("Colonne in origine:"));
    aggiungiRiga(QStringLiteral("Gruppi in origine:"));
    aggiungiRiga(QStringLiteral("Gruppi elaborati:"));
    aggiungiRiga(QStringLiteral("Colonne finali:"));
    setWindowTitle(QStringLiteral("Aggiunta fisse"));
}

void frmAggiungiFisseMonitor::RunMe(const QString &origine, const QString &destinazione,
                                    const std::array<int16_t, 21> &segni)
{
    // Starts from an empty mask, so marks from an earlier call cannot linger. Marks on 3 and 7 set
    // two bits, and the row shows 2.
    m_fisse = 0;
    for (int n = 1; n <= 20; ++n) {
        if (segni[size_t(n)] == 1)
            m_fisse |= bitNumero(n);
    }
    impostaTitoli(QStringLiteral("Aggiunta fisse in corso..."), QStringLiteral("Aggiunta fisse terminata."));
    mostraValore(AggiuntaFisse::FisseDaAggiungere, quantiNumeri(m_fisse));
    impostaFile(destinazione, {origine});
    apri();
}

EsitoStrumento frmAggiungiFisseMonitor::lavora()
{
    return AggiuntaFisse::esegui(origini().first(), destinazione(), m_fisse, *this).esito;
}
