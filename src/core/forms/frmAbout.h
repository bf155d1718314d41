#pragma once

#include <QDialog>

class QLabel;

// The About box: product, version, legal warning, picture and the link to the web site.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    // Fills the box and shows it modally; returns when it is closed.
    void RunMe();

private:
    QLabel *m_titolo;
    QLabel *m_versione;
    QLabel *m_sito;
    QLabel *m_avvertenza;
};
