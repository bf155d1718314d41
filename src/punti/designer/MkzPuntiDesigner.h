/*
 * Declares the plugin object through which the form designer discovers and creates score
 * selectors. Qt loads it by the interface ID in its metadata, and its only state records whether
 * the one-time registration has been done.
 */
#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// Offers MkzPunti in the form designer's widget box.
class MkzPuntiDesigner : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    explicit MkzPuntiDesigner(QObject *genitore = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget *createWidget(QWidget *genitore) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *editor) override;
    QString domXml() const override;

private:
    // Set at the end of initialize() and reported by isInitialized().
    bool m_inizializzato = false;
};
