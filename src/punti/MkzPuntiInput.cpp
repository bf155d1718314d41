// Keyboard cursor, mouse presses on the score parts and the forwarding of the parts' events
// as the control's own.
#include "punti/MkzPunti.h"

#include "punti/BottonePunto.h"
#include "punti/CodiciTasti.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Tab and Shift+Tab (which Qt reports as Backtab) belong to focus navigation, so callers raise no
// key signal for them and let the event through.
bool tastoDiTabulazione(const QKeyEvent *tasto)
{
    return tasto->key() == Qt::Key_Tab || tasto->key() == Qt::Key_Backtab;
}

} // namespace

// Returns null for anything that is neither a score button nor a LED, such as a caption. The
// pointer leads into m_parti and holds only until that hash is next modified.
const MkzPunti::Parte *MkzPunti::partePunteggio(QObject *oggetto) const
{
    const auto parte = m_parti.constFind(oggetto);
    return parte == m_parti.constEnd() ? nullptr : &parte.value();
}

bool MkzPunti::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == m_picKey) {
        switch (evento->type()) {
        case QEvent::KeyPress: return TastoCursore(static_cast<QKeyEvent *>(evento));
        case QEvent::KeyRelease: {
            const auto *tasto = static_cast<QKeyEvent *>(evento);
            if (!tastoDiTabulazione(tasto))
                emit KeyUp(CodiceTasto(tasto->key()), StatoShift(tasto->modifiers()));
            return false;
        }
        case QEvent::FocusIn:
            // The range or the recovery setting may have changed while the focus was elsewhere, so
            // the cursor is brought in line with them before it is drawn.
            m_cursore.limita(m_minimo, m_massimo, recuperiAttivi());
            MostraCursore();
            return false;
        case QEvent::FocusOut: NascondiCursore(); return false;
        default: return false;
        }
    }

    if (oggetto == m_cboLivelli) {
        if (evento->type() == QEvent::KeyPress) {
            const auto *tasto = static_cast<QKeyEvent *>(evento);
            if (!tastoDiTabulazione(tasto)) {
                emit KeyDown(CodiceTasto(tasto->key()), StatoShift(tasto->modifiers()));
                // A character code of 0 means the key types nothing: the host then gets KeyDown
                // without KeyPress.
                if (const int carattere = CodiceCarattere(tasto->key(), tasto->text()))
                    emit KeyPress(carattere);
            }
        } else if (evento->type() == QEvent::KeyRelease) {
            const auto *tasto = static_cast<QKeyEvent *>(evento);
            if (!tastoDiTabulazione(tasto))
                emit KeyUp(CodiceTasto(tasto->key()), StatoShift(tasto->modifiers()));
        } else if (evento->type() == QEvent::MouseButtonDblClick) {
            emit DblClick();
        }
        // The combo box is only observed; it still handles each event itself.
        return false;
    }

    // The captions have no entry in m_parti, so they are recognised by pointer.
    const bool etichetta =
        oggetto == m_lblLivello || oggetto == m_lblDescrizionePresenze || oggetto == m_lblDescrizioneRecuperi;
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (etichetta || partePunteggio(oggetto))
            return EventoMouseParte(static_cast<QWidget *>(oggetto), static_cast<QMouseEvent *>(evento));
        return false;
    default: return false;
    }
}

// True swallows the event. Captions and LEDs are handled entirely here, since an event they left
// unaccepted would travel up to the control and be reported a second time by its own mouse
// handlers. Button events are reported and then passed on.
bool MkzPunti::EventoMouseParte(QWidget *parte, QMouseEvent *evento)
{
    const Parte *punteggio = partePunteggio(parte);
    const bool bottone = punteggio && punteggio->riga != Riga::Led;
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
        if (punteggio)
            return PremiParte(*punteggio, evento);
        InoltraMouse(QEvent::MouseButtonPress, parte, evento);
        if (evento->button() == Qt::LeftButton)
            m_premuto = parte;
        return true;
    case QEvent::MouseButtonDblClick:
        // Qt delivers the second press of a quick pair as a double click instead of a press.
        // Without this branch, two fast clicks on a button would toggle it once.
        if (bottone) // a quick second press on a button toggles again
            return PremiParte(*punteggio, evento);
        emit DblClick();
        return true;
    case QEvent::MouseButtonRelease: {
        InoltraMouse(QEvent::MouseButtonRelease, parte, evento);
        if (bottone)
            return false; // the button's own click follows
        // The part pressed keeps receiving the mouse while the button is down, so a release can
        // arrive from outside it; dragging off the part before letting go cancels the click.
        const bool clic = evento->button() == Qt::LeftButton && m_premuto == parte &&
                          parte->rect().contains(evento->position().toPoint());
        m_premuto = nullptr;
        if (clic)
            emit Click();
        return true;
    }
    default: InoltraMouse(QEvent::MouseMove, parte, evento); return !bottone;
    }
}

