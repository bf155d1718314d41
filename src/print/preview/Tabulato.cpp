/*
 * Turns a column file into tables of slips. Both file listings go through stampa, which reads the
 * whole file, builds the Numerone ending and calls StampaTabelleColonne; that asks back for the
 * text of each column, which TestoColonna makes from the column's two words. Failures travel as
 * ErroreNumerato: stampa catches them, but a direct caller of StampaTabelleColonne must do so
 * itself.
 */
#include "print/preview/Tabulato.h"

#include "core/ErroreNumerato.h"
#include "core/Prompter.h"
#include "core/mkzFunzioniGeneriche.h"
#include "model/LettoreFileColonne.h"
#include "print/preview/mkzFunzioniVP.h"

namespace {

const QString Sorgente = QStringLiteral("StampaTabulato");

[[noreturn]] void errore(const QString &descrizione)
{
    throw ErroreNumerato(0, Sorgente, descrizione);
}

// With conCoda the Numerone comes from the file's trailer and numeroneDato is ignored; without it
// numeroneDato is used. When avvisa is false, an ErroreNumerato ends the listing silently.
void stampa(const QString &NomeFile, VPDocumento &vp, bool conCoda, int32_t numeroneDato, int32_t a,
            int32_t b, float s, int32_t stile, bool intere, bool avvisa = true)
{
    try {
        OpzioniLetturaColonne opzioni;
        opzioni.conCoda = conCoda;
        // The listing has always rounded after taking off the trailer, so a file ending in half a
        // record lists one record more or fewer than its slips hold. Kept: a file lists as it did.
        opzioni.conteggio = ConteggioRecord::ColonneArrotondatePari;
        // Read completely before any table starts, so an unreadable file adds nothing to the
        // document.
        const FileColonneLetto file = leggiFileColonne(NomeFile, opzioni);
        if (!file.letto())
            errore(descrizioneErrore(file.errore));
        const qint64 N = qint64(file.colonne.size());
        const int32_t numerone = conCoda ? file.coda.numerone : numeroneDato;
        // A trailer's Numerone prints unless it is 0, a given one only when positive. A value of 7
        // adds a line of dashes and N.7 under every column.
        const QString codaNumerone = (conCoda ? numerone != 0 : numerone > 0)
                                         ? QStringLiteral("\r\n----\r\nN.") + QString::number(numerone)
                                         : QString();
        StampaTabelleColonne(
            vp, N,
            [&](qint64 i) {
                const Colonna c = file.colonne[size_t(i - 1)];
                return TestoColonna(uint16_t(primaParola(c)), uint16_t(secondaParola(c))) + codaNumerone;
            },
            a, b, s, stile, intere);
    } catch (const ErroreNumerato &x) {
        if (avvisa)
            Prompter::get().messaggio(x.descrizione(), Prompter::SoloOk, Prompter::Critico,
                                      QStringLiteral("Errore!"));
    }
}

} // namespace

