#pragma once

#include "core/ImpostazioniVPSK.h"
#include "print/slips/MatriceSchedina.h"

#include <QPointF>
#include <QString>

class Avanzamento;
class UscitaSchedine;
class VPDocumento;
struct BloccoTestoSK;

// One slip job: every slip, coupon and summary coupon it draws is a page of its own, in the
// order drawn, and the job prints at once when it ends. It keeps its own copy of the slip
// record for its whole length. Failures of the output reach the caller as ErroreNumerato.
class LavoroSchedine
{
public:
    explicit LavoroSchedine(UscitaSchedine &uscita) : m_uscita(uscita) {}
    LavoroSchedine(const LavoroSchedine &) = delete;
    LavoroSchedine &operator=(const LavoroSchedine &) = delete;

    // Begins a job on vp: applies the record and puts the slip origin 1000 twips up and left of
    // the margins (moving the whole page where a margin is under 1000 twips). A record's printer
    // the printing system cannot be asked about sends the job to the output's file. False when the
    // output was declined: there is no job, and the drawings do nothing.
    bool SKIniziaStampa(VPDocumento &vp, const ImpostazioniVPSK &record, const QString &nomeLavoro = {});
    // A plain slip: the marks and the description (block SDescrizione).
    void SKStampaSchedina(const MatriceSchedina &matrice, const QString &descrizione);
    // A bank-style slip: the marks, the description (BDescrizione) and the price (BPrezzo).
    void SKStampaSchedinaBanco(const MatriceSchedina &matrice, const QString &descrizione, double prezzo);
    // A customer coupon: the forecast as marks or, with CTipoPronostico set, as printed numbers;
    // the title (CDescrizione), the price (CPrezzo) and the descriptive lines in a white box
    // (CDescrizione2).
    void SKStampaCedola(const MatriceSchedina &matrice, const QString &titolo, double prezzo,
                        const QString &righe);
    // The summary coupon: the text in a white box at the corner of the first number box.
    void SKStampaTesto(const QString &testo);
    // Ends the document and prints it, telling the print's progress to avanzamento, where given.
    void SKFineStampa(Avanzamento *avanzamento = nullptr);
    // Drops the job: nothing more is printed.
    void annulla();

    bool inCorso() const { return m_vp != nullptr; }

private:
    // Starts the drawing's page and returns the slip origin.
    QPointF iniziaPagina();
    void finePagina();
    void disegnaMarche(const MatriceSchedina &matrice, QPointF origine);
    void impostaFont(const BloccoTestoSK &blocco);
    void ripristinaFontSchedina();
    void posa(const BloccoTestoSK &blocco, const QString &testo, QPointF origine, QPointF standard);
    void posaPrezzo(const BloccoTestoSK &blocco, double prezzo, QPointF origine);
    void controllaUscita();

    UscitaSchedine &m_uscita;
    VPDocumento *m_vp = nullptr;
    ImpostazioniVPSK m_record;
    bool m_paginaIniziata = false;
};
