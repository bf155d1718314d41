#include "archive/forms/frmArchivioCrea.h"

#include "archive/CreaStatistiche.h"
#include "archive/forms/BarraArchivio.h"
#include "core/Globali.h"
#include "engine/forms/FinestraDialogo.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

frmArchivioCrea::frmArchivioCrea(QWidget *parent)
    : QDialog(parent, flagsDialogo(false)), Status(creaBarraArchivio(this))
{
    setWindowTitle(QStringLiteral("A T T E N D E R E !  Allineamento archivi in corso..."));
    Status->setRange(0, 100);
    Status->setValue(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Status);
    setMinimumWidth(420);
}

bool frmArchivioCrea::RunMe()
{
    exec();
    return gArchivioCreato;
}

void frmArchivioCrea::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (m_avviata)
        return;
    m_avviata = true;
    QTimer::singleShot(0, this, &frmArchivioCrea::Allinea);
}

void frmArchivioCrea::Allinea()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    repaint();
    QCoreApplication::processEvents();
    CancellaStatistiche();
    const bool riuscita = CreaStatistiche(FiltroStagioni::corrente(), *this);
    QGuiApplication::restoreOverrideCursor();
    if (!riuscita)
        AvvisoStatisticheNonCreate();
    done(riuscita ? Accepted : Rejected);
}

void frmArchivioCrea::progresso(int64_t fatto, int64_t totale)
{
    mostraAvanzamentoArchivio(Status, fatto, totale);
    Status->repaint();
}
