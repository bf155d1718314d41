#include "ui/main/PannelloAssistente.h"

#include "core/forms/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

EtichettaLink::EtichettaLink(const QString &nome, bool cliccabile, QWidget *parent)
    : QLabel(parent), m_cliccabile(cliccabile)
{
    setObjectName(nome);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    if (cliccabile) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setStyleSheet(QStringLiteral("color: #1f4e9c; text-decoration: underline; font-weight: bold;"));
    } else {
        setStyleSheet(QStringLiteral("color: #5a5a5a; font-style: italic;"));
    }
}

void EtichettaLink::keyPressEvent(QKeyEvent *e)
{
    const bool segui = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
    if (m_cliccabile && segui) {
        emit cliccata(mapToGlobal(rect().bottomLeft()));
        return;
    }
    QLabel::keyPressEvent(e);
}

void EtichettaLink::mouseReleaseEvent(QMouseEvent *e)
{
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
        l->setStyleSheet(QStringLiteral("font-weight: bold; color: #7a1f1f;"));
        colonna->addWidget(l);
    };
    auto testo = [&](const QString &nome) {
        auto *l = new QLabel(this);
        l->setObjectName(nome);
        l->setWordWrap(true);
        l->setFixedWidth(larghezza);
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

    for (const QString &nome : etichetteLinkAssistente()) {
        const bool connettivo = nome == QLatin1String("lblOppure") || nome == QLatin1String("lblPoi");
        auto *l = new EtichettaLink(nome, !connettivo, contenitore);
        l->setFixedWidth(larghezza);
        l->hide();
        connect(l, &EtichettaLink::cliccata, this,
                [this, nome](const QPoint &p) { emit linkCliccato(nome, p); });
        m_link.insert(nome, l);
    }
}

void PannelloAssistente::AggiornaAssistente(int codicePannello, bool salvato, SenzaColonne perche)
{
    const ContenutoAssistente c = contenutoAssistente(codicePannello, salvato, perche);
    // Each label takes the height its text needs at the panel's width, fixed, so that the
    // bar's scrolling never makes the layout wrap the texts again and again.
    auto adatta = [](QLabel *l, const QString &testo) {
        l->setText(testo);
        l->setFixedHeight(l->heightForWidth(l->width()));
    };
    adatta(m_stato, c.stato);
    adatta(m_cosaFare, c.cosaFare);
    for (EtichettaLink *l : std::as_const(m_link)) {
        l->hide();
        m_colonnaLink->removeWidget(l);
    }
    for (const ContenutoAssistente::Link &voce : c.link) {
        EtichettaLink *l = m_link.value(voce.nome);
        adatta(l, voce.testo);
        m_colonnaLink->addWidget(l);
        l->show();
    }
}
