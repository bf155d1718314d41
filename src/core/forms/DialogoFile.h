#pragma once

#include <QFileDialog>

// Qt's own file dialog on every desktop, so that it speaks Italian and behaves the same everywhere,
// its files' sizes and dates written in Italian too. Opens in the folder of percorsoIniziale,
// with the file it names chosen, within the room its screen has.
class DialogoFile : public QFileDialog
{
public:
    DialogoFile(QWidget *genitore, const QString &titolo, const QString &percorsoIniziale,
                const QString &filtro, FileMode modo);
};
