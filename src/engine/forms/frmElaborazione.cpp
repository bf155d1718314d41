#include "engine/forms/frmElaborazione.h"

#include "core/avvio/Versione.h"
#include "core/forms/CollocazioneFinestre.h"
#include "core/forms/LavoroInCorso.h"
#include "core/forms/SpazioSchermo.h"
#include "engine/MotoreSviluppo.h"
#include "engine/forms/FinestraDialogo.h"
#include "engine/forms/frmVinciteGarantite.h"
#include "model/clsSistema.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Events are let through no more often than this while a run works.
constexpr int intervalloPompaMs = 30;
// Twips of the window, at 15 twips per pixel.
constexpr int larghezza = 4785 / 15;

QProgressBar *barra(const QString &colore, QWidget *parent)
{
    auto *b = new QProgressBar(parent);
    b->setRange(0, 100);
    b->setValue(0);
    b->setTextVisible(true);
    b->setFormat(QString());
    b->setStyleSheet(
        QStringLiteral("QProgressBar { text-align: center; } QProgressBar::chunk { background: %1; }")
            .arg(colore));
    return b;
}

bool nessunoPuoVedere()
{
    const QString piattaforma = QGuiApplication::platformName();
    return piattaforma == QLatin1String("offscreen") || piattaforma == QLatin1String("minimal");
}

// The window system gives the keyboard to the window a closed dialog uncovers, and the estimate may
// be running by then: Qt hands it on to the modal estimate, which is on no screen and never takes it,
// and the window below never hears of it again, since the window system gave it already. Once the
// estimate is over, the keyboard goes back where the user left it: to a window still waiting for
// an answer, or to the window below.
void restituisciTastiera(QWidget *sotto)
{
    if (const QWidget *attiva = QApplication::activeWindow(); attiva && attiva->isVisible())
        return;
    QWidget *finestra = QApplication::activeModalWidget();
    if (!finestra && sotto)
        finestra = sotto->window();
    if (finestra && finestra->isVisible())
        finestra->activateWindow();
}

} // namespace

frmElaborazione::frmElaborazione(QWidget *parent) : QDialog(parent, flagsDialogo(false))
{
    setWindowTitle(nomeProdotto());
    auto *layout = new QVBoxLayout(this);

    auto *cornice = new QGroupBox(this);
    auto *testata = new QVBoxLayout(cornice);
    lblText = new QLabel(cornice);
    lblText->setAlignment(Qt::AlignCenter);
    lblText->setWordWrap(true);
    testata->addWidget(lblText);
    layout->addWidget(cornice);

    auto *Frame1 = new QGroupBox(this);
    auto *griglia = new QGridLayout(Frame1);
    lblIntegrali = aggiungiRiga(griglia, 0, QStringLiteral("Colonne integrali:"), true);
    lblCondizionate = aggiungiRiga(griglia, 1, QStringLiteral("Colonne condizionate:"), true);
    lblRidotte = aggiungiRiga(griglia, 2, QStringLiteral("Colonne ridotte:"), true);
    lblRapporto = aggiungiRiga(griglia, 3, QStringLiteral("Rapporto di riduzione:"), false);
    lblRelativo = aggiungiRiga(griglia, 4, QStringLiteral("Rapporto relativo:"), false);
    lblTentativo = aggiungiRiga(griglia, 5, QStringLiteral("Tentativo primato:"), false);
    lblCosto = aggiungiRiga(griglia, 6, QStringLiteral("Costo sistema:"), true);
    lblQuote = aggiungiRiga(griglia, 7, QStringLiteral("Numero quote:"), false);
    lblCostoQuota = aggiungiRiga(griglia, 8, QStringLiteral("Costo quota:"), false);
    lblTimer = aggiungiRiga(griglia, 9, QStringLiteral("Tempo impiegato:"), false);
    layout->addWidget(Frame1);

    auto *barre = new QGridLayout;
    Frame2 = new QGroupBox(QStringLiteral("Colonne condizionate"), this);
    auto *cond = new QVBoxLayout(Frame2);
    StatusCond = barra(QStringLiteral("#00C000"), Frame2);
    cond->addWidget(StatusCond);
    cond->addStretch();
    barre->addWidget(Frame2, 0, 0);

    fraRidotte = new QGroupBox(QStringLiteral("Colonne ridotte"), this);
    auto *rid = new QVBoxLayout(fraRidotte);
    StatusRid = barra(QStringLiteral("#C0FFC0"), fraRidotte);
    StatusSuperRid = barra(QStringLiteral("#C0FFC0"), fraRidotte);
    rid->addWidget(StatusRid);
    rid->addWidget(StatusSuperRid);
    barre->addWidget(fraRidotte, 1, 0);
    layout->addLayout(barre);

    lblStatus = new QLabel(QStringLiteral("Attendere! Elaborazione in corso..."), this);
    lblStatus->setFrameShape(QFrame::Box);
    layout->addWidget(lblStatus);

    cmdStop = new QPushButton(QStringLiteral("Annulla"), this);
    cmdStop->setDefault(true);
    layout->addWidget(cmdStop, 0, Qt::AlignHCenter);
    connect(cmdStop, &QPushButton::clicked, this, &frmElaborazione::premiStop);
    const bool due = eccessoSulloSchermo(*this).height() > 0;
    if (due)
        dueColonne(griglia, barre);
    // The designed width for each column of counts, so that their values have the room they had,
    // as far as the screen has it, and the height the font needs, so that no row is ever clipped.
    const int progettata = std::min((due ? 2 : 1) * larghezza, spazioFinestra(*this).width());
    setFixedSize(std::max(progettata, sizeHint().width()), sizeHint().height());
}

