#pragma once

#include <QToolBox>

class QScrollArea;

// A shortcut bar: groups stacked under their headers, one open at a time. Each group has a
// key (its object name), a caption and a lower-case name. A group taller than the bar scrolls up
// and down only: the bar widens to its widest group, its vertical scroll bar included.
class BarraCollegamenti : public QToolBox
{
    Q_OBJECT
public:
    explicit BarraCollegamenti(const QString &nome, QWidget *parent = nullptr);

    void aggiungiGruppo(const QString &chiave, const QString &testo, const QString &nome, QWidget *pannello);
    void apriGruppo(const QString &chiave);
    QString gruppoAperto() const;

    // The narrowest the bar may be, whatever its groups hold.
    void setLarghezzaMinima(int pixel);
    // From now on the bar as narrow as its buttons' widest word, those of the groups added later
    // included: the captions wider than that on two lines, no width of its own beyond what its
    // groups hold.
    void stringi();
    // From now on the groups' headings take no room of their own: one wider than the bar is cut there,
    // ending in "…", as Qt's style draws it.
    void accorciaIntestazioni();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    static QScrollArea *areaDi(QWidget *pannello);
    void adattaLarghezza();
    void adattaDidascalie();

    int m_larghezzaMinima = 0;
    bool m_stretta = false;
    bool m_intestazioniAccorciate = false;
};
