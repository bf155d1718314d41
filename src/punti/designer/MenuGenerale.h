#pragma once

#include <QObject>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>

class MkzPunti;
class QAction;

// "Generale..." on the context menu of a score selector in the form designer: the page edits
// every selected score selector, and its writes go through the form so they can be undone
// and are saved.
class MenuGenerale : public QObject, public QDesignerTaskMenuExtension
{
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)
public:
    MenuGenerale(MkzPunti *controllo, QObject *genitore);

    QAction *preferredEditAction() const override;
    QList<QAction *> taskActions() const override;

private:
    void apri();

    MkzPunti *m_controllo;
    QAction *m_azione;
};

class FabbricaMenuGenerale : public QExtensionFactory
{
    Q_OBJECT
public:
    explicit FabbricaMenuGenerale(QExtensionManager *gestore);

protected:
    QObject *createExtension(QObject *oggetto, const QString &iid, QObject *genitore) const override;
};
