#pragma once

#include "print/document/VPDocumento.h"

#include <QDialog>

#include <array>

class AnteprimaFont;
class AreaScorrevole;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
struct BloccoTestoSK;

// "Settaggi avanzati schedine": how slips look. Marks, grid spacings, colours, the slip
// printer and numbered coupons go into the working slip record as they change; the six text
// blocks (font, colour, placement, angle, centring) are written from their tabs on OK.
//
//     VPCopiaImpostazioniSK(lavoro[tipo], gImpostazioneSKAttiva);
//     if (frmOptionsSK(owner).RunMe(tipo, memorizzata))
//         VPCopiaImpostazioniSK(gImpostazioneSKAttiva, lavoro[tipo]);
class frmOptionsSK : public QDialog
{
    Q_OBJECT
public:
    explicit frmOptionsSK(QWidget *parent = nullptr);

    // stampanteMemorizzata: the printer the record stores, where its own is the one that stands in
    // for it this session (else the record's own), empty where it names none: the printer set-up
    // opens on the one the slips go to in its place, and its line tells why.
    bool RunMe(int32_t numeroSchedina, const QString &stampanteMemorizzata);
    // Whether the user picked the slip printer in the printer set-up, also the one it showed: the
    // printer is then the user's, as a pick in the slips tab's list.
    bool stampanteScelta() const { return m_stampanteScelta; }

private:
    struct Scheda
    {
        AnteprimaFont *anteprima = nullptr;
        QComboBox *esposizione = nullptr;
        QComboBox *gradi = nullptr;
        QSpinBox *x = nullptr;
        QSpinBox *y = nullptr;
        QCheckBox *centra = nullptr;
    };

    void costruisci();
    QWidget *costruisciScheda(int i);
    void riempi();
    void riempiScheda(int i, const BloccoTestoSK &blocco);
    void scriviScheda(int i, BloccoTestoSK &blocco) const;
    void scegliFont(int i);
    void scegliColoreTesto(int i);
    void stampante();
    bool flagOrientamento() const;

    int32_t m_numeroSchedina = 1;
    QString m_stampanteMemorizzata;
    bool m_stampanteScelta = false;
    VPDocumento m_vp;
    AreaScorrevole *m_area = nullptr;
    QLineEdit *m_orizzontale = nullptr;
    QLineEdit *m_verticale = nullptr;
    QComboBox *m_dimensione = nullptr;
    QComboBox *m_forma = nullptr;
    QLabel *m_riempimento = nullptr;
    QLabel *m_linea = nullptr;
    QLabel *m_sfondo = nullptr;
    QCheckBox *m_numeri = nullptr;
    QTabWidget *m_schede = nullptr;
    std::array<Scheda, 6> m_blocchi{};
};
