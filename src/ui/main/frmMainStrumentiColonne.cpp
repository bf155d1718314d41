#include "ui/main/frmMain.h"

#include "checking/forms/frmAccorpamento.h"
#include "checking/forms/frmAccorpamentoLivello.h"
#include "checking/forms/frmAggiungiFisse.h"
#include "checking/forms/frmAnalisi.h"
#include "checking/forms/frmColonneVideo.h"
#include "checking/forms/frmConfrontaColonna.h"
#include "checking/forms/frmMischiaColonne.h"
#include "checking/forms/frmSommaFile.h"
#include "checking/forms/frmSommaSelezione.h"
#include "checking/forms/frmVerificaVincite.h"
#include "checking/strumenti/FileStrumento.h"
#include "core/ErroreFileTemporaneo.h"
#include "core/EsitoSalvataggio.h"
#include "core/Globali.h"
#include "core/TemporaneiRimasti.h"
#include "core/avvio/ServiziAvvio.h"
#include "core/forms/mkzFunzioniFinestra.h"
#include "core/mkzFunzioniFile.h"
#include "core/mkzFunzioniGeneriche.h"
#include "model/clsSistema.h"
#include "ui/main/logica/ScegliFile.h"

namespace {

// The columns a slip of the default slip type holds.
int32_t colonnePerSchedina()
{
    return gImpostazioniSK[size_t(SchedinaPredefinita())].ColonnePerSchedina;
}

// The system's columns merged: the new file takes the old one's place only once it is whole,
// and the counts change with it; anything less leaves columns and counts as they were. Where the
// whole file cannot take the old one's name (a data folder become read-only, the merge written on
// another disk, as it is where the data folder's disk ran out of room during the merge), it stays
// where it is as the system's columns: the window said the merge was done.
void accorpamentoSistema(frmMain &finestra)
{
    clsSistema &sistema = finestra.sistema();
    const QString origine = sistema.NomeFileColonne();
    QString temporaneo;
    try {
        temporaneo = mkzFileTemporaneoNome();
    } catch (const ErroreFileTemporaneo &e) {
        // The file is one of the program's own, which the user never named: the reason names its folders.
        mkzMessaggioErrore(conMotivo(
            QStringLiteral("Impossibile scrivere le colonne del sistema <%1>.").arg(sistema.NomeSistema()),
            e.motivo()));
        return;
    }
    int massimo = 0;
    const int livello = frmAccorpamentoLivello(&finestra).RunMe(massimo);
    if (livello >= 0) {
        double colonneSingole = sistema.ProspettoColonneNonAccorpate();
        const QString nominato = temporaneo;
        const double record =
            frmAccorpamento(&finestra).RunMeTemporaneo(origine, temporaneo, livello, massimo, colonneSingole);
        if (temporaneo != nominato)
            rimuoviTemporaneo(nominato);
        if (record > 0) {
            if (!spostaTemporaneo(temporaneo, origine))
                sistema.setNomeFileColonne(temporaneo);
            sistema.setProspettoColonneAccorpate(record);
            sistema.setProspettoColonneNonAccorpate(colonneSingole);
        }
    }
    if (temporaneo != sistema.NomeFileColonne())
        rimuoviTemporaneo(temporaneo);
    finestra.AggiornaStato();
}

// A picked file merged into another. The merge writes nothing when it produces nothing, so a
// file it was to replace is left alone then.
void accorpamentoFile(QWidget *finestra)
{
    const QString titolo = QStringLiteral("Selezionare il file colonne...");
    const QString origine = ScegliFileColonne(titolo);
    if (origine.isEmpty())
        return;
    const QString destinazione = ScegliFileDestinazione(titolo);
    if (destinazione.isEmpty())
        return;
    int massimo = 0;
    const int livello = frmAccorpamentoLivello(finestra).RunMe(massimo);
    if (livello < 0)
        return;
    // A destination that is the source is refused by the merge itself, without a question.
    if (destinazioneNonValida(destinazione, {origine}).isEmpty() &&
        mkzConfermaSovrascrittura(destinazione) != 1)
        return;
    double colonneSingole = 0;
    frmAccorpamento(finestra).RunMe(origine, destinazione, livello, massimo, colonneSingole);
}

} // namespace

