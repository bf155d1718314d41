/*
 * Paints the number grid and turns mouse and keyboard input into calls on the editor, which holds
 * the cursor, the number states and any range in force. The widget keeps the text styles, whether
 * a left press is under way, and the far corner of the selection, whose opposite corner is the
 * editor's cursor. A press sets both corners, a drag moves the far one, and the release applies
 * the click; the arrow keys share selezionaFino() with the mouse. statiCambiati() follows the
 * actions that may alter states.
 */
#include "engine/forms/GrigliaPronostico.h"

#include "engine/setup/EditorPronostico.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int larghezzaCella = 44;
constexpr int altezzaCella = 30;

struct Colori
{
    QColor testo;
    QColor sfondo;
};

Colori coloriStato(int stato, const QPalette &palette)
{
    switch (stato) {
    case EditorPronostico::InGioco: return {Qt::white, QColor(0x00, 0xC0, 0x00)};
    case EditorPronostico::Fisso: return {palette.color(QPalette::WindowText), QColor(0xC0, 0xFF, 0xC0)};
    default: return {Qt::black, Qt::white};
    }
}

} // namespace

GrigliaPronostico::GrigliaPronostico(EditorPronostico &editor, QWidget *parent)
    : QWidget(parent), m_editor(editor)
{
    setObjectName(QStringLiteral("Griglia"));
    setFocusPolicy(Qt::StrongFocus);
    // sizeHint() depends only on the cell constants, so enlarging the font afterwards does not
    // change the size.
    setFixedSize(sizeHint());
    QFont carattere = font();
    carattere.setPointSizeF(carattere.pointSizeF() * 1.2);
    setFont(carattere);
}

void GrigliaPronostico::impostaStile(int numero, bool grassetto, bool barrato)
{
    if (numero < 1 || numero > 20)
        return;
    // Indexed by the number itself, hence 21 entries with slot 0 unused.
    m_stili[size_t(numero)] = {grassetto, barrato};
    update();
}

bool GrigliaPronostico::grassetto(int numero) const
{
    return numero >= 1 && numero <= 20 && m_stili[size_t(numero)].grassetto;
}

bool GrigliaPronostico::barrato(int numero) const
{
    return numero >= 1 && numero <= 20 && m_stili[size_t(numero)].barrato;
}

void GrigliaPronostico::portaCursore(int riga, int colonna)
{
    m_editor.spostaCursore(riga, colonna);
    m_editor.selezione(m_editor.rigaCursore(), m_editor.colonnaCursore());
    // Read back from the editor instead of taken from the arguments, so the far corner matches the
    // cursor it actually holds and the selection is one cell.
    m_rigaSelezione = m_editor.rigaCursore();
    m_colonnaSelezione = m_editor.colonnaCursore();
    update();
}

QSize GrigliaPronostico::sizeHint() const
{
    // The extra pixel is for the last border: drawRect puts the right line of a 44 pixel cell
    // starting at 0 on pixel 44, outside the cell.
    return {EditorPronostico::colonne * larghezzaCella + 1, EditorPronostico::righe * altezzaCella + 1};
}

QRect GrigliaPronostico::rettangoloCella(int riga, int colonna) const
{
    return {colonna * larghezzaCella, riga * altezzaCella, larghezzaCella, altezzaCella};
}

QPoint GrigliaPronostico::centroCella(int numero) const
{
    return rettangoloCella(EditorPronostico::rigaDi(numero), EditorPronostico::colonnaDi(numero)).center();
}

// Writes riga and colonna only when it returns true.
bool GrigliaPronostico::cellaIn(QPoint punto, int &riga, int &colonna) const
{
    if (!rect().contains(punto))
        return false;
    // The extra border pixel belongs to the widget but to no cell: y = righe * 30 divides to
    // righe, one past the end, and is brought back to the last row.
    riga = std::min(punto.y() / altezzaCella, EditorPronostico::righe - 1);
    colonna = std::min(punto.x() / larghezzaCella, EditorPronostico::colonne - 1);
    return true;
}

void GrigliaPronostico::paintEvent(QPaintEvent *)
{
    QPainter pittore(this);
    // The far corner may lie above or to the left of the cursor, so the bounds are ordered before
    // cells are compared with them.
    const int rigaMin = std::min(m_editor.rigaCursore(), m_rigaSelezione);
    const int rigaMax = std::max(m_editor.rigaCursore(), m_rigaSelezione);
    const int colonnaMin = std::min(m_editor.colonnaCursore(), m_colonnaSelezione);
    const int colonnaMax = std::max(m_editor.colonnaCursore(), m_colonnaSelezione);
    for (int riga = 0; riga < EditorPronostico::righe; ++riga) {
        for (int colonna = 0; colonna < EditorPronostico::colonne; ++colonna) {
            const int numero = EditorPronostico::numeroDi(riga, colonna);
            // A locked number is written in the colour of the frame around it: unavailable.
            const Colori colori = m_editor.bloccato(numero)
                                      ? Colori{palette().color(QPalette::Window), Qt::white}
                                      : coloriStato(m_editor.stato(numero), palette());
            const QRect cella = rettangoloCella(riga, colonna);
            pittore.fillRect(cella, colori.sfondo);
            pittore.setPen(Qt::gray);
            pittore.drawRect(cella);
            QFont carattere = font();
            carattere.setBold(m_stili[size_t(numero)].grassetto);
            carattere.setStrikeOut(m_stili[size_t(numero)].barrato);
            pittore.setFont(carattere);
            pittore.setPen(colori.testo);
            pittore.drawText(cella, Qt::AlignCenter, QString::number(numero));
            const bool selezionata =
                riga >= rigaMin && riga <= rigaMax && colonna >= colonnaMin && colonna <= colonnaMax;
            if (selezionata && hasFocus()) {
                pittore.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
                // On a cell's pixels 0 to 43 the dotted lines fall on 2 and 41, two pixels in from
                // either side; the larger right and bottom inset makes up for the extra pixel
                // drawRect adds.
                pittore.drawRect(cella.adjusted(2, 2, -3, -3));
            }
        }
    }
}

