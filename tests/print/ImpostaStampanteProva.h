#pragma once

#include "support/SceltaNellElenco.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The texts of the printer set-up's buttons, in their order.
inline QStringList pulsantiImpostazione(const QDialog &impostazione)
{
    QStringList testi;
    for (const QPushButton *b : impostazione.findChildren<QPushButton *>())
        testi.append(b->text());
    return testi;
}

// What the printer set-up shows of its printer: the one in its box, and the line under it where it
// is shown.
inline QStringList stampanteMostrata(const QWidget &impostazione)
{
    const auto *elenco = impostazione.findChild<QComboBox *>(QStringLiteral("cboStampante"));
    const auto *riga = impostazione.findChild<QLabel *>(QStringLiteral("lblStampante"));
    return {elenco ? elenco->currentText() : QStringLiteral("(not the printer set-up)"),
            riga && riga->isVisibleTo(&impostazione) ? riga->text() : QString()};
}

// Picks the PDF output in the printer set-up's list (sceltaStampante, else the printer stays as the
// set-up shows it) and the landscape page with the keys, and clicks the button named: a question
// the click might raise fails the test rather than hold it up.
inline void scegliPdfOrizzontale(QDialog &impostazione, const char *pulsante, bool sceltaStampante = true)
{
    auto *stampanti = impostazione.findChild<QComboBox *>(QStringLiteral("cboStampante"));
    auto *orientamento = impostazione.findChild<QComboBox *>(QStringLiteral("cboOrientamento"));
    auto *chiudi = impostazione.findChild<QPushButton *>(QLatin1String(pulsante));
    if (!stampanti || !orientamento || !chiudi) {
        ADD_FAILURE() << "not the printer set-up";
        impostazione.reject();
        return;
    }
    if (sceltaStampante) {
        scegliNellElenco(*stampanti, QStringLiteral("Stampa su file PDF"));
        EXPECT_EQ(stampanti->currentText(), QStringLiteral("Stampa su file PDF"));
    }
    orientamento->setFocus();
    QTest::keyClick(orientamento, Qt::Key_End);
    EXPECT_EQ(orientamento->currentText(), QStringLiteral("Orizzontale"));
    QTimer::singleShot(2000, &impostazione, [] {
        if (auto *domanda = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "asked: " << domanda->text().toStdString();
            domanda->reject();
        }
    });
    QTest::mouseClick(chiudi, Qt::LeftButton);
    EXPECT_FALSE(impostazione.isVisible());
}