// The column tools and views: merging, analysing and viewing the system's columns (Gestione,
// Stampa) and, on any column file, merging, joining, comparing at a guarantee, shuffling,
// adding fixed numbers, analysing, viewing and verifying a reduced file (Strumenti).
void frmMain::collegaStrumentiColonne()
{
    m_registro.collega(QStringLiteral("mnuGestioneAnalisi"), [this] {
        if (!abilitato(QStringLiteral("mnuGestioneAnalisi")))
            return;
        std::array<int16_t, 21> pronostico{};
        for (int n = 1; n <= 20; ++n)
            pronostico[size_t(n)] = int16_t(m_sistema->Pronostico(n));
        frmAnalisi(this).RunMe(m_sistema->NomeFileColonne(), m_sistema->NomeSistema(), pronostico);
    });
    m_registro.collega(QStringLiteral("mnuStrumentiGestioneAnalisi"), [this] {
        const QString file = ScegliFileColonne(QStringLiteral("Selezionare il file colonne..."));
        if (!file.isEmpty())
            frmAnalisi(this).RunMe(file, QString());
    });
    m_registro.collega(QStringLiteral("mnuStampaVideo"), [this] {
        if (abilitato(QStringLiteral("mnuStampaVideo")))
            frmColonneVideo(this).RunMe(m_sistema->NomeFileColonne(), m_sistema->NomeSistema(),
                                        colonnePerSchedina());
    });
    m_registro.collega(QStringLiteral("mnuStrumentiStampaVideo"), [this] {
        const QString file = ScegliFileColonne(QStringLiteral("Selezionare il file colonne..."));
        if (!file.isEmpty())
            frmColonneVideo(this).RunMe(file, QString(), colonnePerSchedina());
    });
    m_registro.collega(QStringLiteral("mnuStrumentiVerifica"), [this] {
        frmVerificaVincite finestra(this);
        finestra.exec();
    });
    m_registro.collega(QStringLiteral("mnuGestioneAccorpamento"), [this] {
        if (abilitato(QStringLiteral("mnuGestioneAccorpamento")))
            accorpamentoSistema(*this);
    });
    m_registro.collega(QStringLiteral("mnuStrumentiGestioneAccorpamento"),
                       [this] { accorpamentoFile(this); });
    for (int t = 0; t < 2; ++t) {
        m_registro.collega(QStringLiteral("mnuStrumentiSommaCol%1").arg(t), [this, t] {
            QStringList file;
            if (!frmSommaSelezione(this).RunMe(file))
                return;
            const QString destinazione =
                ScegliFileDestinazione(QStringLiteral("Selezionare il file di destinazione..."));
            if (destinazione.isEmpty())
                return;
            int32_t senzaUguali = t;
            frmSommaFile(this).RunMe(destinazione, file, senzaUguali);
        });
    }
    for (int i = 0; i < 4; ++i) {
        m_registro.collega(QStringLiteral("mnuStrumentiConfrontaGar%1").arg(i), [this, i] {
            const QString memoria = ScegliFileColonne(QStringLiteral("Selezionare il file in MEMORIA..."));
            if (memoria.isEmpty())
                return;
            const QString disco = ScegliFileColonne(QStringLiteral("Selezionare il file da DISCO..."));
            if (disco.isEmpty())
                return;
            const QString destinazione =
                ScegliFileDestinazione(QStringLiteral("Selezionare il file per le colonne SCOPERTE..."));
            if (destinazione.isEmpty())
                return;
            frmConfrontaColonna(this).RunMe(memoria, disco, destinazione, 10 - i);
        });
    }
    m_registro.collega(QStringLiteral("mnuStrumentiMischia"), [this] {
        const QString origine = ScegliFileColonne(QStringLiteral("Selezionare il file da mischiare..."));
        if (origine.isEmpty())
            return;
        const QString destinazione =
            ScegliFileDestinazione(QStringLiteral("Selezionare il file destinazione mischiato..."));
        if (destinazione.isEmpty())
            return;
        frmMischiaColonne(this).RunMe(origine, destinazione);
    });
    m_registro.collega(QStringLiteral("mnuStrumentiAggiungi"), [this] {
        frmAggiungiFisse finestra(this);
        finestra.exec();
    });
}
