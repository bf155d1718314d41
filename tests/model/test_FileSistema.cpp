/*
 * Checks the saved form of a clsSistema byte by byte: what ScrittoreSistema writes, what the
 * reader accepts or refuses, and which messages the user gets. attesi() builds the expected bytes
 * from a Variante on its own, without the writer, so the two can be compared. Most tests then go
 * through the FileSistema fixture: a system becomes bytes, the bytes may be altered, apri() writes
 * them to a temporary folder and opens them, and the resulting system is queried or written again.
 * Messages land in the fixture's scripted prompter, which keeps collecting until azzera() is
 * called, so tests that count messages depend on when it was last cleared.
 */
#include "SistemaCasuale.h"

#include "core/Colonna.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/SegnaliProcesso.h"
#include "model/FileSistema.h"
#include "model/LettoreSistema.h"
#include "model/NumeroSpezzato.h"
#include "model/ScrittoreSistema.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"
#include "support/FileOstili.h"
#include "support/FileSystemRistretto.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace {

// ---- the expected records, built from the format's record table ----

struct ColonnaFiltroAttesa
{
    // The order of these fields is the order of the eight records a filter column takes in the
    // file. The tests fill the struct by position, so moving a field would silently change what
    // they expect.
    int32_t parola1, parola2, punti, recuperi, livello, puntiCons, recuperiCons, livelloCons;
};

// Describes only how a system differs from a new one. A default Variante therefore stands for the
// 2327 records of an untouched system, and each test sets just the part it is about.
struct Variante
{
    QString commento;
    int32_t umore = 0;
    int32_t umoreImmagine = 1;
    std::vector<ColonnaFiltroAttesa> quadroAnd;
    // Number of the one LINK panel that is filled, 1 to 15; 0 means none, and then colonneLink is
    // not written at all.
    int quadroLink = 0;
    std::vector<ColonnaFiltroAttesa> colonneLink;
    bool sviluppato = false;
    double integrali = 0;
    double nonAccorpate = 0;
};

// Collects 32-bit values in file order and turns them into bytes at the end. Everything in the
// format, flags and text characters included, takes a whole four-byte record.
class Record
{
public:
    void operator()(int32_t v) { m_v.push_back(v); }
    void ripeti(int volte, int32_t v) { m_v.insert(m_v.end(), size_t(volte), v); }
    // Text is a length record followed by one record per character: "Già" in Latin-1 gives 3, 71,
    // 105, 224. The cast to uint8_t matters where char is signed, since the last byte would
    // otherwise come out as -32.
    void stringa(const QByteArray &codici)
    {
        (*this)(int32_t(codici.size()));
        for (char c : codici)
            (*this)(uint8_t(c));
    }
    // The column count comes first, then eight records per column, so two columns take 1 + 16
    // records.
    void colonne(const std::vector<ColonnaFiltroAttesa> &colonne)
    {
        (*this)(int32_t(colonne.size()));
        for (const ColonnaFiltroAttesa &c : colonne) {
            for (int32_t v : {c.parola1, c.parola2, c.punti, c.recuperi, c.livello, c.puntiCons,
                              c.recuperiCons, c.livelloCons})
                (*this)(v);
        }
    }
    QByteArray byte() const
    {
        // The buffer can start uninitialized because the loop writes four bytes for each stored
        // value, which covers it exactly. Writing little-endian explicitly keeps the expected
        // bytes the same on any host.
        QByteArray b(qsizetype(m_v.size() * 4), Qt::Uninitialized);
        for (size_t i = 0; i < m_v.size(); ++i)
            qToLittleEndian(m_v[i], b.data() + i * 4);
        return b;
    }
    size_t quanti() const { return m_v.size(); }

private:
    std::vector<int32_t> m_v;
};

// True is stored with all bits set, FF FF FF FF on disk; false is 0.
constexpr int32_t Vero = -1;