void frmElaborazione::dueColonne(QGridLayout *conteggi, QGridLayout *barre)
{
    // Where a large type makes the window taller than its screen, the counts' second half and the
    // reduced columns' bars stand to the right of the first ones.
    constexpr int righe = 5;
    for (int riga = righe; riga < conteggi->rowCount(); ++riga) {
        for (int colonna = 0; colonna < 2; ++colonna) {
            QLayoutItem *voce = conteggi->itemAtPosition(riga, colonna);
            QWidget *w = voce ? voce->widget() : nullptr;
            if (!w)
                continue;
            conteggi->removeWidget(w);
            conteggi->addWidget(w, riga - righe, colonna + 3);
        }
    }
    conteggi->setColumnMinimumWidth(2, conteggi->horizontalSpacing());
    barre->removeWidget(fraRidotte);
    barre->addWidget(fraRidotte, 0, 1);
    rimisura(conteggi->parentWidget());
}

QLabel *frmElaborazione::aggiungiRiga(QGridLayout *griglia, int riga, const QString &testo, bool grassetto)
{
    auto *etichetta = new QLabel(testo, griglia->parentWidget());
    auto *valore = new QLabel(QStringLiteral("0"), griglia->parentWidget());
    valore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (grassetto) {
        QFont f = valore->font();
        f.setBold(true);
        valore->setFont(f);
    }
    griglia->addWidget(etichetta, riga, 0);
    griglia->addWidget(valore, riga, 1);
    return valore;
}

void frmElaborazione::Elabora(int modo, clsSistema &sistema)
{
    m_sistema = &sistema;
    m_modo = modo;
    if (modo == 0) {
        // The estimate runs out of sight, and it is never put on the screen at all: a window the
        // window system knows of, however far off the screen, is one it may bring into view and give
        // the keyboard to, which the main window then never gets back. Its dialog's event loop runs
        // all the same, and keeps the main window waiting for it as a modal window does. The placement
        // of the windows on the screen leaves it where it is.
        setAttribute(Qt::WA_DontShowOnScreen);
        lasciaFuoriVista(*this);
        move(-50000 / 15, y());
    }
    // A trial or a development is left where Qt puts a dialog, for the placement of the windows to
    // centre it over the window it was asked from, by the frames the window system draws.
    // A program the user had left for another keeps the keyboard where the user put it.
    const bool programmaAttivo = QGuiApplication::applicationState() == Qt::ApplicationActive;
    QTimer::singleShot(10, this, &frmElaborazione::EseguiSviluppo);
    exec();
    if (modo == 0 && programmaAttivo)
        restituisciTastiera(parentWidget());
}

