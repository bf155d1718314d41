/*
 * Words a crossword document for the summary panel. da works out the layout once, leaves early
 * when there is none, then fills the row, column and diagonal texts of a grid or the single text
 * of a figure, and adds the cost last. For a grid it calls testoSviluppo with the direction, which
 * reads that direction's matrix slot. The document is only read.
 */
#include "shop/crossword/RiepilogoCruciverba.h"

#include "core/Globali.h"
#include "core/NomiNumeri.h"
#include "shop/crossword/FormaCruciverba.h"
#include "shop/crossword/clsCruciverba.h"

#include <QLocale>

namespace {

QString gruppo(int n, bool plurale)
{
    return NomeSorte(n, plurale).toUpper();
}

} // namespace

QString RiepilogoCruciverba::testoSviluppo(const clsCruciverba &c, int d)
{
    // SceltaTipoCruciverba::applica stores -1 for an integral development and leaves the guarantee
    // fields at 0, so only the play size is worded.
    if (c.MatriceID(d) == -1)
        return QStringLiteral("INTEGRALI in ") + gruppo(c.MatriceTipoGiocata(d), true);
    return QStringLiteral("Garanzia %1 %2 con %3 esatti in %4")
        .arg(c.MatriceGaranziaNumero(d))
        .arg(gruppo(c.MatriceGaranzia(d), c.MatriceGaranziaNumero(d) != 1))
        .arg(c.MatriceEstratti(d))
        .arg(gruppo(c.MatriceTipoGiocata(d), true));
}

RiepilogoCruciverba RiepilogoCruciverba::da(const clsCruciverba &c)
{
    RiepilogoCruciverba r;
    const FormaCruciverba forma = FormaCruciverba::da(c);
    if (forma.figura < 1) {
        r.or1 =
            QStringLiteral("NESSUN CRUCIVERBA IMPOSTATO\r\n\r\nScegliere il tipo di cruciverba dalla lista "
                           "posizionata sopra ed impostare gli importi e le ruote.");
        // Leaving here keeps costo empty and both flags false, which hides the cost and disables
        // the cell buttons.
        return r;
    }
    r.conTipo = true;
    r.inserisciFissa = forma.figuraFissa() || c.Fissa() == 1;
    if (forma.griglia()) {
        r.or1 = QStringLiteral("%1 Sistemi in ORIZZONTALE di %2 numeri.")
                    .arg(forma.verticale)
                    .arg(forma.orizzontale);
        r.or2 = testoSviluppo(c, 1);
        r.ve1 = QStringLiteral("%1 Sistemi in VERTICALE di %2 numeri.")
                    .arg(forma.orizzontale)
                    .arg(forma.verticale);
        r.ve2 = testoSviluppo(c, 2);
        // Diagonals win over a fixed number; with neither, or on a grid that is not square, di1
        // and di2 stay empty.
        if (forma.quadrata() && c.Diagonali() != 0) {
            r.di1 = QStringLiteral("2 Sistemi in DIAGONALE di %1 numeri.").arg(forma.verticale);
            r.di2 = testoSviluppo(c, 3);
        } else if (forma.quadrata() && c.Fissa() != 0) {
            r.di1 = QStringLiteral("NUMERO IN DIAGONALE FISSO");
        }
    } else {
        r.or1 = QString::number(forma.righe()) +
                QStringLiteral(" SISTEMI INTEGRALI\r\n\r\nSono validi soltanto i sistemi orizzontali, "
                               "ogni riga della figura compone un sistema INTEGRALE.");
    }
    r.costo = QStringLiteral("COSTO SISTEMA: ") +
              QLocale().toString(double(c.CostoSistema()), 'f', gValutaDecimali) + QLatin1Char(' ') + gValuta;
    return r;
}
