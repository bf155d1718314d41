/*
 * Puts a font chooser without its own buttons and a colour row into one modal window. RunMe()
 * loads the caller's font into them, runs the window and writes the result back on OK; until then
 * the chosen colour lives in m_valoreColore, so a cancel leaves the caller's value as it was.
 */
#include "options/forms/frmCarattere.h"

#include "core/Arrotonda.h"
#include "engine/forms/FinestraDialogo.h"
#include "print/slips/forms/CampioneColore.h"

#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmCarattere::frmCarattere(QWidget *parent) : QDialog(parent, flagsDialogo(true))
{
    setWindowTitle(QStringLiteral("Carattere"));
    m_font = new QFontDialog(this);
    m_font->setObjectName(QStringLiteral("dlgFont"));
    m_font->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // A dialog is a window of its own even with a parent; this flag turns it into a plain child
    // that the layout can hold.
    m_font->setWindowFlags(Qt::Widget);
    // Esc in the chooser, where the focus starts, cancels the whole window, not the chooser alone.
    connect(m_font, &QDialog::rejected, this, &QDialog::reject);

    auto *etichetta = new QLabel(QStringLiteral("Colore:"), this);
    m_colore = new QLabel(this);
    m_colore->setObjectName(QStringLiteral("lblColore"));
    m_colore->setFixedSize(48, 20);
    auto *pulsante = new QPushButton(QStringLiteral("Colore..."), this);
    pulsante->setObjectName(QStringLiteral("cmdColore"));
    pulsante->setAutoDefault(false);
    connect(pulsante, &QPushButton::clicked, this, &frmCarattere::scegliColore);
    auto *rigaColore = new QHBoxLayout;
    rigaColore->addWidget(etichetta);
    rigaColore->addWidget(m_colore);
    rigaColore->addWidget(pulsante);
    rigaColore->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_font);
    layout->addLayout(rigaColore);
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), true));
}

void frmCarattere::scegliColore()
{
    scegliColoreCampione(this, m_valoreColore, m_colore);
}

bool frmCarattere::RunMe(CarattereProfilo &carattere)
{
    QFont font(carattere.nome);
    // Qt accepts point sizes above zero only, so for 0 or less the font keeps its default size.
    if (carattere.dimensione > 0)
        font.setPointSizeF(double(carattere.dimensione));
    font.setBold(carattere.grassetto);
    font.setItalic(carattere.corsivo);
    font.setUnderline(carattere.sottolineato);
    font.setStrikeOut(carattere.barrato);
    m_font->setCurrentFont(font);
    m_valoreColore = carattere.colore;
    dipingiCampione(m_colore, m_valoreColore);
    if (exec() != QDialog::Accepted)
        return false;
    const QFont scelto = m_font->currentFont();
    carattere.nome = scelto.family();
    // 10.5 points becomes 10 and 11.5 becomes 12. A font sized in pixels reports -1, and then, as
    // when the rounding gives no value, the old size stays.
    if (const auto punti = ArrotondaPariInt32(scelto.pointSizeF()); punti && *punti > 0)
        carattere.dimensione = *punti;
    carattere.grassetto = scelto.bold();
    carattere.corsivo = scelto.italic();
    carattere.sottolineato = scelto.underline();
    carattere.barrato = scelto.strikeOut();
    carattere.colore = m_valoreColore;
    return true;
}
