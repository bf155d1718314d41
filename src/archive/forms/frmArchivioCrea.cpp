#include "archive/forms/frmArchivioCrea.h"

#include "archive/CreaStatistiche.h"
#include "core/Globali.h"
#include "engine/forms/FinestraDialogo.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

frmArchivioCrea::frmArchivioCrea(QWidget *parent)
    : QDialog(parent, flagsDialogo(false)), Status(new QProgressBar(this))
{
    setWindowTitle(QStringLiteral("A T T E N D E R E !  Allineamento archivi in corso..."));
    Status->setObjectName(QStringLiteral("Status"));
    Status->setRange(0, 100);
    Status->setValue(0);
    Status->setTextVisible(false);
    Status->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: rgb(0, 192, 0); }"
                                         "QProgressBar { color: white; }"));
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
    constexpr int64_t massimo = std::numeric_limits<int>::max();
    Status->setMaximum(int(std::clamp<int64_t>(totale, 1, massimo)));
    Status->setValue(int(std::clamp<int64_t>(fatto, 0, massimo)));
    Status->repaint();
}
