#pragma once

#include "options/CarattereProfilo.h"
#include "options/DisegnaEsempio.h"
#include "options/ModelloOpzioni.h"
#include "print/document/VPDocumento.h"

#include <QTimer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class VPAnteprimaVista;

// The tab of one report print profile: printer, page set-up, three fonts, three colours, three
// print options and (profiles 2 and 3) the columns frame, with the profile's sample page drawn
// again after every change. It edits the dialog's working values only.
class SchedaProfilo : public QWidget
{
    Q_OBJECT
public:
    // indice 0..2 for profiles 1..3.
    SchedaProfilo(ModelloOpzioni &modello, int indice, QWidget *parent = nullptr);

    // Shows the working values.
    void mostra();
    // Puts a control above the profile's own (the general option of the first tab).
    void aggiungiInAlto(QWidget *controllo);

    // How many times the sample was built, and the sample itself.
    int disegni() const { return m_disegni; }
    const VPDocumento &documento() const { return m_vp; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *costruisciColonne();
    QLabel *cornice(const QString &titolo, const char *nomeCornice, const char *nomeColore, int32_t &campo,
                    QVBoxLayout *colonna);
    void scegliStampante(int riga);
    void impostaPagina();
    void carattere(CarattereProfilo::Quale quale);
    void colore(int32_t &campo, QLabel *campione);
    void selezionaStampante();
    void applicaEDisegna();
    void richiediDisegno();
    void disegna();
    ValoriEsempio valori() const;

    ModelloOpzioni &m_modello;
    ModelloOpzioni::Profilo &m_profilo;
    int m_indice;
    VPDocumento m_vp;
    QVBoxLayout *m_alto = nullptr;
    QComboBox *m_stampante = nullptr;
    class AvvisoSistemaStampa *m_avvisoStampante = nullptr;
    QCheckBox *m_dati = nullptr;
    QCheckBox *m_tabelle = nullptr;
    QCheckBox *m_intestazione = nullptr;
    QLabel *m_riempimento = nullptr;
    QLabel *m_linea = nullptr;
    QLabel *m_sfondi = nullptr;
    QComboBox *m_stile = nullptr;
    QLineEdit *m_colonne = nullptr;
    QLineEdit *m_schedine = nullptr;
    VPAnteprimaVista *m_vista = nullptr;
    QTimer m_ridisegno;
    int m_disegni = 0;
};
