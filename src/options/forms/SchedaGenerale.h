/*
 * Declares the general options page, whose controls write into a model held by reference. The
 * constructor builds and connects the controls; mostra has to follow, since it fills them and puts
 * the typing limits on.
 */
#pragma once

#include "options/ModelloOpzioni.h"

#include <QWidget>

#include <array>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;
class QRadioButton;
class SelettoreCartella;

// "Generale": the betting terminal's port, the matrices option, the five folders, prices and
// currency, and the shop's lines.
class SchedaGenerale : public QWidget
{
    Q_OBJECT
public:
    explicit SchedaGenerale(ModelloOpzioni &modello, QWidget *parent = nullptr);

    void mostra();

private:
    QWidget *costruisciPrezzi();
    QWidget *costruisciDati();
    QWidget *costruisciPercorsi();
    QLineEdit *casella(const QString &nome, int limite, QString &valore);
    void AggiornaPrezzi();

    ModelloOpzioni &m_modello;
    QComboBox *m_porta = nullptr;
    QLineEdit *m_matrici = nullptr;
    QLineEdit *m_costo = nullptr;
    QLineEdit *m_valuta = nullptr;
    QLineEdit *m_simbolo = nullptr;
    QLineEdit *m_decimali = nullptr;
    std::array<QRadioButton *, 2> m_tipoGiocata{};
    std::array<QLineEdit *, 4> m_dati{}; // 1..3
    QLineEdit *m_abbreviati = nullptr;
    std::array<SelettoreCartella *, 5> m_percorsi{};
    // The boxes with a largest length, gathered by casella while the page is built and applied by
    // mostra once the texts are in.
    std::vector<std::pair<QLineEdit *, int>> m_limiti;
};
