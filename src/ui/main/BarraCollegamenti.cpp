#include "ui/main/BarraCollegamenti.h"

#include "ui/main/PulsanteRibbon.h"

#include <QAbstractButton>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionToolBox>

#include <algorithm>

namespace {

// Qt's styles set a group heading's label 4 pixels in from the left of its contents and 8 from the
// right, and cut what does not fit there.
constexpr int RientriEtichetta = 4 + 8;

// The width a group's heading takes to read whole, in bold as the open group's reads.
int larghezzaIntestazione(const QAbstractButton &intestazione, const QString &testo)
{
    QStyleOptionToolBox opzioni;
    opzioni.initFrom(&intestazione);
    opzioni.text = testo;
    const QRect contenuto =
        intestazione.style()->subElementRect(QStyle::SE_ToolBoxTabContents, &opzioni, &intestazione);
    QFont grassetto = intestazione.font();
    grassetto.setBold(true);
    return QFontMetrics(grassetto).size(Qt::TextShowMnemonic, testo).width() + RientriEtichetta +
           intestazione.width() - contenuto.width();
}

} // namespace

BarraCollegamenti::BarraCollegamenti(const QString &nome, QWidget *parent) : QToolBox(parent)
{
    setObjectName(nome);
}

void BarraCollegamenti::aggiungiGruppo(const QString &chiave, const QString &testo, const QString &nome,
                                       QWidget *pannello)
{
    pannello->setProperty("chiaveGruppo", chiave);
    pannello->setProperty("nomeGruppo", nome);
    addItem(pannello, testo);
    if (m_stretta)
        adattaDidascalie();
    if (QScrollArea *area = areaDi(pannello))
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A caption that turns bold asks for more room: the bar follows.
    pannello->installEventFilter(this);
    adattaLarghezza();
}

void BarraCollegamenti::apriGruppo(const QString &chiave)
{
    for (int i = 0; i < count(); ++i) {
        if (widget(i)->property("chiaveGruppo").toString() == chiave)
            setCurrentIndex(i);
    }
}

QString BarraCollegamenti::gruppoAperto() const
{
    return currentWidget() ? currentWidget()->property("chiaveGruppo").toString() : QString();
}

void BarraCollegamenti::setLarghezzaMinima(int pixel)
{
    m_larghezzaMinima = pixel;
    adattaLarghezza();
}

void BarraCollegamenti::stringi()
{
    m_stretta = true;
    adattaDidascalie();
    setLarghezzaMinima(0);
}

void BarraCollegamenti::accorciaIntestazioni()
{
    m_intestazioniAccorciate = true;
    adattaLarghezza();
}

void BarraCollegamenti::adattaDidascalie()
{
    const QList<PulsanteRibbon *> pulsanti = findChildren<PulsanteRibbon *>();
    int parola = 0;
    for (const PulsanteRibbon *p : pulsanti)
        parola = std::max(parola, p->parolaPiuLarga());
    for (PulsanteRibbon *p : pulsanti)
        p->setLarghezzaDidascalia(parola);
}

bool BarraCollegamenti::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::LayoutRequest)
        adattaLarghezza();
    return QToolBox::eventFilter(oggetto, evento);
}

QScrollArea *BarraCollegamenti::areaDi(QWidget *pannello)
{
    // The tool box shows each group in a scroll area of its own, whose viewport holds the group.
    QWidget *vista = pannello->parentWidget();
    return vista ? qobject_cast<QScrollArea *>(vista->parentWidget()) : nullptr;
}

void BarraCollegamenti::adattaLarghezza()
{
    const QMargins margini = contentsMargins();
    int larghezza = m_larghezzaMinima;
    for (int i = 0; i < count(); ++i) {
        QWidget *pannello = widget(i);
        const QScrollArea *area = areaDi(pannello);
        if (!area)
            continue;
        larghezza = std::max(larghezza, pannello->minimumSizeHint().width() +
                                            area->verticalScrollBar()->sizeHint().width() +
                                            2 * area->frameWidth() + margini.left() + margini.right());
    }
    // Each group's heading, one of the tool box's own buttons, reads whole, unless it may be cut.
    const QList<QAbstractButton *> intestazioni = findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < count() && i < intestazioni.size() && !m_intestazioniAccorciate; ++i)
        larghezza = std::max(larghezza, larghezzaIntestazione(*intestazioni[i], itemText(i)) +
                                            margini.left() + margini.right());
    if (larghezza != minimumWidth())
        setMinimumWidth(larghezza);
}
