#pragma once

#include "conditions/logica/ImpostazionePunti.h"

#include <QObject>

class MkzPunti;
class QWidget;

// Shows one condition setting on a score selector and reads it back. The selector clips the
// masks to its range; a stored level it cannot show (outside A to Z) is written back as
// stored unless the user picks a level or clears the selector.
class SelettoreCondizione : public QObject
{
    Q_OBJECT
public:
    explicit SelettoreCondizione(MkzPunti *selettore);
    // A selector with recoveries, its accepted row captioned etichetta, filling the container.
    static SelettoreCondizione *crea(const QString &nome, const QString &etichetta, int minimo,
                                     QWidget *contenitore);

    MkzPunti *selettore() const { return m_selettore; }

    // Accepted mask, then recovery mask, then level, the order the selector expects.
    void carica(const ImpostazionePunti &valore);
    ImpostazionePunti valore() const;
    void azzera();

private:
    MkzPunti *m_selettore;
    int32_t m_livelloMemorizzato = 0;
    bool m_livelloMostrabile = true;
    bool m_caricamento = false;
};
