#pragma once

#include <QGroupBox>

#include <vector>

class QLineEdit;
class QRadioButton;

// The options of a board's range dialog, one checked at a time, the last one followed by its
// number boxes of at most 5 characters (one "Numero:" box, or "Da:" and "A:"), empty at start.
class SceltaIntervallo : public QGroupBox
{
    Q_OBJECT
public:
    // nomiCaselle: the object names of the boxes after the last option, one or two.
    SceltaIntervallo(const QString &titolo, const QStringList &opzioni, int predefinita,
                     const QStringList &nomiCaselle, QWidget *genitore);

    int scelta() const;
    QString testo(int casella) const;

private:
    std::vector<QRadioButton *> m_opzioni;
    std::vector<QLineEdit *> m_caselle;
};
