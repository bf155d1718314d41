#pragma once

#include <QWidget>

class QLabel;

// The window shown while the program starts: the release, the step under way and a notice.
// Shown without a frame, above every other window, centred on the screen; it closes itself
// one second after RunMeAuto, as soon as the event loop runs.
class frmSplash : public QWidget
{
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);

    void RunMe();
    void SempreInPrimoPiano(bool sopra);
    // The status line: shown and painted at once, even while the start-up keeps the thread.
    void setOperazione(const QString &testo);
    void RunMeAuto();

    QString versione() const;
    QString operazione() const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QLabel *m_versione;
    QLabel *m_operazione;
    QLabel *m_avviso;
};
