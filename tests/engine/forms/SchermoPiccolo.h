#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>

// The room a window has on a screen of 800 x 600 with a desktop panel of 32 pixels, less the
// frame the common desktops draw around it: 10 pixels across, 40 down with the title bar.
constexpr QSize SpazioSchermoPiccolo(790, 528);

// What of a window a user could not reach on that screen, empty when nothing: the window larger
// than that room, or a control of it (a button, list, box, label or frame) that does not lie whole
// in its window, its parents included. Every page of the window's tab widgets is looked at in turn,
// and the pages shown before are shown again.
inline QStringList fuoriPortata(QWidget &finestra)
{
    QStringList fuori;
    if (finestra.width() > SpazioSchermoPiccolo.width() || finestra.height() > SpazioSchermoPiccolo.height())
        fuori << QStringLiteral("the window: %1 x %2").arg(finestra.width()).arg(finestra.height());
    const auto controlliFuori = [&] {
        const auto figli = finestra.findChildren<QWidget *>();
        for (const QWidget *w : figli) {
            if (!w->isVisible() || w->isWindow())
                continue;
            if (!qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QAbstractItemView *>(w) &&
                !qobject_cast<const QComboBox *>(w) && !qobject_cast<const QLineEdit *>(w) &&
                !qobject_cast<const QLabel *>(w) && !qobject_cast<const QGroupBox *>(w))
                continue;
            const QRect intero(w->mapTo(&finestra, QPoint(0, 0)), w->size());
            QRect vista = intero & finestra.rect();
            for (const QWidget *p = w->parentWidget(); p && p != &finestra; p = p->parentWidget())
                vista &= QRect(p->mapTo(&finestra, QPoint(0, 0)), p->size());
            if (vista != intero)
                fuori << QStringLiteral("%1 \"%2\": %3,%4 %5 x %6")
                             .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                             .arg(intero.x())
                             .arg(intero.y())
                             .arg(intero.width())
                             .arg(intero.height());
        }
    };
    const auto schede = finestra.findChildren<QTabWidget *>();
    if (schede.isEmpty())
        controlliFuori();
    for (QTabWidget *s : schede) {
        const int prima = s->currentIndex();
        for (int i = 0; i < s->count(); ++i) {
            s->setCurrentIndex(i);
            // Laid out as the user sees it: a page hidden while its window changed size catches
            // up only once the events pending for it are handled.
            QApplication::processEvents();
            controlliFuori();
        }
        s->setCurrentIndex(prima);
    }
    fuori.removeDuplicates();
    return fuori;
}
