#pragma once

#include <QWidget>

class QLineEdit;

// A folder field: the path as text (typed paths are kept as typed) and a button that browses for
// a folder. Its caption is its form's, so that the fields of a form stand in one column.
class SelettoreCartella : public QWidget
{
    Q_OBJECT
public:
    // separatoreFinale: a folder chosen by browsing gets a separator at its end.
    explicit SelettoreCartella(bool separatoreFinale, QWidget *parent = nullptr);

    QString percorso() const;
    void setPercorso(const QString &percorso);

signals:
    void percorsoCambiato(const QString &percorso);

private:
    void sfoglia();

    QLineEdit *m_testo;
    bool m_separatoreFinale;
};
