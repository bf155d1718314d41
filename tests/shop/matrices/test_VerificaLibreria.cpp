/*
 * Runs the library verifier on the shipped matrices, where it must report nothing, and on a
 * one-matrix library in a temporary folder, damaged in one way per case. The verifier takes a plan
 * and a folder and returns its messages as a list, empty when all agrees. The small library
 * consists of a plan, a version stamp, an index and a matrix file that have to match each other,
 * so a case that changes one often adjusts another to leave a single fault.
 */
#include "VerificaLibreria.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// Run over the library we ship, the verifier is the proof that every matrix keeps its
// guarantee; run over a small library with one fault at a time, it shows it would notice.

TEST(VerificaLibreria, TheShippedLibraryKeepsEveryGuaranteeWithinItsTarget)
{
    // QStringLiteral needs a string literal, so the macro with the folder has to expand to one.
    const QString cartella = QStringLiteral(CV_MATRICI_DATA);
    const QStringList errori = VerificaLibreria(QDir(cartella).filePath("piano.txt"), cartella);
    EXPECT_TRUE(errori.isEmpty()) << errori.join('\n').toStdString();
}

namespace {

// 9 con 9 over 11 positions in rows of 10: row x leaves out position x, for x = 1..10. A set
// of 9 leaves out two positions, at least one of them at most 10, whose row holds the set.
class LibreriaPiccola
{
public:
    LibreriaPiccola()
    {
        // The plan line gives the ID, the 11 numbers, the column size 10, the two nines of "9 con
        // 9", then 1 and 0, and last the target, the most rows the matrix may have.
        scrivi("piano.txt", "# una matrice\n7 11 10 9 9 1 0 10\n");
        scrivi("QPNumeri.ver", "3\n");
        QByteArray indice;
        indice += intero(7);
        // Column size 10, then 9, 9 and 1, then the 11 numbers and 0: the plan's fields in another
        // order. After the four-byte ID, these six bytes and the ten blanks, the row count starts
        // at byte 20.
        indice += QByteArray::fromHex("0a0909010b00");
        indice += QByteArray(10, ' ');
        indice += intero(10);
        scrivi("QPNumeri.DSC", indice);
        QByteArray matrice;
        for (int x = 1; x <= 10; ++x) {
            QByteArray riga;
            for (int p = 1; p <= 11; ++p)
                if (p != x)
                    riga += char(p);
            // A row takes 15 bytes, ten rising positions and five zeros, so the file has 150 and
            // row 2 starts at byte 15.
            matrice += riga + QByteArray(5, '\0');
        }
        scrivi("NQP7.MAT", matrice);
    }

