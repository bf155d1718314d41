#include "app/ChiusuraSuRichiesta.h"

#include "app/ApplicazioneProgramma.h"
#include "core/SegnaliProcesso.h"
#include "core/forms/ChiusuraInCorso.h"
#include "core/forms/LavoroInCorso.h"
#include "core/forms/ModificheInSospeso.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QScopeGuard>

#include <algorithm>

namespace {

// The windows on the screen, menus and tips aside.
QList<QWidget *> finestreAperte()
{
    QList<QWidget *> aperte = QApplication::topLevelWidgets();
    aperte.removeIf([](const QWidget *w) {
        return !w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip;
    });
    return aperte;
}

// A message that waits for the user's choice between answers; one with its OK alone is only read.
bool domandaAperta(const QWidget &finestra)
{
    const auto *messaggio = qobject_cast<const QMessageBox *>(&finestra);
    if (!messaggio)
        return false;
    const QList<QAbstractButton *> pulsanti = messaggio->buttons();
    return std::count_if(pulsanti.cbegin(), pulsanti.cend(), [messaggio](QAbstractButton *p) {
               return messaggio->buttonRole(p) != QMessageBox::HelpRole;
           }) > 1;
}

} // namespace

ChiusuraSuRichiesta::ChiusuraSuRichiesta(std::function<void()> primaDiChiedere)
    : m_primaDiChiedere(std::move(primaDiChiedere))
{
    m_attesa.setInterval(100);
    connect(&m_attesa, &QTimer::timeout, this, &ChiusuraSuRichiesta::controllaAttesa);
}

void ChiusuraSuRichiesta::richiesta(int segnale)
{
    if (m_stato == Stato::Nessuna) {
        m_segnale = segnale;
        m_stato = Stato::InCorso;
        finisceAllErrore([this] {
            if (m_primaDiChiedere)
                m_primaDiChiedere();
            avanza();
        });
    } else if (m_stato == Stato::AttesaChiusura) {
        // A window still winding down its work is asked again, as a user presses its close box again.
        passo();
    }
}

void ChiusuraSuRichiesta::passo()
{
    finisceAllErrore([this] { avanza(); });
}

void ChiusuraSuRichiesta::finisceAllErrore(const std::function<void()> &fase)
{
    try {
        fase();
    } catch (...) {
        rifiutata();
        throw;
    }
}

void ChiusuraSuRichiesta::avanza()
{
    m_stato = Stato::InCorso;
    m_attesa.stop();
    // An open menu closes as a click elsewhere closes it.
    for (QWidget *menu = QApplication::activePopupWidget(); menu; menu = QApplication::activePopupWidget())
        if (!menu->close() || menu == QApplication::activePopupWidget())
            break;
    if (QWidget *modale = QApplication::activeModalWidget()) {
        // What a close put up while it decides (the file dialog of the save its question led to, a
        // name half typed there) is the close's own question, and the user's.
        if (domandaAperta(*modale) || ChiusuraInCorso::attiva()) {
            attendiRisposta(modale);
            return;
        }
        const QPointer<QWidget> finestra(modale);
        const bool chiesto = chiudiChiedendo([modale] {
            if (auto *sospese = dynamic_cast<ModificheInSospeso *>(modale))
                sospese->chiudiAllaFine();
            else
                modale->close();
        });
        if (m_chiusuraFallita) {
            rifiutata();
            return;
        }
        if (finestra && finestra->isVisible()) {
            rimastaAperta(chiesto);
            return;
        }
        // The window under it once the closed one's own loop has ended.
        QTimer::singleShot(0, this, &ChiusuraSuRichiesta::passo);
        return;
    }
    const bool chiesto = chiudiChiedendo([] { QApplication::closeAllWindows(); });
    if (m_chiusuraFallita) {
        rifiutata();
        return;
    }
    if (!finestreAperte().isEmpty()) {
        rimastaAperta(chiesto);
        return;
    }
    m_stato = Stato::Conclusa;
    // Every loop ends, those of a start still under way too.
    QCoreApplication::exit(codice());
}

