#include "core/SalvaFile.h"
#include "support/CartellaSalvataggi.h"
#include "support/FileSystemRistretto.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <sys/stat.h>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nessun file>");
}

QFileDevice::Permissions permessiNuovoFile()
{
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    const mode_t modo = 0666 & ~maschera;
    QFileDevice::Permissions p;
    const std::pair<mode_t, QFileDevice::Permission> bit[] = {
        {S_IRUSR, QFileDevice::ReadOwner}, {S_IWUSR, QFileDevice::WriteOwner},
        {S_IRGRP, QFileDevice::ReadGroup}, {S_IWGRP, QFileDevice::WriteGroup},
        {S_IROTH, QFileDevice::ReadOther}, {S_IWOTH, QFileDevice::WriteOther},
    };
    for (const auto &[b, permesso] : bit)
        if (modo & b)
            p |= permesso;
    return p;
}

} // namespace

// The new file takes the old one's place with the old one's permissions (a new file those the
// system gives a new file); over a link it replaces the file the link leads to, and the link stays.
TEST(FileSalvato, TheNewFileTakesTheOldOnesPlaceAndPermissionsAndALinkStays)
{
    struct Caso
    {
        const char *nome;
        std::optional<QFileDevice::Permissions> vecchio; // the old file's permissions, if there is one
        const char *collegatoA;                          // the path is a link to this file
    };
    const Caso casi[] = {
        {"Nuovo.Cvs", std::nullopt, nullptr},
        {"Riservato.Cvs", QFileDevice::ReadOwner | QFileDevice::WriteOwner, nullptr},
        {"Condiviso.Cvs",
         QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther,
         nullptr},
        {"Collegato.Cvs", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup,
         "Reale.Cvs"},
    };
    for (const Caso &c : casi) {
        QTemporaryDir cartella;
        const auto in = [&](const char *nome) {
            return QDir(cartella.path()).filePath(QString::fromUtf8(nome));
        };
        const QString vero = in(c.collegatoA ? c.collegatoA : c.nome);
        if (c.vecchio) {
            scriviFileSalvataggio(vero, "vecchio");
            ASSERT_TRUE(QFile::setPermissions(vero, *c.vecchio));
        }
        if (c.collegatoA) {
            ASSERT_TRUE(QFile::link(QString::fromUtf8(c.collegatoA), in(c.nome)));
        }
        const QStringList prima = vociCartella(cartella.path());

        QString motivo;
        ASSERT_TRUE(salvaFileIntero(in(c.nome), "nuovo", &motivo)) << c.nome << ": " << motivo.toStdString();
        EXPECT_EQ(leggi(vero), "nuovo") << c.nome;
        EXPECT_EQ(QFileInfo(vero).permissions() & permessiPropri, c.vecchio.value_or(permessiNuovoFile()))
            << c.nome;
        EXPECT_EQ(QFileInfo(in(c.nome)).isSymLink(), c.collegatoA != nullptr) << c.nome;
        QStringList attese = prima;
        if (!c.vecchio)
            attese << QString::fromUtf8(c.nome);
        EXPECT_EQ(vociCartella(cartella.path()), attese) << c.nome;
    }
}

// Should a copy be left beside the file, unable to replace it or to be removed (the folder let
// files be added, no longer renamed or removed, while it was written), the reason names it.
TEST(FileSalvato, ACopyThatCannotBeRemovedIsNamedInTheReason)
{
    QTemporaryDir cartella;
    const QString percorso = QDir(cartella.path()).filePath(QStringLiteral("Sistema.Cvs"));
    std::unique_ptr<FileSalvato> file;
    const auto prepara = [&] {
        scriviFileSalvataggio(percorso, "vecchio");
        file = std::make_unique<FileSalvato>(percorso);
        ASSERT_TRUE(file->open());
        ASSERT_EQ(file->write("nuovo"), 5);
    };
    const auto prova = [&] {
        QByteArray dati;
        QDataStream flusso(&dati, QIODevice::WriteOnly);
        flusso << file->conferma() << file->motivo() << leggi(percorso) << vociCartella(cartella.path());
        return dati;
    };
    const EsitoFiglio figlio =
        inFileSystemRistretto(cartella.path(), Ristrettezza::SoloAggiunta, 0, prepara, prova);
    if (figlio.stato == EsitoFiglio::NonPossibile)
        GTEST_SKIP() << "no folder here can be made one where files can only be added";
    ASSERT_EQ(figlio.stato, EsitoFiglio::Riuscito);
    bool confermato = true;
    QString motivo;
    QByteArray contenuto;
    QStringList elenco;
    QDataStream flusso(figlio.dati);
    flusso >> confermato >> motivo >> contenuto >> elenco;
    EXPECT_FALSE(confermato);
    EXPECT_EQ(contenuto, "vecchio");
    ASSERT_EQ(elenco.size(), 2) << elenco.join(u' ').toStdString();
    const QString copia = QDir(cartella.path()).filePath(elenco.first());
    EXPECT_EQ(elenco.last(), QStringLiteral("Sistema.Cvs"));
    EXPECT_EQ(motivo,
              QStringLiteral("Il file precedente non può essere sostituito.\r\nÈ rimasta la copia <") +
                  copia + QStringLiteral(">."));
}
