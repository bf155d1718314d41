/*
 * Shows a frameless start window, kept in front, with the version, a notice and a line telling the
 * operation in progress. RunMe fills it in, centres it and shows it; setOperazione then changes
 * the line and draws it at once, so progress is seen while the caller is still busy. RunMeAuto
 * closes the window a second later, which also deletes it.
 */
#include "core/forms/frmSplash.h"

#include "core/avvio/Versione.h"
#include "core/forms/Twips.h"
#include "core/forms/mkzFunzioniFinestra.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>

namespace {

// Position and size are in twips. The label belongs to padre, which deletes it, and has no
// background of its own, so the picture painted beneath shows through.
QLabel *etichetta(QWidget *padre, const QString &nome, int x, int y, int larghezza, int altezza,
                  const QString &stile)
{
    auto *l = new QLabel(padre);
    l->setObjectName(nome);
    l->setGeometry(pixelDaTwips(x, padre), pixelDaTwips(y, padre), pixelDaTwips(larghezza, padre),
                   pixelDaTwips(altezza, padre));
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setStyleSheet(stile);
    l->setWordWrap(true);
    return l;
}

} // namespace

frmSplash::frmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    // Closing destroys the object: it must be created with new, and no pointer to it used after it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(pixelDaTwips(7500, this), pixelDaTwips(3750, this));
    m_versione = etichetta(this, QStringLiteral("lblVersione"), 720, 1650, 5775, 300,
                           QStringLiteral("color: white; font-family: 'Liberation Sans'; font-size: 8.25pt; "
                                          "font-weight: bold;"));
    m_operazione = etichetta(this, QStringLiteral("lblOperazione"), 630, 1980, 6435, 330,
                             QStringLiteral("color: #404040; font-family: 'Liberation Sans'; font-size: 9pt; "
                                            "font-weight: bold; font-style: italic;"));
    m_operazione->setText(QStringLiteral("Inizializzazione in corso..."));
    m_avviso =
        etichetta(this, QStringLiteral("lblAvviso"), 630, 2340, 6615, 795,
                  QStringLiteral("color: #404040; font-family: 'Liberation Sans'; font-size: 8.25pt;"));
}

// The picture is stretched to the whole window; the labels, being children, are drawn over it.
void frmSplash::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QSvgRenderer(QStringLiteral(":/main/bitmap120.svg")).render(&p, rect());
}

void frmSplash::RunMe()
{
    SempreInPrimoPiano(true);
    m_avviso->setText(QStringLiteral("Questo programma è protetto dalle leggi sul diritto d'autore.\n"
                                     "Il gioco è vietato ai minori di 18 anni: gioca con moderazione."));
    m_versione->setText(QStringLiteral("Release ") + versioneProgramma());
    // On the desktop's main screen, not on whichever screen holds the corner new windows start from.
    if (QScreen *schermo = QGuiApplication::primaryScreen()) {
        setScreen(schermo);
        // Screen centre less half the window: at 96 dots per inch the window is 500 by 250, so on
        // a 1920 by 1080 screen at the origin it goes to (959, 539) - (249, 124) = (710, 415).
        move(schermo->geometry().center() - rect().center());
    }
    show();
    // Lets the window system's events through now, without waiting for the main event loop.
    QApplication::processEvents();
}

void frmSplash::SempreInPrimoPiano(bool sopra)
{
    mkzFinestraSempreInPrimoPiano(this, sopra);
}

void frmSplash::setOperazione(const QString &testo)
{
    m_operazione->setText(testo);
    // Draws the new text immediately rather than queuing it. The call after it runs pending
    // events, so other handlers may run before this method returns.
    repaint();
    QApplication::processEvents();
}

void frmSplash::RunMeAuto()
{
    // Returns at once; the close comes only if events are being processed by then. With this as
    // context, the timer does nothing if the window has been destroyed earlier.
    QTimer::singleShot(1000, this, &QWidget::close);
}

QString frmSplash::versione() const
{
    return m_versione->text();
}

QString frmSplash::operazione() const
{
    return m_operazione->text();
}
