#pragma once

#include "checking/EstrazioneSpoglio.h"
#include "checking/NavigazioneArchivio.h"

#include <QWidget>

#include <array>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QTabWidget;
class StrisciaPronostico;

// The half of a checking window where the user gives the draw: typed in eleven boxes (ten
// numbers and the Numerone, each 1 to 20 or empty, starting from the weekly data's last draw), or
// picked from the draw archive with its real prizes. The windows that carry it read the draw when
// a run starts and keep the typed boxes in the weekly data when they close.
class PannelloEstrazione : public QWidget
{
    Q_OBJECT
public:
    // Without the forecast the typed tab holds the boxes alone.
    explicit PannelloEstrazione(bool conPronostico, QWidget *parent = nullptr);

    // Fills the boxes from the weekly data, selects the typed tab and, when asked, shows the
    // archive's newest draw; without an archive (or when not asked) the archive tab is disabled.
    void prepara(bool caricaArchivio);
    // Entries 1 to 20: 0 out, 1 in play, 2 fixed.
    void mostraPronostico(const std::array<int, 21> &pronostico);
    // Enter in the Numerone box moves the focus to this button.
    void setPulsanteAvvio(QAbstractButton *pulsante) { m_avvio = pulsante; }

    bool daArchivio() const;
    QStringList testi() const;
    const NavigazioneArchivio &archivio() const { return m_archivio; }
    // The draw of the selected tab as a check takes it; without conNumerone the Numerone box is
    // not read.
    EstrazioneLetta estrazione(bool conNumerone = true) const;
    // Keeps the typed boxes as the weekly data's last draw and saves the weekly data.
    void conservaEstrazione() const;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    QWidget *creaDigitata(bool conPronostico);
    QWidget *creaArchivio();
    void sposta(NavigazioneArchivio::Freccia freccia);
    void MostraEstrazione();
    void disabilitaArchivio();

    QTabWidget *m_schede;
    std::array<QLineEdit *, 11> m_caselle{};
    StrisciaPronostico *m_pronostico = nullptr;
    QLabel *m_conc = nullptr;
    QLabel *m_data = nullptr;
    std::array<QLabel *, 6> m_val{};
    std::array<QLabel *, 3> m_valPiu{};
    QLabel *m_estratti = nullptr;
    QLabel *m_numerone = nullptr;
    QAbstractButton *m_avvio = nullptr;
    NavigazioneArchivio m_archivio;
};