// Lays out the whole file for a variant. pesoPicchetti is the value repeated through the
// 400-record snapshot: the tests pass 1 for a system that was given dati and 0 for one that was
// not. Optional parts are inserted in the middle, so every record after them moves and a fixed
// position holds only up to the first optional part.
QByteArray attesi(const Variante &v, int32_t pesoPicchetti)
{
    Record r;
    r(20), r(2), r(1);
    r.ripeti(20, 0);                   // forecast
    r(0);                              // Numerone
    r(10);                             // numbers per column
    r(gCostoColonnaTipo), r(0), r(1);  // play type, subscription, shares
    r(0), r(0), r(1), r(Vero);         // generator: columns, gap, picchetto, randomize
    r(0);                              // no disk filter
    r(0), r(0), r(Vero), r(100), r(1); // development type, wins, record search, %, attempt
    r(9), r(10), r(1), r(3), r(Vero);  // guarantee, on, wins, gap, optimisation
    r(1), r(5), r(Vero);               // mode, speed, super-reduced
    r(0), r(5), r(6);                  // zodiac and its pictures
    r(0);                              // guaranteed-wins flag
    r.ripeti(11 * 101, 0);             // guaranteed-wins table
    r.stringa(v.commento.toLatin1());  // comment
    r.ripeti(51, Vero);                // AND switches
    // An AND panel with columns raises two flags, the one for any kind and the one for kind 14,
    // and those flags announce the column block that follows the mood and merchant records.
    const bool quadroAnd = !v.quadroAnd.empty();
    r(quadroAnd ? Vero : 0); // flag block: any kind
    r.ripeti(13, 0);         // kinds 1..13
    r(quadroAnd ? Vero : 0); // kind 14
    r.ripeti(34, 0);         // kinds 15..48
    r(v.umore), r(0);        // mood, merchant
    if (quadroAnd)
        r.colonne(v.quadroAnd);
    r.ripeti(52, 0);    // recovery bounds
    r.ripeti(520, 0);   // level schemes
    r.ripeti(42, 0);    // scheme bounds
    r.ripeti(16, Vero); // LINK switches
    // Flag 0 means that some LINK panel is filled and flags 1 to 15 say which. With panel 7, flags
    // 0 and 7 are true and the other fourteen are 0.
    for (int b = 0; b <= 15; ++b)
        r(v.quadroLink != 0 && (b == 0 || b == v.quadroLink) ? Vero : 0);
    // A filled panel adds its columns and then 54 more zero records. With no panel filled, the
    // Crosslink record comes straight after the flags.
    if (v.quadroLink != 0) {
        r.colonne(v.colonneLink);
        r.ripeti(52 + 2, 0);
    }
    r(0);                         // Crosslink
    r.ripeti(400, pesoPicchetti); // picchetti of the snapshot
    r(0), r(0), r(0), r(0);       // forecast counts
    r(Vero);                      // forecast counts stale
    // A count can exceed 32 bits, so it is split into units of two billion and a remainder:
    // 2500000000 gives 1 and 500000000. The cast drops fractions, whereas mkzNumeroSpezza turns
    // 3.5 into 4, so this helper matches the writer for whole counts only.
    const auto doppio = [&](double x) {
        const double hi = std::floor(x / 2e9);
        r(int32_t(hi));
        r(int32_t(x - hi * 2e9));
    };
    doppio(v.integrali);
    doppio(0), doppio(0);
    doppio(v.nonAccorpate);
    doppio(0);
    // The record says that the development is stale, the opposite of sviluppato: a developed
    // system writes 0, a new one writes true.
    r(v.sviluppato ? 0 : Vero); // development stale
    // A nonzero mood is written a second time at the very end, followed by its picture. A file
    // with mood 0 ends at the previous record.
    if (v.umore != 0)
        r(v.umore), r(v.umoreImmagine);
    return r.byte();
}

// Records are numbered from 1, as in the format's table: record 24 starts at byte 92. Nothing
// checks the range, so the caller must pass a record that lies inside b.
int32_t recordA(const QByteArray &b, qsizetype record)
{
    return qFromLittleEndian<int32_t>(b.constData() + (record - 1) * 4);
}

// Calling data() on a non-const QByteArray detaches it first, so changing a copy leaves the array
// it was copied from as it was. The tests rely on this to damage one good file in several ways.
void impostaRecord(QByteArray &b, qsizetype record, int32_t v)
{
    qToLittleEndian(v, b.data() + (record - 1) * 4);
}

// GoogleTest builds a new fixture for each test, so folder, prompter, dati and sistema start fresh
// every time. Members are destroyed in reverse order: sistema goes before the dati it was given,
// and the folder goes last.
class FileSistema : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_cartella.isValid());
        sistema.setDati(dati);
    }
    QString percorso(const QString &nome) const { return QDir(m_cartella.path()).filePath(nome); }
    // A file that cannot be opened gives an empty array, the same as an empty file, so compare the
    // result with known contents.
    QByteArray leggiFile(const QString &p) const
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Must return void because ASSERT_TRUE leaves the function with a plain return. A failure
    // marks the test as failed but ends only this helper, not the test that called it.
    void scriviFile(const QString &p, const QByteArray &b) const
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // Opens the bytes as a file, as the main window does.
    bool apri(clsSistema &s, const QByteArray &b, const QString &nome = QStringLiteral("Prova.Cvs"))
    {
        const QString p = percorso(nome);
        scriviFile(p, b);
        return apriFileSistema(s, p, dati);
    }

    QTemporaryDir m_cartella;
    PrompterScriptatoInstallato m_prompter;
    clsDati dati;
    clsSistema sistema;
};

} // namespace

TEST_F(FileSistema, UnSistemaNuovoOccupa2327Record)
{
    const QByteArray b = ScrittoreSistema::contenuto(sistema);
    // 9308 is 2327 records of four bytes.
    EXPECT_EQ(b.size(), 9308);
    EXPECT_EQ(b, attesi(Variante{}, 1));

    // Without weekly data the 400 snapshot records are 0 instead of 1; everything else in the file
    // is the same.
    clsSistema senzaDati;
    EXPECT_EQ(ScrittoreSistema::contenuto(senzaDati), attesi(Variante{}, 0));
}

TEST_F(FileSistema, UnSistemaSenzaDatiSettimanaliSiRiapre)
{
    clsSistema senzaDati;
    clsSistema letto;
    EXPECT_TRUE(apri(letto, ScrittoreSistema::contenuto(senzaDati)));
    EXPECT_EQ(ScrittoreSistema::contenuto(letto), ScrittoreSistema::contenuto(senzaDati));
}

