/*
 * Tries draws against one system, again and again, until the window closes. RunMe fills the panel
 * and blocks in exec; meanwhile each press of the run button reaches Esegui, which reads the draw
 * from the panel and passes it to the report callback. The system is borrowed: its pointer is set
 * only while RunMe runs, and Esegui does nothing without it.
 */
#include "checking/forms/frmDebug.h"

#include "checking/forms/PannelloEstrazione.h"
#include "core/Prompter.h"
#include "core/forms/AreaScorrevole.h"
#include "core/forms/SpazioSchermo.h"
#include "core/forms/Twips.h"
#include "engine/forms/FinestraDialogo.h"
#include "model/clsSistema.h"
#include "print/preview/forms/frmAnteprima.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The report used when the constructor gets no callback; the preview lives on the stack, so it is
// gone when this returns.
void apriAnteprima(QWidget *finestra, clsSistema &sistema, const EstrattiDebug &estratti, int precedenti)
{
    frmAnteprima anteprima(finestra);
    anteprima.RunMeProspettoDebug(sistema, estratti, 1, precedenti);
}

} // namespace

frmDebug::frmDebug(QWidget *parent, ApriDiagnosi apriDiagnosi)
    : QDialog(parent, flagsDialogo(true)),
      m_apriDiagnosi(apriDiagnosi ? std::move(apriDiagnosi) : ApriDiagnosi(apriAnteprima)),
      m_pannello(new PannelloEstrazione(true)), m_area(new AreaScorrevole(new QWidget, this)),
      m_esegui(new QPushButton(QStringLiteral("Esegui DEBUG"), this)),
      m_chiudi(new QPushButton(QStringLiteral("Chiudi"), this))
{
    setObjectName(QStringLiteral("frmDebug"));
    setWindowTitle(QStringLiteral("Debug sistema"));
    m_esegui->setObjectName(QStringLiteral("cmdEsegui"));
    QFont grassetto = m_esegui->font();
    grassetto.setBold(true);
    m_esegui->setFont(grassetto);
    m_chiudi->setObjectName(QStringLiteral("cmdChiudi"));
    // Buttons in a dialog are auto-default, so without this Enter could press the closing button
    // when it has the focus.
    m_chiudi->setAutoDefault(false);
    connect(m_esegui, &QPushButton::clicked, this, &frmDebug::Esegui);
    connect(m_chiudi, &QPushButton::clicked, this, &QDialog::reject);
    m_pannello->setPulsanteAvvio(m_esegui);

    auto *piede = new QHBoxLayout;
    piede->addWidget(m_esegui);
    piede->addStretch(1);
    piede->addWidget(m_chiudi);
    // Laid out in the area, the panel keeps to the least width its controls need whole.
    auto *contenuto = new QVBoxLayout(m_area->widget());
    contenuto->setContentsMargins({});
    // The panel was created without a parent; adding it to this layout makes the area's widget its
    // owner.
    contenuto->addWidget(m_pannello);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_area, 1);
    layout->addLayout(piede);
}

void frmDebug::RunMe(clsSistema &sistema)
{
    m_sistema = &sistema;
    setWindowTitle(QStringLiteral("Debug sistema [") + sistema.NomeSistema() + QLatin1Char(']'));
    // The archive is offered whether or not the program found one at start.
    m_pannello->prepara(true);
    // Sized 21 so that the numbers 1 to 20 index it directly; element 0 stays zero.
    std::array<int, 21> pronostico{};
    for (int n = 1; n <= 20; ++n)
        pronostico[std::size_t(n)] = sistema.Pronostico(n);
    m_pannello->mostraPronostico(pronostico);
    adattaAlloSchermo(*this, {m_area});
    resize(entroSchermo(*this, QSize(pixelDaTwips(6750, this), pixelDaTwips(4890, this))));
    exec();
    // Cleared so that a later Esegui cannot reach a system its owner may have destroyed.
    m_sistema = nullptr;
}

void frmDebug::Esegui()
{
    if (!m_sistema)
        return;
    const bool daArchivio = m_pannello->daArchivio();
    const std::optional<EstrattiDebug> estratti =
        daArchivio ? EstrattiDebugArchivio(m_pannello->archivio().Estrazione())
                   : EstrattiDebugDigitati(m_pannello->testi());
    if (!estratti) {
        Prompter::get().messaggio(TestoEstrattiNonValidi(), Prompter::SoloOk, Prompter::Critico,
                                  QStringLiteral("Errore!"));
        return;
    }
    // A draw of the archive meets the archive filter only with the draws analysed before it.
    const int precedenti = daArchivio ? m_pannello->archivio().IndiceEstrazione() - 1 : -1;
    // With IndiceEstrazione 5 the report gets 4.
    m_apriDiagnosi(this, *m_sistema, *estratti, precedenti);
}

// Accept, reject and the close box all end here, so the draw is kept whichever way the user
// leaves. It must come before the base call, which hides the window and ends exec.
void frmDebug::done(int risultato)
{
    m_pannello->conservaEstrazione();
    QDialog::done(risultato);
}
