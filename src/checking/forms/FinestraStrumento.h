#pragma once

#include "checking/strumenti/AvanzamentoStrumento.h"
#include "checking/strumenti/EsitoStrumento.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QList>

class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpacerItem;

// The progress window of a column tool. The work starts once the window is first shown and
// runs inside it, letting events through at the tool's own points; the one button reads
// "Annulla" while it runs (so does the close box, and Esc where the tool says) and "Chiudi" once
// it has ended, when Esc, where it presses the button, closes it too. A cancel or an error closes
// the window; a complete run leaves it open with its final counts, its closing text and a beep.
class FinestraStrumento : public QDialog, public AvanzamentoStrumento
{
    Q_OBJECT
public:
    // AvanzamentoStrumento
    void progresso(int64_t fatto, int64_t totale) override;
    void pompa() override;
    bool annullato() const override { return m_annulla; }
    void mostraValore(int riga, int64_t valore) override;

    bool concluso() const { return m_concluso; }

protected:
    struct Aspetto
    {
        // Esc presses the button as well as Enter.
        bool escAnnulla = true;
        bool barra = true;
        bool stato = false;
        // The title of the error box.
        QString titoloErrore = QStringLiteral("Errore");
    };

    FinestraStrumento(const Aspetto &aspetto, QWidget *parent);

    // One row: its description and its value, starting at "0", with the line below it.
    // Rows are numbered from 0 in the order they are added.
    void aggiungiRiga(const QString &descrizione, bool raggruppa = true);
    QLabel *descrizione(int riga) const { return m_descrizioni.at(riga); }
    void mostraStato(const QString &testo);
    // The window's title while the tool works, and the one it takes once the work has ended (none: it
    // keeps the first). The window opens wide enough for the title bar to show either whole.
    void impostaTitoli(const QString &alLavoro, const QString &finale = QString());

    // The files of the run. With conDomanda the destination is protected before the work starts:
    // one that is a source is refused, and an existing one is replaced only if the user agrees;
    // otherwise the tool reads and writes nothing.
    void impostaFile(const QString &destinazione, const QStringList &origini, bool conDomanda = true);
    // Shows the window modally, where the tool runs. The destination is protected first, so the
    // user answers its question with no progress window on the screen; a refused destination
    // never shows the window.
    void apri();
    const QString &destinazione() const { return m_destinazione; }
    const QStringList &origini() const { return m_origini; }
    // Runs the tool; called once, when the window is first shown.
    virtual EsitoStrumento lavora() = 0;
    // What the window shows once the work has ended besides its final title: a status line.
    virtual void mostraConclusione() {}

    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void reject() override;

private:
    void esegui();
    void premiStop();
    bool destinazioneAccettata();
    void mostraErrore(const QString &testo);

    Aspetto m_aspetto;
    QGridLayout *m_righe;
    QList<QLabel *> m_descrizioni;
    QList<QLabel *> m_valori;
    QList<bool> m_raggruppa;
    QProgressBar *m_barra = nullptr;
    QLabel *m_stato = nullptr;
    QPushButton *m_stop;
    // Holds the window as wide as its titles need.
    QSpacerItem *m_spazioTitoli;
    QString m_titoloFinale;
    QElapsedTimer m_ultimaPompa;
    QString m_destinazione;
    QStringList m_origini;
    bool m_proteggi = false;
    bool m_avviato = false;
    bool m_inCorso = false;
    bool m_concluso = false;
    bool m_annulla = false;
};
