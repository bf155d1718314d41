#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

// The lines a tip reads, as its label lays out its text.
inline QStringList righeSuggerimento(const QString &suggerimento)
{
    QTextDocument documento;
    documento.setHtml(suggerimento);
    return documento.toPlainText().split(QLatin1Char('\n'));
}

// The characters a tip holds, in reading order with its line breaks left out: a tip that wraps
// holds a text whole when these are the text's own, its line breaks left out too.
inline QString testoSuggerimento(const QString &suggerimento)
{
    return righeSuggerimento(suggerimento).join(QString());
}

inline QString senzaACapo(QString testo)
{
    return testo.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

// The tip window on the screen, or none.
inline QWidget *finestraSuggerimento()
{
    const auto finestre = QApplication::topLevelWidgets();
    for (QWidget *w : finestre)
        if (w->isVisible() && w->windowType() == Qt::ToolTip)
            return w;
    return nullptr;
}
