/*
 * Builds the side panel once, with every link label it can ever show, and then only changes texts
 * and visibility. A refresh asks for the content that fits the panel code, fills the two texts,
 * empties the links' column and puts back the links wanted, in the order given. Each text fixes
 * its own height after a change of text, width or font. A click or key on a link goes up as the
 * label's signal, and the panel sends it on with the link's name.
 */
#include "ui/main/PannelloAssistente.h"

#include "core/forms/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// The panel's colours and weights go into the palette and the font, not a style sheet: a style
// sheet's font is taken when the label is first styled and would keep the type the desktop had
// then, while the panel's font follows the desktop's.
void impostaAspetto(QWidget *w, const QColor &colore, bool grassetto, bool corsivo, bool sottolineato)
{
    // Only the text colour is set; the other roles still come from the parent and the application.
    QPalette tavolozza;
    tavolozza.setColor(QPalette::WindowText, colore);
    w->setPalette(tavolozza);
    // Only the attributes asked for are set, so family and size go on being inherited. Passing
    // false to the setters would pin the attribute instead of leaving it alone.
    QFont f;
    if (grassetto)
        f.setBold(true);
    if (corsivo)
        f.setItalic(true);
    if (sottolineato)
        f.setUnderline(true);
    w->setFont(f);
}

} // namespace

TestoAssistente::TestoAssistente(const QString &nome, int larghezza, QWidget *parent) : QLabel(parent)
{
    setObjectName(nome);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setFixedWidth(larghezza);
}

void TestoAssistente::mostra(const QString &testo)
{
    setText(testo);
    adatta();
}

void TestoAssistente::setLarghezza(int pixel)
{
    // The fixed width resizes the label at once, so the height is then worked out on the new
    // width.
    setFixedWidth(pixel);
    adatta();
}

void TestoAssistente::changeEvent(QEvent *e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        adatta();
}

void TestoAssistente::adatta()
{
    // Nothing to fit before the first text.
    if (const int altezza = heightForWidth(width()); altezza >= 0)
        setFixedHeight(altezza);
}

EtichettaLink::EtichettaLink(const QString &nome, bool cliccabile, int larghezza, QWidget *parent)
    : TestoAssistente(nome, larghezza, parent), m_cliccabile(cliccabile)
{
    if (cliccabile) {
        // Only a clickable label takes the focus; Tab passes over the connecting words.
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        impostaAspetto(this, QColor(0x1f, 0x4e, 0x9c), true, false, true);
    } else {
        impostaAspetto(this, QColor(0x5a, 0x5a, 0x5a), false, true, false);
    }
}

void EtichettaLink::keyPressEvent(QKeyEvent *e)
{
    const bool segui = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
    if (m_cliccabile && segui) {
        // The keyboard has no pointer position, so the label's lower left corner stands in for it.
        emit cliccata(mapToGlobal(rect().bottomLeft()));
        return;
    }
    QLabel::keyPressEvent(e);
}

void EtichettaLink::mouseReleaseEvent(QMouseEvent *e)
{
    // A press dragged off the label and released outside does not follow the link.
    if (m_cliccabile && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit cliccata(e->globalPosition().toPoint());
    QLabel::mouseReleaseEvent(e);
}

PannelloAssistente::PannelloAssistente(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("panelAssistente"));
    const int larghezza = pixelDaTwips(2400, this);
    // Each block sits 120 twips below the one above it; a hidden link takes no room.
    auto *colonna = new QVBoxLayout(this);
    colonna->setSpacing(pixelDaTwips(120, this));

    auto titolo = [&](const QString &nome, const QString &testo) {
        auto *l = new QLabel(testo, this);
        l->setObjectName(nome);
        impostaAspetto(l, QColor(0x7a, 0x1f, 0x1f), true, false, false);
        colonna->addWidget(l);
    };
    auto testo = [&](const QString &nome) {
        auto *l = new TestoAssistente(nome, larghezza, this);
        colonna->addWidget(l);
        return l;
    };
    titolo(QStringLiteral("Label1"), QStringLiteral("Stato del sistema"));
    m_stato = testo(QStringLiteral("lblStato"));
    titolo(QStringLiteral("lblCosaFareTitle"), QStringLiteral("Cosa fare ora . . ."));
    m_cosaFare = testo(QStringLiteral("lblCosafare"));

    auto *contenitore = new QWidget(this);
    m_colonnaLink = new QVBoxLayout(contenitore);
    m_colonnaLink->setContentsMargins(0, 0, 0, 0);
    m_colonnaLink->setSpacing(pixelDaTwips(120, this));
    colonna->addWidget(contenitore);
    colonna->addStretch(1);

    // The labels start hidden and outside the column's layout; the container owns them, and the
    // hash finds them by name. "lblOppure" and "lblPoi" only join links, so they are not
    // clickable.
    for (const QString &nome : etichetteLinkAssistente()) {
        const bool connettivo = nome == QLatin1String("lblOppure") || nome == QLatin1String("lblPoi");
        auto *l = new EtichettaLink(nome, !connettivo, larghezza, contenitore);
        l->hide();
        connect(l, &EtichettaLink::cliccata, this,
                [this, nome](const QPoint &p) { emit linkCliccato(nome, p); });
        m_link.insert(nome, l);
    }
}

// Hidden links get the width too, so they are right when a later refresh shows them.
void PannelloAssistente::setLarghezzaTesti(int pixel)
{
    m_stato->setLarghezza(pixel);
    m_cosaFare->setLarghezza(pixel);
    for (EtichettaLink *l : std::as_const(m_link))
        l->setLarghezza(pixel);
}

void PannelloAssistente::AggiornaAssistente(int codicePannello, bool salvato, SenzaColonne perche)
{
    const ContenutoAssistente c = contenutoAssistente(codicePannello, salvato, perche);
    m_stato->mostra(c.stato);
    m_cosaFare->mostra(c.cosaFare);
    // All links leave the layout first, because addWidget appends: one left in would keep its old
    // place and upset the new order.
    for (EtichettaLink *l : std::as_const(m_link)) {
        l->hide();
        m_colonnaLink->removeWidget(l);
    }
    for (const ContenutoAssistente::Link &voce : c.link) {
        // The name must be one the constructor made a label for; any other gives a null pointer.
        EtichettaLink *l = m_link.value(voce.nome);
        l->mostra(voce.testo);
        m_colonnaLink->addWidget(l);
        l->show();
    }
}
