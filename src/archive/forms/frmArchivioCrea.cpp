#include "archive/forms/frmArchivioCrea.h"

#include "archive/CreaStatistiche.h"
#include "core/Globali.h"
#include "core/forms/FinestraAvanzamento.h"
#include "core/forms/LarghezzaTitolo.h"
#include "engine/forms/FinestraDialogo.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

frmArchivioCrea::frmArchivioCrea(QWidget *parent, const Orologio &orologio)
    : QDialog(parent, flagsDialogo(false)), Status(creaBarraArchivio(this)), m_orologio(orologio),
      m_avanzamento(Status, orologio)
{
    setWindowTitle(QStringLiteral("A T T E N D E R E !  Allineamento archivi in corso..."));
    Status->setRange(0, 100);
    Status->setValue(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Status);
    setMinimumWidth(std::max(420, larghezzaPerTitolo(*this)));
    setWindowModality(Qt::ApplicationModal);
    // Its window is made at its own size, not at the size a window has before its layout acts.
    adjustSize();
}

bool frmArchivioCrea::RunMe()
{
    m_inizio = m_orologio.adesso();
    Allinea();
    return gArchivioCreato;
}

void frmArchivioCrea::Allinea()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    CancellaStatistiche();
    QString motivo;
    const bool riuscita = CreaStatistiche(FiltroStagioni::corrente(), *this, &motivo);
    QGuiApplication::restoreOverrideCursor();
    // The window goes before the outcome is told.
    hide();
    if (!riuscita)
        AvvisoStatisticheNonCreate(motivo);
    setResult(riuscita ? Accepted : Rejected);
}

// A window that came and went at once could not be read: it comes once the work has lasted the wait
// before any progress window of the program shows, and only when what is left of it, reckoned from
// how fast it has gone so far, lasts as long again.
bool frmArchivioCrea::daLeggere(int64_t fatto, int64_t totale) const
{
    const auto attesa = double(FinestraAvanzamento::attesaPrimaDiMostrarsi().count());
    if (attesa <= 0)
        return true;
    const auto trascorso = double((m_orologio.adesso() - m_inizio).count());
    if (trascorso < attesa || fatto <= 0 || totale <= fatto)
        return false;
    return trascorso * double(totale - fatto) / double(fatto) >= attesa;
}

// The work reports every hundred draws: the window shows it, and lets the window system's events
// bring it on the screen and paint it, only as often as the clock allows, the user's events
// waiting for the end.
void frmArchivioCrea::progresso(int64_t fatto, int64_t totale)
{
    if (!isVisible()) {
        if (!daLeggere(fatto, totale))
            return;
        show();
    }
    m_avanzamento.mostra(fatto, totale);
    m_avanzamento.pompa(QEventLoop::ExcludeUserInputEvents);
}
