#pragma once

#include <QWidget>

#include <array>

class EditorPronostico;

// The 4 x 5 grid of the forecast editor, one cell per number, coloured by its state. Clicks,
// drags and typed characters go to the editor; the grid repaints and says what changed.
class GrigliaPronostico : public QWidget
{
    Q_OBJECT
public:
    GrigliaPronostico(EditorPronostico &editor, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // The centre of the cell of a number, for whoever drives the grid with the mouse.
    QPoint centroCella(int numero) const;
    // The look of a number's text; every number starts bold.
    void impostaStile(int numero, bool grassetto, bool barrato);
    bool grassetto(int numero) const;
    bool barrato(int numero) const;
    // Puts the cursor on a cell and selects that cell alone, ending any dragged rectangle,
    // as when the grid is filled anew; nothing is reported as changed.
    void portaCursore(int riga, int colonna);

signals:
    // A state changed: the counts line must be rebuilt.
    void statiCambiati();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    QRect rettangoloCella(int riga, int colonna) const;
    bool cellaIn(QPoint punto, int &riga, int &colonna) const;
    void selezionaFino(int riga, int colonna);
    void carattere(QChar c);

    struct Stile
    {
        bool grassetto = true;
        bool barrato = false;
    };

    EditorPronostico &m_editor;
    std::array<Stile, 21> m_stili{};
    int m_rigaSelezione = 0;
    int m_colonnaSelezione = 0;
    bool m_premuto = false;
};