bool ChiusuraSuRichiesta::chiudiChiedendo(const std::function<void()> &chiusura)
{
    m_chiesto = false;
    QCoreApplication::instance()->installEventFilter(this);
    const auto fine = qScopeGuard([this] { QCoreApplication::instance()->removeEventFilter(this); });
    // The program's net tells an error that escapes a window's close event, and the window stays.
    const int errori = ApplicazioneProgramma::erroriColti();
    chiusura();
    m_chiusuraFallita = ApplicazioneProgramma::erroriColti() != errori;
    return m_chiesto;
}

bool ChiusuraSuRichiesta::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::Show && oggetto->isWidgetType()) {
        const auto *finestra = static_cast<QWidget *>(oggetto);
        if (finestra->isWindow() && finestra->isModal())
            m_chiesto = true;
    }
    return false;
}

void ChiusuraSuRichiesta::rimastaAperta(bool chiesto)
{
    if (chiesto) {
        rifiutata();
        return;
    }
    // Nothing asked: a window stops its work first (a development, a print job) and closes then, or
    // stays open on what the work came to. Whichever one closes, the windows left are closed again.
    m_stato = Stato::AttesaChiusura;
    m_alLavoro = LavoroInCorso::attivo();
    m_aperte.clear();
    for (QWidget *w : finestreAperte())
        m_aperte.append(w);
    m_attesa.start();
}

void ChiusuraSuRichiesta::attendiRisposta(QWidget *domanda)
{
    m_stato = Stato::AttesaRisposta;
    m_domanda = domanda;
    m_domandaDiChiusura = ChiusuraInCorso::attiva();
    m_aperte.clear();
    for (QWidget *w : finestreAperte())
        if (w != domanda)
            m_aperte.append(w);
    // Looked at as soon as the code that asked has acted on the answer, and then at intervals while
    // the windows the answer opened are open.
    if (auto *dialogo = qobject_cast<QDialog *>(domanda))
        connect(dialogo, &QDialog::finished, this,
                [this] { QTimer::singleShot(0, this, &ChiusuraSuRichiesta::controllaAttesa); });
    m_attesa.start();
}

void ChiusuraSuRichiesta::controllaAttesa()
{
    if (m_stato == Stato::AttesaChiusura) {
        // Nobody may be there to close what the stopped work shows (its results, the guaranteed wins,
        // its error): the request goes on as each such window comes up, and once the work has
        // stopped with its window left open.
        if (unaChiusa() || unaNuova() || (m_alLavoro && !LavoroInCorso::attivo()))
            passo();
        return;
    }
    if (m_stato != Stato::AttesaRisposta || (m_domanda && m_domanda->isVisible()))
        return;
    // The windows the answer opens (a file's name asked for a save) are the user's too.
    if (unaNuova())
        return;
    if (!m_domandaDiChiusura) {
        passo();
        return;
    }
    // The close goes on with the answer (a save) before it is known whether the window stays.
    if (ChiusuraInCorso::attiva())
        return;
    if (unaChiusa())
        passo();
    else
        rifiutata();
}

bool ChiusuraSuRichiesta::unaChiusa() const
{
    return std::any_of(m_aperte.cbegin(), m_aperte.cend(),
                       [](const QPointer<QWidget> &w) { return !w || !w->isVisible(); });
}

bool ChiusuraSuRichiesta::unaNuova() const
{
    QWidget *modale = QApplication::activeModalWidget();
    return modale && !m_aperte.contains(modale);
}

void ChiusuraSuRichiesta::rifiutata()
{
    scartaRichiesteGiunte();
    m_attesa.stop();
    m_domanda = nullptr;
    m_aperte.clear();
    m_segnale = 0;
    m_stato = Stato::Nessuna;
}