TEST_F(FileSistema, VariantiDelTracciato)
{
    // Pairs the setter calls that change a system with the Variante describing the same change, so
    // that each optional part of the layout is tried by itself.
    struct Caso
    {
        const char *nome;
        std::function<void(clsSistema &)> imposta;
        Variante variante;
    };
    Variante commento;
    commento.commento = QStringLiteral("Già");
    Variante umore;
    umore.umore = 3;
    umore.umoreImmagine = 5;
    Variante quadro;
    // The second column has only its first word set and all else 0; it still counts as a column,
    // so the panel is written with a count of 2.
    quadro.quadroAnd = {{0x201, 0x3, 4, 8, 2, 1, 2, 3}, {0x3FF, 0, 0, 0, 0, 0, 0, 0}};
    Variante link;
    link.quadroLink = 7;
    // The first word is 0 and only the second is set, so a column must be kept when either word is
    // filled.
    link.colonneLink = {{0, 0x100, 1, 0, 0, 0, 0, 25}};
    Variante conteggi;
    conteggi.sviluppato = true;
    // 2500000000 is above the largest 32-bit value, 2147483647, and needs both records; 1999999999
    // is the largest whole count that still leaves the high record at 0.
    conteggi.integrali = 2500000000.0;
    conteggi.nonAccorpate = 1999999999.0;

    // Each Caso stores its own copy of a Variante, so the variants have to be complete before this
    // list is built.
    const std::vector<Caso> casi = {
        {"commento", [](clsSistema &s) { s.setCommento(QStringLiteral("Già")); }, commento},
        {"umore",
         [](clsSistema &s) {
             s.setUmore(3);
             s.setUmoreImmagine(5);
         },
         umore},
        {"quadro AND",
         [](clsSistema &s) {
             s.setCondAndFiltro(1, 1, 0x201);
             s.setCondAndFiltro(1, 2, 0x3);
             s.setCondAndFiltroPunti(1, 4);
             s.setCondAndFiltroRecuperi(1, 8);
             s.setCondAndFiltroLivello(1, 2);
             s.setCondAndFiltroPuntiCons(1, 1);
             s.setCondAndFiltroRecuperiCons(1, 2);
             s.setCondAndFiltroLivelloCons(1, 3);
             s.setCondAndFiltro(2, 1, 0x3FF);
         },
         quadro},
        {"quadro LINK",
         [](clsSistema &s) {
             s.setCondLinkFiltro(7, 1, 2, 0x100);
             s.setCondLinkFiltroPunti(7, 1, 1);
             s.setCondLinkFiltroLivelloCons(7, 1, 25);
         },
         link},
        {"conteggi grandi",
         [](clsSistema &s) {
             s.setProspettoColonneIntegrali(2500000000.0);
             s.setProspettoColonneNonAccorpate(1999999999.0);
             s.setModificatoSviluppo(false);
         },
         conteggi},
    };
    for (const Caso &caso : casi) {
        clsSistema s;
        s.setDati(dati);
        caso.imposta(s);
        const QByteArray b = ScrittoreSistema::contenuto(s);
        // First the writer is compared with the independent layout, then the same bytes are read
        // and written again. The second step alone would miss an error made alike in reading and
        // writing.
        EXPECT_EQ(b, attesi(caso.variante, 1)) << caso.nome;

        clsSistema letto;
        letto.setDati(dati);
        ASSERT_TRUE(apri(letto, b)) << caso.nome;
        EXPECT_EQ(ScrittoreSistema::contenuto(letto), b) << caso.nome;
    }

    // The three letters of "Già" add three records; its length record is already part of the 2327.
    EXPECT_EQ(attesi(commento, 1).size(), (2327 + 3) * 4);
    clsSistema conUmore;
    // These bytes come from attesi() and not from the writer, so the getters show what the reader
    // makes of the layout by itself. Mercante must stay 0 although its record sits right beside
    // the mood.
    ASSERT_TRUE(apri(conUmore, attesi(umore, 1)));
    EXPECT_EQ(conUmore.Umore(), 3);
    EXPECT_EQ(conUmore.UmoreImmagine(), 5);
    EXPECT_EQ(conUmore.Mercante(), 0);
}

TEST_F(FileSistema, SalvareAprireESalvareDaGliStessiByteSuSistemiCasuali)
{
    // The seed fixes how riempiACaso fills the system, and it is printed on failure, so one
    // failing seed can be run again by itself.
    for (uint32_t seme = 1; seme <= 40; ++seme) {
        clsSistema originale;
        originale.setDati(dati);
        riempiACaso(originale, seme);
        const QByteArray primo = ScrittoreSistema::contenuto(originale);

        clsSistema letto;
        letto.setDati(dati);
        ASSERT_TRUE(apri(letto, primo)) << "seme " << seme;
        // An opened system counts as saved under its file's name and folder, but its columns are
        // not loaded with it.
        EXPECT_TRUE(letto.Salvato());
        EXPECT_FALSE(letto.MaiSalvato());
        EXPECT_FALSE(letto.ColonneInMemoria());
        EXPECT_EQ(letto.NomeSistema(), QStringLiteral("Prova"));
        EXPECT_EQ(letto.PercorsoSistema(), m_cartella.path());
        EXPECT_EQ(letto.ModificatoSviluppo(), originale.ModificatoSviluppo());
        EXPECT_EQ(letto.ModificatoPrevisioni(), originale.ModificatoPrevisioni());
        ASSERT_EQ(ScrittoreSistema::contenuto(letto), primo) << "seme " << seme;
    }
    // Only the archive-filter notice may be shown: nothing is refused.
    for (const auto &d : m_prompter.prompter.domande())
        EXPECT_EQ(d.titolo, QStringLiteral("ATTENZIONE!"));
}