    // Writes the lowest byte first on any machine: 10 becomes 0a 00 00 00.
    static QByteArray intero(int32_t v)
    {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = char((uint32_t(v) >> (8 * i)) & 0xFF);
        return b;
    }
    // ASSERT_TRUE returns from the function it stands in, so this one has to be void.
    void scrivi(const QString &nome, const QByteArray &dati)
    {
        QFile f(cartella.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(dati);
    }
    QByteArray leggi(const QString &nome)
    {
        QFile f(cartella.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList verifica() { return VerificaLibreria(cartella.filePath("piano.txt"), cartella.path()); }

    QTemporaryDir cartella;
};

} // namespace

TEST(VerificaLibreria, EveryFaultOfASmallLibraryIsNamed)
{
    // The undamaged library must pass first, or a message found below could come from the way it
    // is built.
    ASSERT_EQ(LibreriaPiccola().verifica(), QStringList());

    struct Caso
    {
        const char *guasto;
        std::function<void(LibreriaPiccola &)> guasta;
        const char *errore;
    };
    const std::vector<Caso> casi = {
        {"a row dropped",
         [](LibreriaPiccola &l) {
             // Takes away row 10, the one that leaves out 10 and so the only one holding 1 to 9.
             // The index is lowered to 9 rows as well, so that the file still has the size it
             // announces.
             l.scrivi("NQP7.MAT", l.leggi("NQP7.MAT").chopped(15));
             QByteArray indice = l.leggi("QPNumeri.DSC");
             indice.replace(20, 4, LibreriaPiccola::intero(9));
             l.scrivi("QPNumeri.DSC", indice);
         },
         "NQP7.MAT: nessuna riga ha 9 punti con 1 2 3 4 5 6 7 8 9"},
        // Row 1 leaves out 1; made to leave out 2, it repeats row 2, and nothing leaves out 1.
        {"a position changed",
         [](LibreriaPiccola &l) {
             QByteArray m = l.leggi("NQP7.MAT");
             m[0] = 1;
             l.scrivi("NQP7.MAT", m);
         },
         "NQP7.MAT: nessuna riga ha 9 punti con 2 3 4 5 6 7 8 9 10"},
        {"positions out of order",
         [](LibreriaPiccola &l) {
             QByteArray m = l.leggi("NQP7.MAT");
             // Byte 15 is the first of row 2, which starts 1, 3; swapped, its second byte is a 1
             // after a 3.
             std::swap(m[15], m[16]);
             l.scrivi("NQP7.MAT", m);
         },
         "NQP7.MAT: riga 2, byte 2 vale 1"},
        {"a position beyond N",
         [](LibreriaPiccola &l) {
             QByteArray m = l.leggi("NQP7.MAT");
             // The row still rises with 12 in the place of 11, so the upper limit is the rule that
             // is broken.
             m[9] = 12;
             l.scrivi("NQP7.MAT", m);
         },
         "NQP7.MAT: riga 1, byte 10 vale 12"},
        {"padding not zero",
         [](LibreriaPiccola &l) {
             QByteArray m = l.leggi("NQP7.MAT");
             m[14] = 3;
             l.scrivi("NQP7.MAT", m);
         },
         "NQP7.MAT: riga 1, byte 15 vale 3"},
        {"a short matrix file",
         [](LibreriaPiccola &l) { l.scrivi("NQP7.MAT", l.leggi("NQP7.MAT").chopped(1)); },
         "NQP7.MAT: 149 byte, attesi 15 x 10"},
        {"more rows than the target",
         [](LibreriaPiccola &l) { l.scrivi("piano.txt", "7 11 10 9 9 1 0 9\n"); },
         "QPNumeri.DSC: l'ID 7 ha 10 righe, obiettivo 9"},
        {"a field not as planned", [](LibreriaPiccola &l) { l.scrivi("piano.txt", "7 11 10 9 8 1 0 10\n"); },
         "QPNumeri.DSC: i campi dell'ID 7 non sono quelli del piano"},
        {"a record the plan lacks",
         [](LibreriaPiccola &l) {
             // The second record repeats the first under ID 8, since mid(4) drops the old ID.
             QByteArray indice = l.leggi("QPNumeri.DSC");
             l.scrivi("QPNumeri.DSC", indice + LibreriaPiccola::intero(8) + indice.mid(4));
         },
         "QPNumeri.DSC: 2 record per 1 matrici pianificate"},
        {"a planned matrix missing",
         [](LibreriaPiccola &l) { l.scrivi("piano.txt", "7 11 10 9 9 1 0 10\n8 11 10 9 9 1 0 10\n"); },
         "QPNumeri.DSC: manca l'ID 8"},
        // A second matrix, the same as the first, written into the index before it.
        {"records out of the plan's order",
         [](LibreriaPiccola &l) {
             l.scrivi("piano.txt", "7 11 10 9 9 1 0 10\n8 11 10 9 9 1 0 10\n");
             // With its matrix file in place too, ID 8 lacks nothing, and the order of the records
             // is the one thing wrong.
             l.scrivi("NQP8.MAT", l.leggi("NQP7.MAT"));
             const QByteArray indice = l.leggi("QPNumeri.DSC");
             l.scrivi("QPNumeri.DSC", LibreriaPiccola::intero(8) + indice.mid(4) + indice);
         },
         "QPNumeri.DSC: il record 1 è l'ID 8, nell'ordine del piano viene l'ID 7"},
        {"no stamp", [](LibreriaPiccola &l) { QFile::remove(l.cartella.filePath("QPNumeri.ver")); },
         "QPNumeri.ver: manca o non è un numero maggiore di 0"},
    };
    for (const Caso &c : casi) {
        // A new library for each case keeps the faults from adding up.
        LibreriaPiccola l;
        c.guasta(l);
        // The message has to be among those returned, not alone, as one fault may set off several.
        // fromUtf8 is there for the accented letter in some of them.
        EXPECT_TRUE(l.verifica().contains(QString::fromUtf8(c.errore)))
            << c.guasto << ": " << l.verifica().join(" / ").toStdString();
    }
}
