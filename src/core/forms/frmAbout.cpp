/*
 * Builds a modal box of fixed size with its parts placed by hand, in twips turned into pixels for
 * the box's screen. The constructor creates and places the parts but leaves the texts that vary
 * empty; RunMe fills them in and then runs the dialog, so it is the call that shows a complete
 * box. The site's label opens its own text in the browser, and OK ends the dialog.
 */
#include "core/forms/frmAbout.h"

#include "core/Globali.h"
#include "core/avvio/Versione.h"
#include "core/forms/Twips.h"
#include "core/mkzFunzioniHTMLBrowser.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>

namespace {

// A label that acts as a link: the address is whatever text it shows when the mouse is released,
// so changing the text changes the target too.
class EtichettaSito : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        mkzApriBrowser(text());
        QLabel::mouseReleaseEvent(e);
    }
};

} // namespace

frmAbout::frmAbout(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(pixelDaTwips(6960, this), pixelDaTwips(5355, this));
    // Takes position and size in twips, in the order x, y, width, height; each is rounded on its
    // own.
    auto posa = [this](QWidget *w, int x, int y, int l, int a) {
        w->setGeometry(pixelDaTwips(x, this), pixelDaTwips(y, this), pixelDaTwips(l, this),
                       pixelDaTwips(a, this));
    };

    auto *immagine = new QSvgWidget(QStringLiteral(":/main/bitmap130.svg"), this);
    immagine->setObjectName(QStringLiteral("Image1"));
    immagine->setStyleSheet(QStringLiteral("border: 1px solid #404040;"));
    posa(immagine, 150, 150, 1530, 3810);

    m_titolo = new QLabel(this);
    m_titolo->setObjectName(QStringLiteral("lblTitle"));
    m_titolo->setStyleSheet(QStringLiteral("font-weight: bold; color: black;"));
    posa(m_titolo, 1860, 180, 4900, 300);
    m_versione = new QLabel(this);
    m_versione->setObjectName(QStringLiteral("lblVersion"));
    posa(m_versione, 1860, 660, 4900, 300);
    m_sito = new EtichettaSito(this);
    m_sito->setObjectName(QStringLiteral("lblSito"));
    m_sito->setStyleSheet(QStringLiteral("color: #0000ff; text-decoration: underline;"));
    m_sito->setCursor(Qt::PointingHandCursor);
    // Only moved, not sized: its text is not known yet, and RunMe fits the label to it.
    m_sito->move(pixelDaTwips(1860, this), pixelDaTwips(1110, this));

    auto *linea = new QFrame(this);
    linea->setObjectName(QStringLiteral("Line1"));
    linea->setFrameShape(QFrame::HLine);
    linea->setStyleSheet(QStringLiteral("color: #808080;"));
    // Spans the whole box, so it relies on the fixed size set above; its thickness of 2 is in
    // pixels, not twips.
    linea->setGeometry(0, pixelDaTwips(4095, this), width(), 2);

    m_avvertenza = new QLabel(this);
    m_avvertenza->setObjectName(QStringLiteral("lblDisclaimer"));
    m_avvertenza->setWordWrap(true);
    posa(m_avvertenza, 150, 4230, 5130, 1065);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    posa(ok, 5580, 4890, 1260, 345);
    // Accepting ends the exec() in RunMe, which then returns to its caller.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAbout::RunMe()
{
    setWindowTitle(QStringLiteral("Informazioni su") + QLatin1Char(' ') + nomeProdotto());
    m_versione->setText(QStringLiteral("Versione") + QLatin1Char(' ') + versioneProgramma());
    m_titolo->setText(nomeProdotto());
    m_avvertenza->setText(
        QStringLiteral("Attenzione: questo programma è tutelato dalle leggi sul diritto "
                       "d'autore. La riproduzione o la distribuzione non autorizzata, anche "
                       "parziale, sarà perseguita a norma di legge."));
    m_sito->setText(gSitoWeb);
    // Shrinks or widens the label to the address, so that the hand pointer and the click cover
    // just the text.
    m_sito->adjustSize();
    exec();
}
