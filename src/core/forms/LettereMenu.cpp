#include "core/forms/LettereMenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace {

// The letter a caption underlines, in capitals, as the key that reaches it; none without one.
int lettera(const QAction &voce)
{
    const QKeySequence tasto = QKeySequence::mnemonic(voce.text());
    return tasto.isEmpty() ? 0 : int(tasto[0].key());
}

// The key's letter in capitals where it is one a menu takes (alone, with Alt or with Shift).
int letteraPremuta(const QKeyEvent &tasto)
{
    const Qt::KeyboardModifiers ammessi = Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier;
    if ((tasto.modifiers() & ~ammessi) || tasto.text().size() != 1)
        return 0;
    return tasto.text().at(0).toUpper().unicode();
}

class LettereMenu : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        auto *menu = qobject_cast<QMenu *>(oggetto);
        if (!menu || evento->type() != QEvent::KeyPress)
            return false;
        const int premuta = letteraPremuta(*static_cast<QKeyEvent *>(evento));
        if (premuta == 0)
            return false;
        QList<QAction *> conLettera, sceglibili;
        const auto voci = menu->actions();
        for (QAction *voce : voci) {
            if (voce->isSeparator() || !voce->isVisible() || lettera(*voce) != premuta)
                continue;
            conLettera.append(voce);
            if (voce->isEnabled())
                sceglibili.append(voce);
        }
        // With no greyed item in the way, Qt's own handling reaches each of them.
        if (sceglibili.size() == conLettera.size())
            return false;
        if (sceglibili.size() == 1) {
            menu->setActiveAction(sceglibili.front());
            QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &invio);
        } else if (!sceglibili.isEmpty()) {
            const qsizetype attuale = sceglibili.indexOf(menu->activeAction());
            menu->setActiveAction(sceglibili.at((attuale + 1) % sceglibili.size()));
        }
        return true;
    }
};

} // namespace

void installaLettereMenu()
{
    static QPointer<LettereMenu> installato;
    if (installato || !qApp)
        return;
    installato = new LettereMenu(qApp);
    qApp->installEventFilter(installato);
}
