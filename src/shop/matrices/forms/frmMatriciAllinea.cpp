/*
 * Runs the compaction inside a modal window. RunMe enters the modal loop, the first show event
 * queues the work, and the work ends the loop through done(). Progress comes back through a
 * callback that paints the bar itself.
 */
#include "shop/matrices/forms/frmMatriciAllinea.h"

#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/avvio/Versione.h"
#include "core/forms/LarghezzaTitolo.h"
#include "engine/forms/FinestraDialogo.h"
#include "shop/matrices/CompattaMatrici.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

frmMatriciAllinea::frmMatriciAllinea(QWidget *parent) : QDialog(parent, flagsDialogo(false))
{
    setWindowTitle(QStringLiteral("ATTENDERE! Allineamento matrici in corso..."));
    m_barra = new QProgressBar(this);
    m_barra->setObjectName(QStringLiteral("ProgressBar1"));
    m_barra->setRange(0, 100);
    m_barra->setValue(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_barra);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The window is as wide as its bar: the bar takes the room the title bar needs for the whole title.
    const QMargins margini = layout->contentsMargins();
    m_barra->setMinimumWidth(std::max(360, larghezzaPerTitolo(*this) - margini.left() - margini.right()));
}

void frmMatriciAllinea::RunMe()
{
    exec();
}

void frmMatriciAllinea::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window can be shown more than once; the work must start only once.
    if (m_avviata)
        return;
    m_avviata = true;
    // The zero timer lets the show event finish before the long work begins.
    QTimer::singleShot(0, this, &frmMatriciAllinea::AllineaMatrici);
}

void frmMatriciAllinea::AllineaMatrici()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The event loop does not turn during the work, so painting is forced here and in the
    // callback.
    repaint();
    const QString errore = ::AllineaMatrici(gMatriciPath, [this](int percento) {
        // A percentage that does not grow costs no repaint.
        if (percento > m_barra->value()) {
            m_barra->setValue(percento);
            m_barra->repaint();
        }
    });
    QGuiApplication::restoreOverrideCursor();
    if (!errore.isEmpty())
        Prompter::get().messaggio(errore, Prompter::SoloOk, Prompter::Critico, nomeProdotto());
    // Not reject(), which does nothing here; a failure closes the window too.
    done(QDialog::Accepted);
}