TEST_F(FileSistema, UnFileDellaVersioneUnoNonHaIlNumerone)
{
    sistema.setNumerone(7);
    sistema.setGiocata(12);
    QByteArray b = ScrittoreSistema::contenuto(sistema);
    ASSERT_EQ(recordA(b, 24), 7);
    // Bytes 92 to 95 are record 24, the Numerone. Removing them moves all later records up by one,
    // and setting record 2 to 1 tells the reader to expect that. Giocata is checked as well
    // because it is the next record: reading 12 proves that the shift was followed.
    b.remove(23 * 4, 4);
    impostaRecord(b, 2, 1);

    clsSistema letto;
    ASSERT_TRUE(apri(letto, b));
    EXPECT_EQ(letto.Numerone(), 0);
    EXPECT_EQ(letto.Giocata(), 12);
}

TEST_F(FileSistema, FileRifiutatiLascianoUnSistemaAzzerato)
{
    riempiACaso(sistema, 7);
    sistema.setCondAndFiltro(1, 1, 1);
    sistema.setCondLinkFiltro(1, 1, 1, 1);
    const QByteArray buono = ScrittoreSistema::contenuto(sistema);

    // One record of a good file is replaced by valore. The positions are constant because nothing
    // before record 33, the length of the disk filter's name, varies in size.
    struct Caso
    {
        const char *nome;
        qsizetype record;
        int32_t valore;
        QString testo;
        QString titolo;
    };
    const QString p = percorso(QStringLiteral("Rotto.Cvs"));
    const QString nonApribile = QStringLiteral("Impossibile aprire il file <%1>!").arg(p);
    // A wrong game, version or revision gives its own reason line and the title "Errore!", while a
    // value out of range gives only the general text and the title "Errore". The last case claims
    // a string of 2147483647 records, about 8 GB, which has to be refused although the file holds
    // nothing like it.
    const std::vector<Caso> casi = {
        {"altro gioco", 1, 21, QStringLiteral("Gioco incompatibile!\r\n") + nonApribile,
         QStringLiteral("Errore!")},
        {"versione 3", 2, 3, QStringLiteral("Versione superiore!\r\n") + nonApribile,
         QStringLiteral("Errore!")},
        {"revisione 0", 3, 0, QStringLiteral("Versione incompatibile!\r\n") + nonApribile,
         QStringLiteral("Errore!")},
        {"intero fuori 16 bit", 4, 40000, nonApribile, QStringLiteral("Errore")},
        {"pronostico 3", 5, 3, nonApribile, QStringLiteral("Errore")},
        {"giocata 15", 25, 15, nonApribile, QStringLiteral("Errore")},
        {"abbonamento 8", 27, 8, nonApribile, QStringLiteral("Errore")},
        {"lunghezza ostile", 33, 0x7FFFFFFF, nonApribile, QStringLiteral("Errore")},
    };
    for (const Caso &caso : casi) {
        QByteArray b = buono;
        impostaRecord(b, caso.record, caso.valore);
        // Clearing here lets each case demand exactly one message of its own.
        m_prompter.prompter.azzera();
        clsSistema s;
        scriviFile(p, b);
        EXPECT_FALSE(apriFileSistema(s, p, dati)) << caso.nome;
        ASSERT_EQ(m_prompter.prompter.domande().size(), 1) << caso.nome;
        const auto &d = m_prompter.prompter.domande().first();
        EXPECT_EQ(d.testo, caso.testo) << caso.nome;
        EXPECT_EQ(d.titolo, caso.titolo) << caso.nome;
        EXPECT_EQ(d.icona, int(Prompter::Critico)) << caso.nome;
        // A refused file must not leave a half-read system behind. The result is an unnamed, empty
        // one that counts as saved, so there is nothing to ask the user about on closing it.
        EXPECT_EQ(s.NomeSistema(), QStringLiteral("SenzaNome")) << caso.nome;
        EXPECT_EQ(s.Commento(), QString()) << caso.nome;
        EXPECT_TRUE(s.Salvato()) << caso.nome;
        EXPECT_FALSE(s.MaiSalvato()) << caso.nome;
    }
}

