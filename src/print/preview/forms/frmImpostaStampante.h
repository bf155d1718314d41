#pragma once

#include "print/document/VPDocumento.h"
#include "print/document/VPStampanti.h"
#include "print/preview/forms/SceltaAlimentazione.h"
#include "print/preview/forms/SceltaFoglio.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QFormLayout;
class QLabel;

// What the printer set-up asks the print system: the printers it offers and the paper sources
// of one of them.
struct StampantiOfferte
{
    std::function<QStringList()> nomi = VPStampantiConPdf;
    SceltaAlimentazione::Sorgenti sorgenti = VPSorgentiCarta;
};

// The printer set-up of a preview and of the slips: the printer the pages go to (the PDF
// output among the others), its paper source where it has a choice of them, and the paper and
// orientation (the paper only where the record stores it). It prints nothing and asks the user
// nothing: a file for the PDF output is chosen when printing. Nothing changes on the document until
// OK. A printer's paper sources are read through Qt's printer on the window thread, which waits as
// long as the system does not answer, or does not give the printer's description: the system is
// asked first for what Qt reads, within its bound, about the printer shown and a printer chosen, and
// where it does not answer the set-up says so and stays on the printer it had. It opens while the
// system cannot be asked too, on the printer stored and the line saying why, so that the PDF
// output's paper and orientation can be set.
class frmImpostaStampante : public QDialog
{
    Q_OBJECT

public:
    explicit frmImpostaStampante(QWidget *parent = nullptr,
                                 SceltaFoglio::Formato formato = SceltaFoglio::Formato::Offerto,
                                 StampantiOfferte stampanti = {});
    ~frmImpostaStampante() override;

    // The set-up opens on the printer the pages go to by the printing system's last answer in place of
    // the printer stored (memorizzata, empty where none is named: the default printer, whichever it is
    // now), and the line under the printer box, shown while the box shows it, says why that is not the
    // one stored, or that the system cannot be asked. cosa: what goes to the printer, in the words of
    // the line ("le stampe", "le schedine"). The window that opens the set-up asks the system first,
    // and opens it whatever the answer: while the system cannot be asked, on the printer stored.
    void avvisoPer(const QString &memorizzata, const QString &cosa);
    // True when the user confirmed; the accepted values are set on vp one by one. The printer is set
    // only where the user picked one in the list, also the one shown: confirmed as it opened, the
    // set-up leaves the document's own, whatever printer stood in for it.
    bool RunMe(VPDocumento &vp);
    // Whether the user picked the printer of the set-up last confirmed.
    bool stampanteScelta() const { return m_stampanteScelta; }

private:
    void sceltaStampante(int riga);
    void mostraAvviso();

    QComboBox *m_stampante;
    QLabel *m_avviso;
    QFormLayout *m_form = nullptr;
    QString m_attuale;
    // The printer the pages go to in place of the one stored (avvisoPer), which the set-up opens on.
    QString m_inUso;
    // The printer whose paper sources the set-up shows.
    int m_rigaMostrata = -1;
    bool m_stampanteScelta = false;
    // The printer the user chose last was refused: the pick that comes with it is none.
    bool m_sceltaRifiutata = false;
    std::unique_ptr<SceltaAlimentazione> m_alimentazione;
    std::unique_ptr<SceltaFoglio> m_foglio;
};
