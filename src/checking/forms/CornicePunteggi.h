#pragma once

#include <QGroupBox>

#include <array>

class QGridLayout;
class QLabel;

// A frame of the checking windows with one row per number of points, 10 down to 0: a caption
// ("7 : ") beside a value. The historical check adds the rows of the points won with the
// Numerone (10, 9, 8, 7, 3, 2, 1 and 0) in light red below them.
class CornicePunteggi : public QGroupBox
{
    Q_OBJECT
public:
    // Labels are named nomeDescrizione and nomeValore followed by the points.
    CornicePunteggi(const QString &titolo, const QString &nomeDescrizione, const QString &nomeValore,
                    QWidget *parent);

    void aggiungiRighePiu(const QString &nomeDescrizione, const QString &nomeValore);

    QLabel *descrizione(int punti) const { return m_descrizioni[std::size_t(punti)]; }
    QLabel *valore(int punti) const { return m_valori[std::size_t(punti)]; }
    // Null for 4 to 6 points and before the rows are added.
    QLabel *descrizionePiu(int punti) const { return m_descrizioniPiu[std::size_t(punti)]; }
    QLabel *valorePiu(int punti) const { return m_valoriPiu[std::size_t(punti)]; }

private:
    QGridLayout *m_griglia;
    std::array<QLabel *, 11> m_descrizioni{}, m_valori{}, m_descrizioniPiu{}, m_valoriPiu{};
};
