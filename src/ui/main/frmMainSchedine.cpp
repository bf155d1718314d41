#include "ui/main/frmMain.h"

#include "core/FiltriDialogo.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "model/clsSistema.h"
#include "print/slips/StampaColonneSuSchedine.h"
#include "print/slips/StampanteSchedine.h"
#include "print/slips/forms/AvanzamentoSchedine.h"
#include "print/slips/forms/frmSelezioneMercante.h"
#include "print/slips/forms/frmSelezioneUmore.h"
#include "print/slips/forms/frmSelezioneZodiaco.h"
#include "print/slips/forms/frmStampaSchedine.h"

namespace {

void stampaSchedine(QWidget *finestra, const QString &fileColonne, const QString &nomeSistema)
{
    frmStampaSchedine dialogo(finestra);
    StampanteSchedine stampante;
    AvanzamentoSchedine avanzamento(finestra);
    StampaColonneSuSchedine(fileColonne, nomeSistema, dialogo, stampante, avanzamento);
}

} // namespace

// Slip printing of the system's columns or of a chosen column file, and the associations.
void frmMain::collegaSchedine()
{
    auto collega = [this](const char *id, std::function<void()> f) {
        m_registro.collega(QLatin1String(id), std::move(f));
    };
    collega("mnuStampaSchedine",
            [this] { stampaSchedine(this, m_sistema->NomeFileColonne(), m_sistema->NomeSistema()); });
    collega("mnuStrumentiStampaSchedine", [this] {
        const QString file = Prompter::get().apriFile(QStringLiteral("Selezionare il file colonne..."),
                                                      gPathDefaultColonne, filtroQt(gFiltroColonne));
        if (!file.isEmpty())
            stampaSchedine(this, file, QString());
    });
    collega("mnuProgettoZodiaco", [this] {
        if (frmSelezioneZodiaco(this).RunMe(*m_sistema))
            AggiornaStato();
    });
    collega("mnuProgettoUmore", [this] {
        if (frmSelezioneUmore(this).RunMe(*m_sistema))
            AggiornaStato();
    });
    collega("mnuProgettoImmagine", [this] {
        if (frmSelezioneMercante(this).RunMe(*m_sistema))
            AggiornaStato();
    });
}