TEST_F(FileSistema, ConteggiDeiQuadriOltreIlMassimoSonoVersioneIncompatibile)
{
    clsSistema pieno;
    // Both panels are filled to their maximum, 10000 AND columns and 1000 LINK columns, to show
    // that the limit itself is accepted before one more is tried.
    for (int c = 1; c <= clsSistema::MassimoColonneFiltroAnd; ++c)
        pieno.setCondAndFiltro(c, 1, 1);
    for (int c = 1; c <= clsSistema::MassimoColonneFiltroLink; ++c)
        pieno.setCondLinkFiltro(15, c, 2, 1);
    const QByteArray b = ScrittoreSistema::contenuto(pieno);
    clsSistema letto;
    ASSERT_TRUE(apri(letto, b));
    EXPECT_EQ(letto.CondAndFiltroNumeroColonne(), 10000);
    EXPECT_EQ(letto.CondLinkFiltroNumeroColonne(15), 1000);

    // Position of the AND count, added up from the parts before it: 1265, given that this system
    // has no disk filter name and no comment. The second 51 is the 49 kind flags plus mood and
    // merchant.
    const qsizetype conteggioAnd = 33 + 13 + 3 + 1 + 1111 + 1 + 51 + 51 + 1;
    // Goes on past the AND count with eight records for each of the 10000 columns, then the
    // bounds, schemes, switches and LINK flags: 81912. The two assertions below stop the test if
    // the layout moves and these sums no longer hold.
    const qsizetype conteggioLink = conteggioAnd + 1 + 8 * 10000 + 52 + 520 + 42 + 16 + 16;
    ASSERT_EQ(recordA(b, conteggioAnd), 10000);
    ASSERT_EQ(recordA(b, conteggioLink), 1000);
    for (auto [record, valore] : {std::pair{conteggioAnd, 10001}, std::pair{conteggioLink, 1001}}) {
        QByteArray rotto = b;
        impostaRecord(rotto, record, valore);
        m_prompter.prompter.azzera();
        EXPECT_FALSE(apri(letto, rotto));
        ASSERT_EQ(m_prompter.prompter.domande().size(), 1);
        EXPECT_TRUE(m_prompter.prompter.domande().first().testo.startsWith(
            QStringLiteral("Versione incompatibile!")));
        // In the LINK case all 10000 AND columns come before the bad count in the file, so 0 here
        // shows that what had been read up to then is discarded too.
        EXPECT_EQ(letto.CondAndFiltroNumeroColonne(), 0);
    }
}

TEST_F(FileSistema, OgniTroncamentoDiUnFileVeroÈRifiutatoSenzaDanni)
{
    riempiACaso(sistema, 11);
    // A nonzero mood makes the file end with the extra mood pair, so the loop also cuts inside
    // that optional tail.
    sistema.setUmore(2);
    const QByteArray intero = ScrittoreSistema::contenuto(sistema);
    clsSistema s;
    // Goes byte by byte and not record by record, so cuts in the middle of a record are tried too.
    // leggi fills the system it is given, hence the reset before each call.
    for (qsizetype n = 0; n < intero.size(); ++n) {
        s.AzzeraSistema();
        const auto r = LettoreSistema::leggi(s, intero.left(n), dati);
        ASSERT_NE(r.esito, LettoreSistema::Esito::Riuscito) << n << " byte";
    }
    s.AzzeraSistema();
    EXPECT_EQ(LettoreSistema::leggi(s, intero, dati).esito, LettoreSistema::Esito::Riuscito);

    // Now through the full opening path: 5000 bytes are 1250 records, well inside the file. The
    // single message also shows that the direct calls to leggi above displayed nothing, since the
    // prompter has not been cleared.
    EXPECT_FALSE(apri(s, intero.left(5000)));
    ASSERT_EQ(m_prompter.prompter.domande().size(), 1);
    EXPECT_EQ(m_prompter.prompter.domande().first().titolo, QStringLiteral("Errore"));
    // s held the complete file just before, so matching a brand new system proves that the refusal
    // also wiped the earlier contents.
    EXPECT_EQ(ScrittoreSistema::contenuto(s), [] {
        clsSistema nuovo;
        return ScrittoreSistema::contenuto(nuovo);
    }());
}

TEST_F(FileSistema, ModificheCasualiDiUnFileVeroNonRomponoIlLettore)
{
    riempiACaso(sistema, 23);
    const QByteArray intero = ScrittoreSistema::contenuto(sistema);
    // The fixed seed gives the same sequence of changes on every run with the same standard
    // library.
    std::mt19937 caso(99);
    clsSistema s;
    int rifiutati = 0;
    for (int prova = 0; prova < 3000; ++prova) {
        QByteArray b = intero;
        const int modifiche = std::uniform_int_distribution<int>(1, 8)(caso);
        for (int m = 0; m < modifiche; ++m) {
            const auto pos = std::uniform_int_distribution<qsizetype>(0, b.size() - 1)(caso);
            b[pos] = char(std::uniform_int_distribution<int>(0, 255)(caso));
        }
        // Every third attempt is also cut at a random length, from nothing to the full size, so
        // damage and truncation occur together.
        if (prova % 3 == 0)
            b.truncate(std::uniform_int_distribution<qsizetype>(0, b.size())(caso));
        s.AzzeraSistema();
        if (LettoreSistema::leggi(s, b, dati).esito != LettoreSistema::Esito::Riuscito)
            ++rifiutati;
        // Whatever was read, the document still answers within its ranges.
        EXPECT_GE(s.Giocata(), 10);
        // The limits are checked after refused reads as well, because leggi may stop halfway and
        // leave the values it had already set.
        EXPECT_LE(s.Giocata(), 14);
        EXPECT_LE(s.CondAndFiltroNumeroColonne(), 10000);
    }
    // Guards against a test that proves nothing: if every altered file were accepted, the changes
    // would not be reaching the checks.
    EXPECT_GT(rifiutati, 0);
}