void GrigliaPronostico::selezionaFino(int riga, int colonna)
{
    // Taken before selezione(), which may start or end a range. The signal is needed in both
    // cases, while moving a plain cursor reports nothing.
    const bool eraIntervallo = m_editor.intervalloAttivo();
    m_rigaSelezione = riga;
    m_colonnaSelezione = colonna;
    m_editor.selezione(riga, colonna);
    update();
    if (m_editor.intervalloAttivo() || eraIntervallo)
        emit statiCambiati();
}

void GrigliaPronostico::mousePressEvent(QMouseEvent *event)
{
    int riga = 0, colonna = 0;
    if (event->button() != Qt::LeftButton || !cellaIn(event->position().toPoint(), riga, colonna))
        return;
    m_premuto = true;
    // The cursor goes first, as the anchor from which the selection is measured; selezionaFino()
    // on the same cell then drops any earlier rectangle.
    m_editor.spostaCursore(riga, colonna);
    selezionaFino(riga, colonna);
}

void GrigliaPronostico::mouseMoveEvent(QMouseEvent *event)
{
    int riga = 0, colonna = 0;
    // Outside the grid the last corner reached is kept, so a drag that leaves and returns goes on
    // from there.
    if (!m_premuto || !m_editor.rettangoli() || !cellaIn(event->position().toPoint(), riga, colonna))
        return;
    // Many move events arrive within one cell; only entering another one updates the editor and
    // repaints.
    if (riga != m_rigaSelezione || colonna != m_colonnaSelezione)
        selezionaFino(riga, colonna);
}

void GrigliaPronostico::mouseReleaseEvent(QMouseEvent *event)
{
    // The release position is not looked at: letting go outside the grid still applies the click
    // to the current selection. A release without a press that began on a cell is ignored.
    if (event->button() != Qt::LeftButton || !m_premuto)
        return;
    m_premuto = false;
    m_editor.clic();
    update();
    emit statiCambiati();
}

void GrigliaPronostico::carattere(QChar c)
{
    m_editor.carattere(c);
    // The editor may move its cursor on a character, so the far corner is brought to it and the
    // selection shrinks to one cell.
    m_rigaSelezione = m_editor.rigaCursore();
    m_colonnaSelezione = m_editor.colonnaCursore();
    update();
    emit statiCambiati();
}

void GrigliaPronostico::keyPressEvent(QKeyEvent *event)
{
    // Shift with the arrows stretches the selection from the cursor, as a drag does.
    const bool estendi = (event->modifiers() & Qt::ShiftModifier) && m_editor.rettangoli();
    // Stretching starts from the far corner and leaves the cursor as anchor; a plain move starts
    // from the cursor.
    int riga = estendi ? m_rigaSelezione : m_editor.rigaCursore();
    int colonna = estendi ? m_colonnaSelezione : m_editor.colonnaCursore();
    switch (event->key()) {
    case Qt::Key_Escape: event->ignore(); return; // the dialog's cancel button
    case Qt::Key_Delete: return;                  // handled on release
    case Qt::Key_Return:
    case Qt::Key_Enter: carattere(QChar(13)); return;
    case Qt::Key_Backspace: carattere(QChar(8)); return;
    case Qt::Key_Up: --riga; break;
    case Qt::Key_Down: ++riga; break;
    case Qt::Key_Left: --colonna; break;
    case Qt::Key_Right: ++colonna; break;
    case Qt::Key_Home: colonna = 0; break;
    case Qt::Key_End: colonna = EditorPronostico::colonne - 1; break;
    default:
        // Keys that produce no text and Ctrl or Alt combinations are left to the base class
        // instead of being typed into the editor.
        if (event->text().isEmpty() || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
            QWidget::keyPressEvent(event);
            return;
        }
        carattere(event->text().front());
        return;
    }
    // Movement stops at the edges without wrapping: Up from row 0 gives -1, which becomes 0 again.
    riga = std::clamp(riga, 0, EditorPronostico::righe - 1);
    colonna = std::clamp(colonna, 0, EditorPronostico::colonne - 1);
    if (estendi) {
        if (riga != m_rigaSelezione || colonna != m_colonnaSelezione)
            selezionaFino(riga, colonna);
        return;
    }
    // Moving the cursor selects one cell: a dragged rectangle is no longer in force.
    m_editor.spostaCursore(riga, colonna);
    selezionaFino(riga, colonna);
}

void GrigliaPronostico::keyReleaseEvent(QKeyEvent *event)
{
    // A held key sends repeated release events; skipping those makes one long press delete only
    // once, when the key is really let go.
    if (event->key() == Qt::Key_Delete && !event->isAutoRepeat()) {
        m_editor.rilascioCancella();
        update();
        emit statiCambiati();
        return;
    }
    QWidget::keyReleaseEvent(event);
}
