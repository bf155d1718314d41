#pragma once

#include <QElapsedTimer>

class QProgressBar;
class QString;
class QWidget;

// The progress bar of the checking windows: green fill, black caption.
QProgressBar *creaBarraSpoglio(QWidget *parent);
void mostraAvanzamento(QProgressBar *barra, int valore, const QString &didascalia);

// Lets a run show its progress no more often than every 30 ms, however often it reports.
class CadenzaAggiornamento
{
public:
    bool scaduta()
    {
        if (m_ultimo.isValid() && m_ultimo.elapsed() < 30)
            return false;
        m_ultimo.start();
        return true;
    }
    void azzera() { m_ultimo.invalidate(); }

private:
    QElapsedTimer m_ultimo;
};