TEST_F(FileSistema, PicchettiDiversiEFiltroArchivioDannoUnSoloAvviso)
{
    sistema.setCondAndFiltroArchivioPunti(1 << 5);
    sistema.setModificatoSviluppo(false);
    const QByteArray b = ScrittoreSistema::contenuto(sistema);

    clsSistema letto;
    ASSERT_TRUE(apri(letto, b));
    ASSERT_EQ(m_prompter.prompter.domande().size(), 1);
    // A copy and not a reference, because the prompter is cleared further down and d is then
    // assigned the next message.
    auto d = m_prompter.prompter.domande().first();
    EXPECT_EQ(d.titolo, QStringLiteral("ATTENZIONE!"));
    EXPECT_EQ(d.icona, int(Prompter::Informazione));
    EXPECT_EQ(d.testo,
              QStringLiteral("Il sistema usa il condizionamento 'Filtro archivio'.\r\nAccertarsi che "
                             "l'archivio attuale corrisponda a quello presente al momento del "
                             "salvataggio del sistema per ottenere lo stesso risultato colonnare."));
    // With the same picchetto values as when the file was saved, the notice about the archive does
    // not make the development stale.
    EXPECT_FALSE(letto.ModificatoSviluppo());

    // One value that differs from the saved snapshot is enough. The two notices are joined in one
    // message, with the picchetto text first, and the development becomes stale while the system
    // still counts as saved.
    dati.setPicchettoValore(20, 20, 7);
    m_prompter.prompter.azzera();
    ASSERT_TRUE(apri(letto, b));
    ASSERT_EQ(m_prompter.prompter.domande().size(), 1);
    d = m_prompter.prompter.domande().first();
    EXPECT_TRUE(d.testo.startsWith(QStringLiteral(
        "I dati del picchetto tecnico attualmente impostati sono diversi dai dati di questo sistema.\r\nSe "
        "nel "
        "sistema sono usati condizionamenti che utilizzano il picchetto tecnico i risultati colonnari "
        "saranni "
        "diversi.\r\nDall'opzione DATI SETTIMANALI è possibile ripristinare i dati del sistema corrente se "
        "precedente archiviati.\r\nInoltre il sistema usa il condizionamento 'Filtro archivio'.\r\n")));
    EXPECT_TRUE(letto.ModificatoSviluppo());
    EXPECT_TRUE(letto.Salvato());
}

TEST_F(FileSistema, UnFileMancanteNonVieneCreato)
{
    const QString p = percorso(QStringLiteral("Manca.Cvs"));
    EXPECT_FALSE(apriFileSistema(sistema, p, dati));
    // Opening for reading must not leave an empty file behind under the requested name.
    EXPECT_FALSE(QFile::exists(p));
    ASSERT_EQ(m_prompter.prompter.domande().size(), 1);
    EXPECT_EQ(m_prompter.prompter.domande().first().testo,
              QStringLiteral("Impossibile aprire il file <%1>!").arg(p));
    EXPECT_TRUE(sistema.Salvato());
}

TEST_F(FileSistema, PipeDispositiviEFileTroppoGrandiSonoFileIlleggibili)
{
    const QString p = percorso(QStringLiteral("Ostile.Cvs"));
    for (FileOstile tipo : fileOstili()) {
        // The size passed is one byte above the accepted maximum, the smallest file that is too
        // large. Each kind is created at the same path and has to end in the same plain message.
        creaFileOstile(p, tipo, DimensioneMassimaFileSistema + 1);
        m_prompter.prompter.azzera();
        EXPECT_FALSE(apriFileSistema(sistema, p, dati)) << nomeFileOstile(tipo);
        ASSERT_EQ(m_prompter.prompter.domande().size(), 1) << nomeFileOstile(tipo);
        EXPECT_EQ(m_prompter.prompter.domande().first().testo,
                  QStringLiteral("Impossibile aprire il file <%1>!").arg(p))
            << nomeFileOstile(tipo);
    }
}

