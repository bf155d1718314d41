#pragma once

#include "punti/CursorePunti.h"
#include "punti/MkzControlPuntiExport.h"

#include <QEvent>
#include <QHash>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

class BorsaProprieta;
class BottonePunto;
class QComboBox;
class QLabel;
struct LayoutPunti;

// The score selector: for every score of a range (at most 0 to 30) a presence button, a LED
// and a recovery button, plus the recovery level A to Z. The choice is exposed as two bit
// masks (bit s = score s) and a level; the control evaluates nothing.
//
// The control sizes itself from its range, its row captions and its font; a host reads the
// size and never sets it. Every change of a value raises its Change... signal and then Change;
// the argument of ChangePunti, ChangeRecuperi and ChangeLivello is the stored value itself, so
// a handler connected directly may correct it.
class MKZPUNTI_EXPORT MkzPunti : public QWidget
{
    Q_OBJECT
    // The upper bound comes first, so that a saved form setting both raises it before the
    // lower bound is checked against it.
    Q_PROPERTY(int PunteggioMassimo READ PunteggioMassimo WRITE setPunteggioMassimo)
    Q_PROPERTY(int PunteggioMinimo READ PunteggioMinimo WRITE setPunteggioMinimo)
    Q_PROPERTY(int DisattivaRecuperi READ DisattivaRecuperi WRITE setDisattivaRecuperi)
    Q_PROPERTY(QString LabelPresenze READ LabelPresenze WRITE setLabelPresenze)
    Q_PROPERTY(QString LabelRecuperi READ LabelRecuperi WRITE setLabelRecuperi)
    Q_PROPERTY(QString LabelLivello READ LabelLivello WRITE setLabelLivello)
    Q_PROPERTY(mkzLedStyle LedStyle READ LedStyle WRITE setLedStyle)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint BackColorLivelli READ BackColorLivelli WRITE setBackColorLivelli)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(uint ForeColorLivelli READ ForeColorLivelli WRITE setForeColorLivelli)
    Q_PROPERTY(int ValuePunti READ ValuePunti WRITE setValuePunti)
    Q_PROPERTY(int ValueRecuperi READ ValueRecuperi WRITE setValueRecuperi)
    Q_PROPERTY(int ValueLivello READ ValueLivello WRITE setValueLivello)

public:
    // Added to the LED picture numbers, hence 0, 10 and 20.
    enum mkzLedStyle { mkzLSSfera = 0, mkzLSRettangolo = 10, mkzLSQuadrato = 20 };
    Q_ENUM(mkzLedStyle)

    explicit MkzPunti(QWidget *genitore = nullptr);
    ~MkzPunti() override;

    int ValuePunti() const { return m_punti; }
    void setValuePunti(int valore);
    int ValueRecuperi() const { return m_recuperi; }
    void setValueRecuperi(int valore);
    int ValueLivello() const { return m_livello; }
    void setValueLivello(int valore);

    int PunteggioMinimo() const { return m_minimo; }
    void setPunteggioMinimo(int valore);
    int PunteggioMassimo() const { return m_massimo; }
    void setPunteggioMassimo(int valore);
    int DisattivaRecuperi() const { return m_disattivaRecuperi; }
    void setDisattivaRecuperi(int valore);

    QString LabelPresenze() const;
    void setLabelPresenze(const QString &testo);
    QString LabelRecuperi() const;
    void setLabelRecuperi(const QString &testo);
    QString LabelLivello() const;
    void setLabelLivello(const QString &testo);

    mkzLedStyle LedStyle() const { return m_stileLed; }
    void setLedStyle(mkzLedStyle stile);

    // Colours as the hosts store them: 0x00BBGGRR, or 0x800000nn for a system colour.
    uint BackColor() const { return m_coloreSfondo; }
    void setBackColor(uint colore);
    uint BackColorLivelli() const { return m_coloreSfondoLivelli; }
    void setBackColorLivelli(uint colore);
    uint ForeColor() const { return m_coloreTesto; }
    void setForeColor(uint colore);
    uint ForeColorLivelli() const { return m_coloreTestoLivelli; }
    void setForeColorLivelli(uint colore);

    // The font is the widget's own: setFont() changes it, and while none is set the control
    // follows its container's font.
    QFont Font() const { return font(); }

    // The size the control has given itself, in twips.
    int LarghezzaTwips() const { return m_larghezzaTwips; }
    int AltezzaTwips() const { return m_altezzaTwips; }

    // The three steps of a container's saved layout: a newly placed control, loading a saved
    // one, saving it. Names and defaults are those of the properties above.
    void InizializzaProprieta();
    void LeggiProprieta(const BorsaProprieta &borsa);
    void ScriviProprieta(BorsaProprieta &borsa) const;

signals:
    void DblClick();
    void Click();
    void Change();
    void ChangePunti(int &Punti);
    void ChangeRecuperi(int &Recuperi);
    void ChangeLivello(int &Livello);
    void KeyUp(int KeyCode, int Shift);
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    // A saved design property changed: the container's layout needs saving.
    void ProprietaModificata(const QString &nome);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;

private:
    enum class Riga { Presenze, Led, Recuperi };
    struct Parte
    {
        Riga riga;
        int punteggio;
    };

    void CreaColonna(int punteggio);
    void RimuoviColonna(int punteggio);
    void Disegna();
    void ApplicaLayout(const LayoutPunti &layout);
    void ApplicaColori();
    void AggiornaLed();
    void CambiaPresenza(int punteggio);
    void CambiaRecupero(int punteggio);
    void ModificaDesign(const QString &nome);
    bool recuperiAttivi() const { return m_disattivaRecuperi == 0; }

    void MostraCursore();
    void NascondiCursore();
    bool TastoCursore(QKeyEvent *evento);
    bool PremiParte(Parte parte, QMouseEvent *evento);
    bool EventoMouseParte(QWidget *parte, QMouseEvent *evento);
    void InoltraMouse(QEvent::Type tipo, QWidget *parte, QMouseEvent *evento);
    void ScegliLivello(int indice);
    const Parte *partePunteggio(QObject *oggetto) const;

    int32_t m_punti = 0;
    int32_t m_recuperi = 0;
    int32_t m_livello = 0;
    int16_t m_minimo = 0;
    int16_t m_massimo = 10;
    int32_t m_disattivaRecuperi = 0;
    mkzLedStyle m_stileLed = mkzLSSfera;
    uint32_t m_coloreSfondo = 0;
    uint32_t m_coloreSfondoLivelli = 0;
    uint32_t m_coloreTesto = 0;
    uint32_t m_coloreTestoLivelli = 0;
    bool m_costruito = false;
    bool m_caricamento = false;
    int m_larghezzaTwips = 0;
    int m_altezzaTwips = 0;
    CursorePunti m_cursore;
    std::array<int16_t, 31> m_immagineLed{}; // picture number each LED shows, 0 = none yet
    QObject *m_premuto = nullptr;            // the part a left button went down on

    QWidget *m_picKey = nullptr;
    QComboBox *m_cboLivelli = nullptr;
    QLabel *m_lblLivello = nullptr;
    QLabel *m_lblDescrizionePresenze = nullptr;
    QLabel *m_lblDescrizioneRecuperi = nullptr;
    std::vector<BottonePunto *> m_cmdPre;
    std::vector<BottonePunto *> m_cmdRec;
    std::vector<QLabel *> m_imgLed;
    QHash<const QObject *, Parte> m_parti; // row and score of every button and LED
};
