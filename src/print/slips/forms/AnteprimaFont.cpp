/*
 * Keeps a working copy of a text block's font and colour and paints a sample of them. impostaDa
 * loads the copy, the setters change it and repaint, and scriviIn is the only way back into a
 * block. The family name is kept as stored; fontBlocco alone looks up an installed family for it.
 */
#include "print/slips/forms/AnteprimaFont.h"

#include "core/Arrotonda.h"
#include "print/document/VPCostanti.h"
#include "print/document/VPFont.h"

#include <QPainter>

AnteprimaFont::AnteprimaFont(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(220, 70);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void AnteprimaFont::impostaDa(const BloccoTestoSK &b)
{
    m_nome = b.FontName;
    m_dimensione = b.FontSize;
    m_grassetto = b.FontBold;
    m_corsivo = b.FontItalic;
    m_sottolineato = b.FontUnderline;
    m_barrato = b.FontStrikethru;
    m_colore = b.FontColor;
    update();
}

void AnteprimaFont::scriviIn(BloccoTestoSK &b) const
{
    b.FontName = m_nome;
    // 10.5 becomes 10 and 11.5 becomes 12; a size that gives no int32 leaves the block's own size.
    b.FontSize = ArrotondaPariInt32(m_dimensione).value_or(b.FontSize);
    b.FontBold = m_grassetto;
    b.FontItalic = m_corsivo;
    b.FontUnderline = m_sottolineato;
    b.FontStrikethru = m_barrato;
    b.FontColor = m_colore;
}

QFont AnteprimaFont::fontBlocco() const
{
    QFont f(famigliaInstallata(m_nome));
    // QFont accepts only sizes above zero, so any other leaves the font's default size.
    if (m_dimensione > 0)
        f.setPointSizeF(m_dimensione);
    f.setBold(m_grassetto);
    f.setItalic(m_corsivo);
    f.setUnderline(m_sottolineato);
    f.setStrikeOut(m_barrato);
    return f;
}

void AnteprimaFont::setFontBlocco(const QFont &f)
{
    m_nome = f.family();
    m_dimensione = f.pointSizeF();
    m_grassetto = f.bold();
    m_corsivo = f.italic();
    m_sottolineato = f.underline();
    m_barrato = f.strikeOut();
    update();
}

void AnteprimaFont::setColore(int32_t colore)
{
    m_colore = colore;
    update();
}

void AnteprimaFont::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(fontBlocco());
    p.setPen(QColor(VP::coloreDaLong(m_colore)));
    // The stored name is written, even where fontBlocco draws it in another family.
    p.drawText(rect(), Qt::AlignCenter, m_nome);
}
