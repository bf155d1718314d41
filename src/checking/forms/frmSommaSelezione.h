#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

// "Selezione file da sommare": the column files to join, in the order they were added; the
// same file may come more than once. Joining needs two files at least.
//
//     QStringList file;
//     if (frmSommaSelezione(owner).RunMe(file)) ...
class frmSommaSelezione : public QDialog
{
    Q_OBJECT
public:
    explicit frmSommaSelezione(QWidget *parent = nullptr);

    // True when confirmed with "Somma file...", and then file holds the list.
    bool RunMe(QStringList &file);

private:
    void aggiungiFile();

    QListWidget *Lista;
    QPushButton *cmdAggiungi;
    QPushButton *cmdSomma;
    QPushButton *cmdAnnulla;
    int m_aggiunti = 0;
};
