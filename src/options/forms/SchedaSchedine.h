#pragma once

#include "options/ModelloOpzioni.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
enum class TipoTaratura;

// "Schedine": the slip types' printer, orientation, columns and margins, the advanced slip
// settings, the coupon options and the calibration prints. It edits the working slip records;
// a calibration prints the shown type's record as it stands, on the printer the box shows.
class SchedaSchedine : public QWidget
{
    Q_OBJECT
public:
    explicit SchedaSchedine(ModelloOpzioni &modello, QWidget *parent = nullptr);

    void mostra();

private:
    QWidget *costruisciMargini();
    void MostraSchedina(int32_t n);
    void mostraStampante(const QString &stampante);
    // The printer the shown type stores, where its record holds stampante: empty where it names none,
    // whatever printer stood in for it as the program started.
    QString stampanteMemorizzata(const QString &stampante) const;
    void MostraOrientamento();
    void suggerimento(int immagine, const QString &testo);
    void avanzati();
    void taratura(TipoTaratura tipo);

    ModelloOpzioni &m_modello;
    QComboBox *m_tipo = nullptr;
    QCheckBox *m_predefinito = nullptr;
    QComboBox *m_stampante = nullptr;
    class AvvisoSistemaStampa *m_avvisoStampante = nullptr;
    std::array<QRadioButton *, 2> m_orientamento{};
    QLabel *m_immagineOrientamento = nullptr;
    QLineEdit *m_colonne = nullptr;
    QLineEdit *m_alto = nullptr;
    QLineEdit *m_sinistro = nullptr;
    std::array<QLabel *, 5> m_margini{};
    QLabel *m_testoMargini = nullptr;
    QCheckBox *m_cedoleR = nullptr;
    QCheckBox *m_cedoleE = nullptr;
    class UpDown *m_frecceColonne = nullptr;
};