// Any mouse button toggles; the presence row and the LED act on P, the recovery row on R.
bool MkzPunti::PremiParte(Parte parte, QMouseEvent *evento)
{
    QWidget *widget = nullptr;
    switch (parte.riga) {
    case Riga::Presenze: widget = m_cmdPre[std::size_t(parte.punteggio)]; break;
    case Riga::Led: widget = m_imgLed[std::size_t(parte.punteggio)]; break;
    case Riga::Recuperi: widget = m_cmdRec[std::size_t(parte.punteggio)]; break;
    }

    if (parte.riga == Riga::Recuperi)
        m_cursore.poniRecupero(parte.punteggio, m_massimo);
    else
        m_cursore.poniPresenza(parte.punteggio);
    // A button brings the keyboard to the control and the cursor with it; a LED takes no
    // focus, so the cursor's picture follows at the next focus gain.
    if (parte.riga != Riga::Led) {
        // Setting the focus on a widget that already has it raises no FocusIn, so the cursor is
        // redrawn directly. Otherwise the FocusIn branch of eventFilter draws it.
        if (m_picKey->hasFocus())
            MostraCursore();
        else
            m_picKey->setFocus(Qt::MouseFocusReason);
    }

    // The score changes before MouseDown and Click are raised, so handlers of those two signals
    // read the new values.
    if (parte.riga == Riga::Recuperi)
        CambiaRecupero(parte.punteggio);
    else
        CambiaPresenza(parte.punteggio);
    AggiornaLed();
    InoltraMouse(QEvent::MouseButtonPress, widget, evento);
    emit Click();

    if (parte.riga != Riga::Led)
        return false; // the button goes on to show itself pressed
    if (evento->button() == Qt::LeftButton)
        m_premuto = widget;
    return true;
}

// Maps a part's local position to the control: with a part at (40, 12), a press at (3, 5) inside
// it is reported as (43, 17). The part must be a descendant of the control for mapTo to work.
void MkzPunti::InoltraMouse(QEvent::Type tipo, QWidget *parte, QMouseEvent *evento)
{
    // Positions are within the control, in the container's units (pixels).
    const QPointF posizione = parte == this ? evento->position() : parte->mapTo(this, evento->position());
    const float x = float(posizione.x());
    const float y = float(posizione.y());
    const int shift = StatoShift(evento->modifiers());
    switch (tipo) {
    case QEvent::MouseButtonPress: emit MouseDown(CodicePulsanti(evento->button()), shift, x, y); break;
    case QEvent::MouseButtonRelease: emit MouseUp(CodicePulsanti(evento->button()), shift, x, y); break;
    // During a move button() is empty, so the set of buttons held down is reported instead.
    default: emit MouseMove(CodicePulsanti(evento->buttons()), shift, x, y); break;
    }
}

void MkzPunti::mousePressEvent(QMouseEvent *evento)
{
    InoltraMouse(QEvent::MouseButtonPress, this, evento);
    if (evento->button() == Qt::LeftButton)
        m_premuto = this;
}

void MkzPunti::mouseReleaseEvent(QMouseEvent *evento)
{
    InoltraMouse(QEvent::MouseButtonRelease, this, evento);
    // Same click rule as for the captions, here for the bare surface between the parts.
    const bool clic = evento->button() == Qt::LeftButton && m_premuto == this &&
                      rect().contains(evento->position().toPoint());
    m_premuto = nullptr;
    if (clic)
        emit Click();
}

void MkzPunti::mouseMoveEvent(QMouseEvent *evento)
{
    InoltraMouse(QEvent::MouseMove, this, evento);
}

// Replaces Qt's default, which would treat the double click as another press. The first release
// has already cleared m_premuto, so the release that follows raises MouseUp but no second Click.
void MkzPunti::mouseDoubleClickEvent(QMouseEvent *)
{
    emit DblClick();
}

// The control's own keys act first; the host's KeyDown sees them afterwards. Keys the cursor
// does not use go on to the container, so Esc still closes a dialog.
bool MkzPunti::TastoCursore(QKeyEvent *evento)
{
    if (tastoDiTabulazione(evento))
        return false;
    const int codice = CodiceTasto(evento->key());
    // The cursor is limited again before each key, because a handler or the host may have changed
    // the range since the last one.
    m_cursore.limita(m_minimo, m_massimo, recuperiAttivi());
    const CursorePunti::EsitoTasto esito = m_cursore.tasto(codice, m_minimo, m_massimo, recuperiAttivi());
    // esito.punteggio is used only when a change is reported; a plain cursor movement leaves both
    // masks alone.
    if (esito.cambio != CursorePunti::Cambio::Nessuno) {
        if (esito.cambio == CursorePunti::Cambio::Presenza)
            CambiaPresenza(esito.punteggio);
        else
            CambiaRecupero(esito.punteggio);
        AggiornaLed();
    }
    if (esito.mosso)
        MostraCursore();
    emit KeyDown(codice, StatoShift(evento->modifiers()));
    if (const int carattere = CodiceCarattere(evento->key(), evento->text()))
        emit KeyPress(carattere);
    return esito.mosso;
}

// Cells are numbered through both rows: presence scores first, recovery scores from m_massimo + 1
// on. With a maximum of 10, presence 3 is cell 3 and recovery 3 is cell 14. This relies on both
// vectors having the same length and ending at m_massimo; a presence button for score 11 would
// share cell 11 with recovery 0.
void MkzPunti::MostraCursore()
{
    for (std::size_t s = 0; s < m_cmdPre.size(); ++s) {
        m_cmdPre[s]->impostaCursore(m_cursore.cella() == int(s));
        m_cmdRec[s]->impostaCursore(m_cursore.cella() == m_massimo + 1 + int(s));
    }
}

// Only the picture goes; m_cursore keeps its cell, so the cursor returns there with the focus.
void MkzPunti::NascondiCursore()
{
    for (std::size_t s = 0; s < m_cmdPre.size(); ++s) {
        m_cmdPre[s]->impostaCursore(false);
        m_cmdRec[s]->impostaCursore(false);
    }
}

void MkzPunti::ScegliLivello(int indice)
{
    // A combo box reports -1 when nothing is selected; that and the level already stored raise no
    // signal.
    if (indice < 0 || indice == m_livello)
        return;
    // Stored before the signals, because ChangeLivello receives the member by reference. If a
    // handler corrects it, Change and Click handlers see the corrected level.
    m_livello = indice;
    emit ChangeLivello(m_livello);
    emit Change();
    emit Click();
}
