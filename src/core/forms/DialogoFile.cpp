#include "core/forms/DialogoFile.h"

#include "core/forms/ColonneFileItaliane.h"
#include "core/forms/SpazioSchermo.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QListView>
#include <QStyledItemDelegate>

namespace {

// A box as wide as the dialog leaves it, not as its longest text: a folder's long path, or a file
// type that names many extensions, would make the dialog wider than the screen. The box shows what
// of its text fits.
void entroDialogo(QComboBox &box)
{
    constexpr int caratteriMinimi = 20;
    box.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box.setMinimumContentsLength(caratteriMinimi);
    // The least size the box measured from its text stays with it: its own least width is set.
    box.setMinimumWidth(box.sizeHint().width());
}

// The list of the file types shows each type's whole text, on more lines where the screen is
// narrower than it.
void listaIntera(QComboBox &box)
{
    auto *lista = qobject_cast<QListView *>(box.view());
    if (!lista)
        return;
    box.setItemDelegate(new QStyledItemDelegate(&box));
    lista->setTextElideMode(Qt::ElideNone);
    lista->setWordWrap(true);
}

} // namespace

DialogoFile::DialogoFile(QWidget *genitore, const QString &titolo, const QString &percorsoIniziale,
                         const QString &filtro, FileMode modo)
    : QFileDialog(genitore, titolo, percorsoIniziale, filtro)
{
    setFileMode(modo);
    // Qt's own dialog first: only its file list can be shown through another model.
    setOption(DontUseNativeDialog);
    setProxyModel(new ColonneFileItaliane(this));
    for (const char *nome : {"lookInCombo", "fileTypeCombo"})
        if (auto *box = findChild<QComboBox *>(QString::fromLatin1(nome)))
            entroDialogo(*box);
    if (auto *tipi = findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
        listaIntera(*tipi);
    // Asked with no window in front, the dialog belongs on the program's screen, not on the one
    // under the pointer.
    if (!genitore)
        setScreen(QGuiApplication::primaryScreen());
    // Qt's size suits a large screen: on a small one, or at a large text scale, the list gives up
    // what the window has too much, its buttons staying in sight. Qt would centre it over the
    // window that asked and let its frame pass the area's edge.
    resize(entroSchermo(*this, size()));
    move(posizioneSopra(*this, genitore));
}
