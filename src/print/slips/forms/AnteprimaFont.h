#pragma once

#include "core/ImpostazioniVPSK.h"

#include <QFont>
#include <QWidget>

// The white box of a text block in the advanced slip settings: it holds the block's font and
// colour while the dialog is open and shows the font's name written in it.
class AnteprimaFont : public QWidget
{
    Q_OBJECT
public:
    explicit AnteprimaFont(QWidget *parent = nullptr);

    // Takes the font and colour of the block; the rest of it is not the box's.
    void impostaDa(const BloccoTestoSK &blocco);
    // Writes the font (size rounded to whole points, halves to even) and colour into the block.
    void scriviIn(BloccoTestoSK &blocco) const;

    // The font as the font dialog takes it and gives it back.
    QFont fontBlocco() const;
    void setFontBlocco(const QFont &font);
    int32_t colore() const { return m_colore; }
    void setColore(int32_t colore);
    QString nome() const { return m_nome; }
    double dimensione() const { return m_dimensione; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_nome;
    double m_dimensione = 10;
    bool m_grassetto = false, m_corsivo = false, m_sottolineato = false, m_barrato = false;
    int32_t m_colore = 0;
};
