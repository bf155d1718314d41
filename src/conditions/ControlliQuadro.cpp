/*
 * Builds and configures the widgets that the boards' windows share. Each function hands genitore
 * to Qt as the parent, which then owns the widget, and sets an object name to find it by. Placing
 * the result is left to the caller.
 */
#include "conditions/ControlliQuadro.h"

#include "punti/MkzPunti.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

MkzPunti *selettoreQuadro(QWidget *genitore, const char *nome, int massimo, bool conRecuperi)
{
    auto *s = new MkzPunti(genitore);
    s->setObjectName(QLatin1String(nome));
    s->setLabelPresenze(QStringLiteral("P:"));
    s->setLabelRecuperi(QStringLiteral("R:"));
    // The setter takes a flag that disables, so the argument is inverted: conRecuperi true passes
    // 0.
    s->setDisattivaRecuperi(conRecuperi ? 0 : 1);
    s->setPunteggioMinimo(0);
    s->setPunteggioMassimo(massimo);
    return s;
}

QGroupBox *corniceSelettore(const QString &titolo, const char *nome, MkzPunti *selettore, int larghezzaMinima,
                            QWidget *genitore)
{
    auto *cornice = new QGroupBox(titolo, genitore);
    cornice->setObjectName(QLatin1String(nome));
    auto *layout = new QVBoxLayout(cornice);
    // Adding the selector to this layout makes the frame its parent, in place of the one it was
    // built with.
    layout->addWidget(selettore);
    // Takes up the spare height, so the selector stays at the top of a taller frame.
    layout->addStretch();
    cornice->setMinimumWidth(larghezzaMinima);
    return cornice;
}

QLineEdit *casellaNumero(const QString &nome, int caratteri, QWidget *genitore)
{
    auto *c = new QLineEdit(genitore);
    c->setObjectName(nome);
    c->setMaxLength(caratteri);
    c->setAlignment(Qt::AlignCenter);
    // Room for two digits more than the limit, plus 12 pixels: caratteri 3 measures "00000".
    c->setFixedWidth(c->fontMetrics().horizontalAdvance(QString(caratteri + 2, QLatin1Char('0'))) + 12);
    return c;
}

QPushButton *pulsanteImmagine(const char *nome, const char *immagine, const QString &suggerimento,
                              QWidget *genitore)
{
    auto *p = new QPushButton(genitore);
    p->setObjectName(QLatin1String(nome));
    p->setIcon(QIcon(QStringLiteral(":/conditions/%1.svg").arg(QLatin1String(immagine))));
    p->setIconSize(QSize(24, 24));
    p->setToolTip(suggerimento);
    // Buttons in a QDialog are auto-default, so without this Enter could press the picture button.
    p->setAutoDefault(false);
    return p;
}
