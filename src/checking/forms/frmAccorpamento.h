#pragma once

#include "checking/forms/FinestraStrumento.h"
#include "checking/strumenti/Accorpamento.h"

// The merge's progress window. Esc does nothing here, while the merge runs or after it: the button
// and the close box cancel or close it.
//
//     frmAccorpamento finestra(owner);
//     const double record = finestra.RunMe(origine, destinazione, livello, massimo, singole);
class frmAccorpamento : public FinestraStrumento
{
    Q_OBJECT
public:
    explicit frmAccorpamento(QWidget *parent = nullptr);

    // Merges and returns the records written, with their single columns in colonneSingole;
    // 0 on cancel, on failure or when nothing was written, and colonneSingole is then kept.
    double RunMe(const QString &origine, const QString &destinazione, int livello, int massimo,
                 double &colonneSingole);
    // The same into the program's temporary file `temporaneo`, which then names the file written:
    // where its disk ran out of room, a new one in the program's private folder.
    double RunMeTemporaneo(const QString &origine, QString &temporaneo, int livello, int massimo,
                           double &colonneSingole);

protected:
    EsitoStrumento lavora() override;
    void mostraConclusione() override;

private:
    int m_livello = 0;
    int m_massimo = Accorpamento::NumeriMassimi;
    Accorpamento::Destinazione m_tipo = Accorpamento::Destinazione::FileUtente;
    RisultatoStrumento m_risultato;
};
