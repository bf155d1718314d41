#pragma once

#include "update/AvanzamentoPacchetto.h"

#include <QDialog>

class QLabel;
class QProgressBar;

// The unpacking window: a small tool window with the entry being written and two captioned
// bars (the entry, the whole package). It starts 250 ms after it shows and closes by itself
// when the package has been applied or refused; a refused package is reported once.
class frmUnZipDati : public QDialog, private AvanzamentoPacchetto
{
    Q_OBJECT
public:
    explicit frmUnZipDati(QWidget *parent = nullptr);

    // Unpacks the package into the folder and deletes it; nothing when there is no package.
    void RunMe(const QString &NomeFileZip, const QString &PathToUnZip);

    QLabel *UnZipLabel() const { return m_etichetta; }
    QProgressBar *UnZipStatusMinor() const { return m_voce; }
    QProgressBar *UnZipStatusMajor() const { return m_totale; }

    // What the user is told of a refused package.
    static QString testoPacchettoRifiutato(const QString &nomePacchetto, bool riscaricabile);

protected:
    void reject() override {}

private:
    void Estrai();
    void voce(const QString &nome) override;
    void percentoVoce(int percento) override;
    void percentoTotale(int percento) override;

    QString m_zip;
    QString m_cartella;
    bool m_rifiutato = false;
    QLabel *m_etichetta;
    QProgressBar *m_voce;
    QProgressBar *m_totale;
};
