#include "print/preview/forms/GestoriDiQt.h"

namespace {

// The signal as declared and each of its overloads that a default argument leaves without
// arguments: Qt's dialogs connect either.
QList<QMetaMethod> formeDelSegnale(const QObject &controllo, const QMetaMethod &segnale)
{
    QList<QMetaMethod> forme;
    const QMetaObject *meta = controllo.metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() == QMetaMethod::Signal && m.name() == segnale.name() &&
            (m.methodIndex() == segnale.methodIndex() || m.parameterCount() == 0))
            forme.append(m);
    }
    return forme;
}

} // namespace

GestoriDiQt::GestoriDiQt(QObject &controllo, const QMetaMethod &segnale)
{
    const QList<QMetaMethod> forme = formeDelSegnale(controllo, segnale);
    // A disconnection succeeds only for a slot the signal reached: that is how one is found.
    for (QObject *antenato = controllo.parent(); antenato; antenato = antenato->parent()) {
        const QMetaObject *meta = antenato->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod gestore = meta->method(i);
            if (gestore.methodType() != QMetaMethod::Slot)
                continue;
            bool preso = false;
            for (const QMetaMethod &forma : forme)
                preso = (QMetaObject::checkConnectArgs(forma, gestore) &&
                         QObject::disconnect(&controllo, forma, antenato, gestore)) ||
                        preso;
            if (preso)
                m_gestori.append({antenato, gestore});
        }
    }
}

void GestoriDiQt::esegui(const QVariant &argomento) const
{
    for (const auto &[oggetto, gestore] : m_gestori) {
        if (!oggetto)
            continue;
        if (gestore.parameterCount() == 0)
            gestore.invoke(oggetto, Qt::DirectConnection);
        else
            gestore.invoke(oggetto, Qt::DirectConnection,
                           QGenericArgument(argomento.metaType().name(), argomento.constData()));
    }
}
