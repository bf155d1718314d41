/*
 * Describes the score selector to the form designer and creates its instances. The designer reads
 * the descriptive texts, icon and XML for its widget box, calls createWidget for each control
 * placed, and calls initialize with its editor, which is when the context menu gets registered.
 */
#include "MkzPuntiDesigner.h"

#include "MenuGenerale.h"
#include "punti/ImmaginiPunti.h"
#include "punti/MkzPunti.h"

#include <QIcon>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionManager>

MkzPuntiDesigner::MkzPuntiDesigner(QObject *genitore) : QObject(genitore) {}

QString MkzPuntiDesigner::name() const
{
    return QStringLiteral("MkzPunti");
}

QString MkzPuntiDesigner::group() const
{
    return QStringLiteral("Ombracolino Punti");
}

QString MkzPuntiDesigner::toolTip() const
{
    return QStringLiteral("Punteggi accettati e a recupero con livello");
}

QString MkzPuntiDesigner::whatsThis() const
{
    return QStringLiteral(
        "Per ogni punteggio dell'intervallo un pulsante delle presenze, uno dei recuperi e un "
        "led, con il livello di recupero da A a Z.");
}

QString MkzPuntiDesigner::includeFile() const
{
    // Ends up as the include in code generated from a form, so it must resolve on the include path
    // of the projects using the control.
    return QStringLiteral("punti/MkzPunti.h");
}

QIcon MkzPuntiDesigner::icon() const
{
    return QIcon(ImmaginePunti(kImmagineStrumento, QSize(16, 15)));
}

bool MkzPuntiDesigner::isContainer() const
{
    return false;
}

QWidget *MkzPuntiDesigner::createWidget(QWidget *genitore)
{
    return new MkzPunti(genitore);
}

bool MkzPuntiDesigner::isInitialized() const
{
    return m_inizializzato;
}

void MkzPuntiDesigner::initialize(QDesignerFormEditorInterface *editor)
{
    // A second call would register another menu factory, so only the first has any effect.
    if (m_inizializzato)
        return;
    QExtensionManager *estensioni = editor->extensionManager();
    estensioni->registerExtensions(new FabbricaMenuGenerale(estensioni),
                                   Q_TYPEID(QDesignerTaskMenuExtension));
    m_inizializzato = true;
}

QString MkzPuntiDesigner::domXml() const
{
    // The class here must match name(), since the designer uses it to find this plugin; the name
    // attribute is the starting point for new object names.
    return QStringLiteral("<ui language=\"c++\">\n"
                          " <widget class=\"MkzPunti\" name=\"mkzPunti\"/>\n"
                          "</ui>\n");
}
