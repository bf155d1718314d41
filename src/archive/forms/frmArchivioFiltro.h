#pragma once

#include <QDialog>

class CorniciStagioni;

// "Filtro archivio": the first and last season (year) whose draws the statistics analyse.
class frmArchivioFiltro : public QDialog
{
    Q_OBJECT
public:
    explicit frmArchivioFiltro(QWidget *parent = nullptr);

    // True only when OK changed the range held in the settings, which then hold the new one
    // (0 for "Prima" or "Ultima"); the caller rebuilds the statistics.
    bool RunMe();

private:
    CorniciStagioni *m_stagioni;
};
