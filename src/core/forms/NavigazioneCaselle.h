#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

class QLineEdit;
class QWidget;

// Keyboard habits of the data-entry windows: Enter in a box moves on to the next field instead
// of closing the dialog, and entering a box selects its whole text so that typing replaces it.
class NavigazioneCaselle : public QObject
{
    Q_OBJECT
public:
    explicit NavigazioneCaselle(QObject *parent = nullptr) : QObject(parent) {}

    // Enter (or the keypad's Enter) in da gives the focus to a.
    void invioVerso(QWidget *da, QWidget *a);
    // Enter in each field moves to the next one, and from the last to dopo.
    void catena(const QList<QWidget *> &campi, QWidget *dopo);
    void selezionaEntrando(QLineEdit *casella);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    QHash<QObject *, QWidget *> m_successivi;
    QSet<QObject *> m_selezionate;
};
