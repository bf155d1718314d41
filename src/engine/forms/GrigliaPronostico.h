#pragma once

#include <QWidget>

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

    EditorPronostico &m_editor;
    int m_rigaSelezione = 0;
    int m_colonnaSelezione = 0;
    bool m_premuto = false;
};