TEST_F(FileSistema, ColonneFiltroDopoUnaColonnaSvuotataNonSiPerdono)
{
    for (int c = 1; c <= 5; ++c)
        sistema.setCondAndFiltro(c, 1, c);
    sistema.setCondAndFiltroPunti(5, 55);
    sistema.setCondAndFiltro(1, 1, 0);
    sistema.setCondAndFiltro(3, 1, 0);
    sistema.setCondLinkFiltro(4, 2, 2, 9);
    // The count stops at the first empty column, so with column 1 emptied it is 0 although columns
    // 2, 4 and 5 are still filled. A writer relying on this count would drop them.
    ASSERT_EQ(sistema.CondAndFiltroNumeroColonne(), 0);

    clsSistema letto;
    ASSERT_TRUE(apri(letto, ScrittoreSistema::contenuto(sistema)));
    // The gaps close on the way through the file: columns 2, 4 and 5 come back as 1, 2 and 3, and
    // the 55 points of column 5 travel with it to column 3. The LINK column moves from 2 to 1 in
    // the same way.
    EXPECT_EQ(letto.CondAndFiltroNumeroColonne(), 3);
    EXPECT_EQ(letto.CondAndFiltro(1, 1), 2);
    EXPECT_EQ(letto.CondAndFiltro(2, 1), 4);
    EXPECT_EQ(letto.CondAndFiltro(3, 1), 5);
    EXPECT_EQ(letto.CondAndFiltroPunti(3), 55);
    EXPECT_EQ(letto.CondLinkFiltro(4, 1, 2), 9);
}

TEST_F(FileSistema, LeParoleDelleColonneFiltroTengonoSoloIBitDeiNumeri)
{
    // 0x7C01 has bit 0 and bits 10 to 14 set. A word keeps its low ten bits, 0x3FF, so only 1
    // comes back.
    sistema.setCondAndFiltro(1, 1, 0x7C01);
    clsSistema letto;
    ASSERT_TRUE(apri(letto, ScrittoreSistema::contenuto(sistema)));
    EXPECT_EQ(letto.CondAndFiltro(1, 1), 1);
}

TEST_F(FileSistema, SalvareChiedePrimaDiSostituireESegnaIlSistemaSalvato)
{
    const QString p = percorso(QStringLiteral("Esiste.Cvs"));
    scriviFile(p, "vecchio");
    sistema.setCommento(QStringLiteral("nuovo"));

    // The answer has to be queued before the call that asks. Answering No must leave the file, and
    // the system's unsaved state, exactly as they were.
    m_prompter.prompter.rispondiMessaggio(Prompter::No);
    EXPECT_FALSE(salvaFileSistema(sistema, p, false));
    EXPECT_EQ(leggiFile(p), QByteArray("vecchio"));
    EXPECT_FALSE(sistema.Salvato());
    ASSERT_EQ(m_prompter.prompter.domande().size(), 1);
    EXPECT_EQ(m_prompter.prompter.domande().first().testo,
              QStringLiteral("Sostituire il file <%1> ?").arg(p));

    m_prompter.prompter.azzera();
    m_prompter.prompter.rispondiMessaggio(Prompter::Si);
    EXPECT_TRUE(salvaFileSistema(sistema, p, false));
    EXPECT_EQ(leggiFile(p), ScrittoreSistema::contenuto(sistema));
    EXPECT_TRUE(sistema.Salvato());
    EXPECT_FALSE(sistema.MaiSalvato());
    // A successful save also puts the path at the head of the global list of recent files.
    EXPECT_EQ(gRecenti[0], p);

    m_prompter.prompter.azzera();
    sistema.setCommento(QStringLiteral("ancora"));
    // With true as the last argument an existing file is replaced without a question.
    EXPECT_TRUE(salvaFileSistema(sistema, p, true));
    EXPECT_TRUE(m_prompter.prompter.domande().isEmpty());
}

TEST_F(FileSistema, UnSalvataggioFallitoÈSegnalatoENonSegnaIlSistema)
{
    // The folder "manca" is never created, so the save fails and the reason is added to the
    // message. The system must stay unsaved, or the user could close it and lose the change.
    const QString p = percorso(QStringLiteral("manca/Prova.Cvs"));
    sistema.setCommento(QStringLiteral("x"));
    EXPECT_FALSE(salvaFileSistema(sistema, p, true));
    ASSERT_EQ(m_prompter.prompter.domande().size(), 1);
    const auto &d = m_prompter.prompter.domande().first();
    EXPECT_EQ(d.testo,
              QStringLiteral("Impossibile salvare il file <%1>!\r\n\r\nLa cartella non esiste.").arg(p));
    EXPECT_EQ(d.titolo, QStringLiteral("Errore"));
    EXPECT_EQ(d.icona, int(Prompter::Critico));
    EXPECT_FALSE(sistema.Salvato());
}

