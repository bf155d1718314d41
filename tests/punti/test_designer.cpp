/*
 * Loads the plug-in from the path in PLUGIN_PUNTI and asks it, through Qt's custom widget
 * interface, for its description and for a control. The class named in its form XML must match
 * name().
 */
#include "punti/MkzPunti.h"
#include "support/StampaQt.h"

#include <QDomDocument>
#include <QPluginLoader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <gtest/gtest.h>

namespace {

TEST(MkzPuntiDesigner, IlPluginOffreIlControllo)
{
    QPluginLoader caricatore(QStringLiteral(PLUGIN_PUNTI));
    QObject *istanza = caricatore.instance();
    ASSERT_NE(istanza, nullptr) << caricatore.errorString().toStdString();
    auto *plugin = qobject_cast<QDesignerCustomWidgetInterface *>(istanza);
    ASSERT_NE(plugin, nullptr);

    EXPECT_EQ(plugin->name(), QStringLiteral("MkzPunti"));
    EXPECT_EQ(plugin->includeFile(), QStringLiteral("punti/MkzPunti.h"));
    EXPECT_FALSE(plugin->isContainer());
    EXPECT_FALSE(plugin->icon().isNull());

    QDomDocument modulo;
    ASSERT_TRUE(modulo.setContent(plugin->domXml()));
    EXPECT_EQ(modulo.documentElement()
                  .firstChildElement(QStringLiteral("widget"))
                  .attribute(QStringLiteral("class")),
              plugin->name());

    QWidget contenitore;
    QWidget *creato = plugin->createWidget(&contenitore);
    // qobject_cast compares meta-objects by address, so it succeeds just when the plug-in and this
    // test share one MkzPunti class. The container owns the control and deletes it.
    auto *punti = qobject_cast<MkzPunti *>(creato);
    ASSERT_NE(punti, nullptr);
    EXPECT_EQ(punti->parentWidget(), &contenitore);
    EXPECT_EQ(punti->PunteggioMassimo(), 10);
}

} // namespace