void StampaTabelleColonne(VPDocumento &vp, qint64 N, const std::function<QString(qint64)> &testoColonna,
                          int32_t a, int32_t b, float s, int32_t stile, bool intere)
{
    // S slips and T tables, both rounded up: 25 columns with a = 4 and b = 3 make 7 slips and 3
    // tables, the last holding column 25, three blank cells and two blank slips.
    const qint64 S = qint64(mkzDivisioneEccesso(double(N), a));
    const qint64 T = qint64(mkzDivisioneEccesso(double(S), b));
    const int colonne = a * b;
    // Checked before the first change to the document, so a refusal leaves it untouched.
    if (T > 0 && (a < 1 || b < 1 || qint64(a) * b > 10000))
        errore(QStringLiteral("Impostazioni del tabulato non valide."));

    vp.setTableBorder(stile == 1                   ? VP::BordoCornice
                      : (stile == 2 || stile == 3) ? VP::BordoNessuno
                                                   : VP::BordoGriglia);
    const double larghezza = vp.LarghezzaStampabile() / colonne;
    // Declared outside the loop, so columns and slips keep counting from one table to the next.
    qint64 i = 0, j = 0;
    for (qint64 e = 1; e <= T; ++e) {
        vp.StartTable();
        vp.setTableCell(VP::Colonne, colonne);
        vp.setTableCell(VP::Righe, 2);
        vp.setTableCell(VP::Allineamento, VP::CentroAlto);
        vp.setTableCell(VP::LarghezzaColonna, larghezza);
        vp.setTableCell(VP::DimensioneFont, s);
        vp.setTableCell(VP::Grassetto, VP::riga(1), true);
        if (stile == 1 || stile == 2)
            vp.setTableCell(VP::RigaSopra, VP::riga(2), 1);
        else if (stile == 3)
            vp.setTableCell(VP::Sottolineato, VP::riga(1), true);
        for (int g = 1; g <= b; ++g) {
            ++j;
            // First cell of slip g: with a = 4, slip 3 starts at cell 9.
            const int c0 = a * (g - 1) + 1;
            vp.setTableCell(VP::SpanColonne, VP::cella(1, c0), a);
            if ((stile == 1 || stile == 2) && g != b)
                vp.setTableCell(VP::RigaDopoColonna, VP::cella(2, a * g), 1);
            bool usata = false;
            for (int f = 1; f <= a; ++f) {
                ++i;
                QString testo = QStringLiteral(" ");
                if (i <= N) {
                    testo = testoColonna(i);
                    usata = true;
                }
                vp.setTableCell(VP::Testo, VP::cella(2, a * (g - 1) + f), testo);
            }
            // Written after the inner loop, once it is known whether the slip received a column;
            // unused slips stay unnumbered.
            vp.setTableCell(VP::Testo, VP::cella(1, c0), usata ? QString::number(j) : QStringLiteral(" "));
        }
        VPControllaFinePagina(vp, intere);
        vp.EndTable();
        vp.setCurrentY(vp.CurrentY() + 50);
    }
    vp.setTableBorder(VP::BordoGriglia);
}

QString TestoColonna(uint16_t parola1, uint16_t parola2)
{
    // Written digit by digit: a listing makes one such text per column, hundreds of thousands.
    char16_t testo[20 * 3];
    // Three places a number are enough for a line break and two digits: all twenty numbers take 50
    // of the 60.
    qsizetype n = 0;
    for (int numero = 1; numero <= 20; ++numero) {
        const uint16_t parola = numero <= 10 ? parola1 : parola2;
        // Bits 0 to 9 of the first word stand for 1 to 10, those of the second for 11 to 20: 13 is
        // bit 2 of parola2.
        if (!(parola & (1u << ((numero - 1) % 10))))
            continue;
        if (n > 0)
            testo[n++] = u'\n';
        if (numero >= 10)
            testo[n++] = char16_t(u'0' + numero / 10);
        testo[n++] = char16_t(u'0' + numero % 10);
    }
    return QString(reinterpret_cast<const QChar *>(testo), n);
}

void StampaTabulato(const QString &NomeFile, VPDocumento &vp, int32_t ColonnePerSchedina,
                    int32_t SchedinaPerRiga, float FontSize, int32_t TabelleStile, bool tabelleIntere,
                    bool avvisa)
{
    stampa(NomeFile, vp, true, 0, ColonnePerSchedina, SchedinaPerRiga, FontSize, TabelleStile, tabelleIntere,
           avvisa);
}

void StampaTabulatoCruciverba(int32_t Numerone, const QString &NomeFile, VPDocumento &vp,
                              int32_t ColonnePerSchedina, int32_t SchedinaPerRiga, float FontSize,
                              int32_t TabelleStile, bool tabelleIntere)
{
    // avvisa is left at its default, so an ErroreNumerato here is always reported.
    stampa(NomeFile, vp, false, Numerone, ColonnePerSchedina, SchedinaPerRiga, FontSize, TabelleStile,
           tabelleIntere);
}
