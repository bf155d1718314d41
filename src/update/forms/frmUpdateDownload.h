#pragma once

#include "update/VistaScaricamento.h"
#include "update/forms/FinestraAggiornamento.h"

#include <functional>

class QLabel;
class QListWidget;
class QProgressBar;
class ServizioDownload;
class clsListaFile;

// The download window: fetches the chosen items one after the other 100 ms after it shows,
// with a log, a captioned bar and Annulla (Esc, and the close box while it runs); then waits
// for OK (Enter). Where nobody can see it (an offscreen platform) it closes by itself at the
// end, like the other progress windows.
class frmUpdateDownload : public FinestraAggiornamento, private VistaScaricamento
{
    Q_OBJECT
public:
    // Items are fetched from `servizio` into `cartella`.
    frmUpdateDownload(ServizioDownload &servizio, QString cartella, QWidget *parent = nullptr);

    // Runs the whole download of the list's valid items; the number that arrived.
    int RunMe(clsListaFile &lista);

    // Whether the finished window waits for OK; by default where someone can see it.
    void setAttendiOk(bool attendi) { m_attendiOk = attendi; }
    // Called with each log line as it is added (tests click from here).
    void setOsservatoreRiga(std::function<void(const QString &)> osservatore)
    {
        m_osservatore = std::move(osservatore);
    }

    QListWidget *lstAggiornamenti() const { return m_log; }
    QProgressBar *Barra() const { return m_barra; }
    QLabel *Label1() const { return m_stato; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    void EseguiDownload();
    void premiAnnulla() { m_annullato = true; }

    // VistaScaricamento
    void aggiungiRiga(const QString &riga) override;
    void selezionaUltima() override;
    void valoreBarra(int percento) override;
    void didascaliaBarra(const QString &testo) override;
    void pompa() override;
    bool annullato() const override { return m_annullato; }

    ServizioDownload &m_servizio;
    QString m_cartella;
    clsListaFile *m_lista = nullptr;
    bool m_inCorso = false;
    bool m_annullato = false;
    bool m_attendiOk;
    int m_scaricati = 0;
    std::function<void(const QString &)> m_osservatore;
    QLabel *m_stato;
    QListWidget *m_log;
    QProgressBar *m_barra;
};