// A disk that takes only part of the file: the save fails, says so, and the old file stays whole
// instead of a truncated one taking its place.
TEST_F(FileSistema, UnSalvataggioTroncatoDalDiscoNonSostituisceIlVecchioFile)
{
    scrittureOltreIlLimiteFalliscono();
    const QString p = percorso(QStringLiteral("Limite.Cvs"));
    QByteArray vecchio;
    // Saves the old file while there is still room for it: a new system takes 9308 bytes, more
    // than the 4096 allowed later. The changed comment then makes the next save differ from the
    // old file, so a replacement could not go unnoticed.
    const auto prepara = [&] {
        ASSERT_TRUE(salvaFileSistema(sistema, p, true));
        vecchio = leggiFile(p);
        sistema.setCommento(QStringLiteral("cambiato"));
    };
    // The outcome is packed into bytes because it is handed back through EsitoFiglio; the checks
    // are made on those bytes afterwards.
    const auto prova = [&] {
        const bool salvato = salvaFileSistema(sistema, p, true);
        QByteArray visto;
        QDataStream flusso(&visto, QIODevice::WriteOnly);
        flusso << salvato << m_prompter.prompter.testiMessaggi() << (leggiFile(p) == vecchio)
               << vecchio.size();
        return visto;
    };
    const EsitoFiglio esito =
        inFileSystemRistretto(m_cartella.path(), Ristrettezza::LimiteDimensione, 4096, prepara, prova);
    ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
    bool salvato = true, intatto = false;
    QStringList messaggi;
    qsizetype dimensione = 0;
    QDataStream flusso(esito.dati);
    // Values must be read in the order and with the types in which prova wrote them, since the
    // stream carries no names to match them by.
    flusso >> salvato >> messaggi >> intatto >> dimensione;
    EXPECT_FALSE(salvato);
    EXPECT_EQ(messaggi,
              QStringList{QStringLiteral("Impossibile salvare il file <%1>!\r\n\r\nIl disco è pieno o "
                                         "il file supera la dimensione massima consentita.")
                              .arg(p)});
    EXPECT_TRUE(intatto);
    EXPECT_GT(dimensione, 4096) << "the old file must be larger than the limit for the test to tell";
}

TEST_F(FileSistema, IlFiltroDaDiscoLettoDopoIlPronosticoLoSostituisce)
{
    // Builds a twelve-byte column file with the forecast as a little-endian bit mask in the first
    // four bytes and byte 8 set to 1. Calling it again with the same name replaces the file.
    const auto fileColonne = [this](const QString &nome, Colonna pronostico) {
        QByteArray b(8, '\0');
        b.append(QByteArray(4, '\0'));
        qToLittleEndian(uint32_t(pronostico), b.data());
        b[8] = 1;
        const QString p = percorso(nome);
        scriviFile(p, b);
        return p;
    };
    const QString filtro = fileColonne(QStringLiteral("Filtro.Cvc"), bitNumero(3) | bitNumero(15));
    sistema.setPronostico(1, 1);
    sistema.setFiltroDaDisco(filtro);
    ASSERT_EQ(sistema.FiltroDaDisco(), filtro);
    // These bytes hold both the path of the column file and the forecast with 3 and 15 that was in
    // force at this moment; the last part of the test needs the latter.
    const QByteArray b = ScrittoreSistema::contenuto(sistema);

    // The column file changed since the system was saved: its forecast wins.
    fileColonne(QStringLiteral("Filtro.Cvc"), bitNumero(7));
    clsSistema letto;
    ASSERT_TRUE(apri(letto, b));
    EXPECT_EQ(letto.FiltroDaDisco(), filtro);
    EXPECT_EQ(letto.Pronostico(7), 1);
    EXPECT_EQ(letto.Pronostico(3), 0);
    EXPECT_TRUE(m_prompter.prompter.domande().isEmpty());

    // A column file gone since: the system opens without the filter and says why.
    QFile::remove(filtro);
    ASSERT_TRUE(apri(letto, b));
    EXPECT_EQ(letto.FiltroDaDisco(), QString());
    // With the column file gone, the forecast comes from the system file's own records, so 3 and
    // 15 are back and the 7 of the previous opening has left no trace.
    EXPECT_EQ(letto.Pronostico(3), 1);
    EXPECT_EQ(letto.Pronostico(15), 1);
    ASSERT_EQ(m_prompter.prompter.domande().size(), 1);
    EXPECT_TRUE(m_prompter.prompter.domande().first().testo.contains(filtro));
    EXPECT_TRUE(letto.Salvato());
}

TEST(NumeroSpezzato, ConteggiInDueRecordDaDueMiliardi)
{
    struct Caso
    {
        double x;
        int32_t hi, lo;
    };
    // Besides plain splits, the cases fix the rounding and the sign. Halves go to the even number,
    // 2.5 to 2 and 3.5 to 4. The high part is rounded down, so -1 becomes -1 and 1999999999,
    // because -2000000000 + 1999999999 = -1.
    for (const Caso &c :
         {Caso{0, 0, 0}, Caso{2500000000.0, 1, 500000000}, Caso{1999999999.0, 0, 1999999999},
          Caso{4000000000.0, 2, 0}, Caso{2.5, 0, 2}, Caso{3.5, 0, 4}, Caso{-1, -1, 1999999999}}) {
        // 77 appears in no expected result, so a part that was never written would be noticed.
        int32_t hi = 77;
        int32_t lo = 77;
        mkzNumeroSpezza(c.x, hi, lo);
        EXPECT_EQ(hi, c.hi) << c.x;
        EXPECT_EQ(lo, c.lo) << c.x;
        // Only whole numbers can be joined back exactly, since the fraction is lost in the split.
        if (c.x == std::floor(c.x)) {
            EXPECT_EQ(mkzNumeroUnisci(hi, lo), c.x);
        }
    }
    // A part too large for 32 bits keeps what it held.
    int32_t hi = 77;
    int32_t lo = 77;
    // 1e30 divided by two billion is 5e20, far beyond 32 bits, so the high part is left alone.
    mkzNumeroSpezza(1e30, hi, lo);
    EXPECT_EQ(hi, 77);
}
