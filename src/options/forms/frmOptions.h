#pragma once

#include "options/ModelloOpzioni.h"

#include <QDialog>

#include <array>

class QTabWidget;
class SchedaAggiornamenti;
class SchedaGenerale;
class SchedaProfilo;
class SchedaSchedine;

// "Configurazione": every user setting, edited apart from the settings and copied back on OK
// only (Annulla, Esc and the close box discard it all). Each opening is a new dialog filled
// from the settings; the caller shows it modally and refreshes its own state afterwards.
class frmOptions : public QDialog
{
    Q_OBJECT
public:
    explicit frmOptions(QWidget *parent = nullptr, TipiSchedina tipi = TipiSchedina::delProgramma());
    ~frmOptions() override;

    // The sample tab of print profile indice + 1 (0..2).
    SchedaProfilo *schedaProfilo(int indice) const { return m_profili[size_t(indice)]; }

public slots:
    void accept() override;

private:
    ModelloOpzioni m_modello;
    QTabWidget *m_schede;
    SchedaGenerale *m_generale;
    std::array<SchedaProfilo *, 3> m_profili{};
    SchedaSchedine *m_schedine;
    SchedaAggiornamenti *m_aggiornamenti;
};
