/*
 * Keeps the chosen number as the text of a hidden box, which the arrows, setValore and the keys of
 * watched widgets change. Each change of that text emits valoreCambiato, calls to setValore
 * included.
 */
#include "conditions/FrecceIndice.h"

#include "engine/forms/UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

FrecceIndice::FrecceIndice(int minimo, int massimo, QWidget *parent)
    : QWidget(parent), m_valore(new QLineEdit(QString::number(minimo), this)),
      m_frecce(new UpDown(m_valore, minimo, massimo, this)), m_minimo(minimo), m_massimo(massimo)
{
    // The arrows step the value of a box, which stays out of sight.
    m_valore->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frecce);
    connect(m_valore, &QLineEdit::textChanged, this, [this] { emit valoreCambiato(valore()); });
}

int FrecceIndice::valore() const
{
    // setValore stores its argument unchecked and text that is no number reads as 0, so the range
    // is applied here: from 1 to 10, a stored 25 reads as 10.
    return std::clamp(m_valore->text().toInt(), m_minimo, m_massimo);
}

void FrecceIndice::setValore(int valore)
{
    // Setting the text already there emits no signal.
    m_valore->setText(QString::number(valore));
}

void FrecceIndice::comandaDa(QWidget *widget)
{
    widget->installEventFilter(this);
}

bool FrecceIndice::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(evento)->key();
        if (tasto == Qt::Key_Up || tasto == Qt::Key_Down) {
            m_frecce->passo(tasto == Qt::Key_Up ? 1 : -1);
            // Consumes the key, so the watched widget doesn't act on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}
