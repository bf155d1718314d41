#pragma once

#include "shop/matrices/ListaColonne.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

// "Inserimento Matrici": turns a column list (text lines or a column file) into a user matrix
// of the store. The list is analysed as soon as it is chosen; the user then states its
// guarantee and adds it; several lists can be added in a row. Closing after an addition
// compacts the user index.
class frmMatriciInserimento : public QDialog
{
    Q_OBJECT
public:
    explicit frmMatriciInserimento(QWidget *parent = nullptr);

    // Shows the window; when the user index cannot be opened the window never shows.
    void RunMe();

public slots:
    void done(int risultato) override;

private:
    void Sfoglia();
    void AnalizzaFileColonne();
    void Aggiungi();
    void azzera();
    void mostraID();

    int32_t m_id = 0;
    QString m_percorso;
    AnalisiListaColonne m_analisi;
    bool m_compatta = false;
    QLabel *m_etichettaID;
    QLineEdit *m_casellaPercorso;
    QPushButton *m_sfoglia;
    QLabel *m_nomeFile;
    std::array<QLabel *, 3> m_risultati{};
    std::array<QLineEdit *, 5> m_campi{};
    QPushButton *m_aggiungi;
};