void frmElaborazione::EseguiSviluppo()
{
    const LavoroInCorso lavoro;
    m_ultimaPompa.start();
    MotoreSviluppo motore(*m_sistema, m_modo, *this);
    motore.esegui();
    if (isVisible() && nessunoPuoVedere())
        done(Accepted);
}

void frmElaborazione::pompa()
{
    if (m_ultimaPompa.isValid() && m_ultimaPompa.elapsed() < intervalloPompaMs)
        return;
    QCoreApplication::processEvents();
    m_ultimaPompa.restart();
}

void frmElaborazione::premiStop()
{
    ++m_annulla;
    if (m_annulla > 10)
        done(Rejected);
}

void frmElaborazione::reject()
{
    premiStop();
}

void frmElaborazione::mostraTitolo(const QString &testo)
{
    lblText->setText(testo);
}

void frmElaborazione::mostraIntegrali(const QString &testo)
{
    lblIntegrali->setText(testo);
}

void frmElaborazione::mostraCondizionate(const QString &didascalia, int valore)
{
    StatusCond->setFormat(didascalia);
    StatusCond->setValue(std::clamp(valore, 0, 100));
    repaint();
}

void frmElaborazione::mostraRidotte(const QString &didascalia, int valore)
{
    StatusRid->setFormat(didascalia);
    if (valore >= 0)
        StatusRid->setValue(std::min(valore, 100));
    StatusRid->repaint();
}

void frmElaborazione::mostraCondizionateTotali(const QString &testo)
{
    lblCondizionate->setText(testo);
}

void frmElaborazione::mostraTitoloRidotte(const QString &testo)
{
    fraRidotte->setTitle(testo);
}

void frmElaborazione::mostraDidascaliaOttimizzazione(const QString &didascalia)
{
    StatusSuperRid->setFormat(didascalia);
    StatusSuperRid->setValue(0);
}

void frmElaborazione::mostraBattitoOttimizzazione(int valore)
{
    StatusSuperRid->setValue(std::clamp(valore, 0, 100));
}

void frmElaborazione::mostraPrimato(const Primato &p)
{
    lblRidotte->setText(p.ridotte);
    lblRapporto->setText(p.rapporto);
    lblRelativo->setText(p.relativo);
    lblTentativo->setText(p.tentativo);
    repaint();
}

void frmElaborazione::ricercaPrimatoAvviata()
{
    cmdStop->setText(QStringLiteral("Stop"));
}

void frmElaborazione::segnaleAcustico()
{
    QApplication::beep();
}

void frmElaborazione::mostraVinciteGarantite(const TabellaVincite &tabella, int esatti)
{
    // Nobody could close it where nobody can see it.
    if (nessunoPuoVedere())
        return;
    frmVinciteGarantite finestra(this);
    finestra.RunMe(tabella, esatti);
}

void frmElaborazione::mostraRisultati(const Risultati &r)
{
    lblCondizionate->setText(r.condizionate);
    StatusCond->setFormat(r.condizionate);
    lblRidotte->setText(r.ridotte);
    lblRapporto->setText(r.rapporto);
    lblRelativo->setText(r.relativo);
    lblCosto->setText(r.costo);
    lblQuote->setText(r.quote);
    lblCostoQuota->setText(r.costoQuota);
}

void frmElaborazione::mostraTempo(const QString &testo)
{
    lblTimer->setText(testo);
}

void frmElaborazione::mostraStato(const QString &testo)
{
    lblStatus->setText(testo);
}

void frmElaborazione::concluso()
{
    lblStatus->hide();
    cmdStop->setText(QStringLiteral("Chiudi"));
    QApplication::beep();
    m_annulla = 10;
}

void frmElaborazione::nascondi()
{
    done(Rejected);
}
