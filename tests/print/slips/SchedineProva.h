#pragma once

#include "core/Colonna.h"
#include "core/Globali.h"
#include "core/VociImpostazioni.h"
#include "core/mkzFunzioniRegistro.h"
#include "model/ScrittoreFileColonne.h"
#include "print/document/VPDocumento.h"
#include "print/document/VPRegistrazione.h"
#include "print/preview/mkzFunzioniVP.h"
#include "print/slips/DialogoStampaSchedine.h"
#include "print/slips/UscitaSchedine.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

// Slip type 1 as a first run has it, over a defaults record read from a new document with no
// printer, so that what tests draw is the same on every machine.
inline void schedinaPrimoAvvio()
{
    VPLeggiImpostazioniPredefiniteSK(gImpostazioniSK[0]);
    gImpostazioniSK[0].Device.clear();
    const ChiaveRegistro nessuna{QString()};
    for (const VoceImpostazione &v : vociSchedina(1))
        v.carica(nessuna);
}

inline Colonna colonnaDi(std::initializer_list<int> numeri)
{
    Colonna c = 0;
    for (int n : numeri)
        c |= bitNumero(n);
    return c;
}

// Writes a column file through the program's own writer.
inline void scriviColonne(const QString &percorso, const std::vector<Colonna> &colonne, uint8_t vinciCon = 1,
                          uint8_t volte = 0, uint8_t numerone = 0)
{
    ScrittoreFileColonne s(percorso);
    ASSERT_TRUE(s.apri());
    for (Colonna c : colonne)
        s.aggiungi(c);
    ASSERT_TRUE(s.chiudi(vinciCon, volte, numerone));
}

// Ten numbers that change from one column k to the next.
inline Colonna colonnaProva(int k)
{
    Colonna c = 0;
    for (int n = 0; n < 10; ++n)
        c |= bitNumero((k + 2 * n) % 20 + 1);
    return c;
}

// Takes a job's pages as the document finishes them, as text, and can fail at a page as a
// printer that stops would.
class UscitaRegistrata final : public UscitaSchedine
{
public:
    bool apri(VPDocumento &vp, const QString &nome) override
    {
        ++aperture;
        nomeLavoro = nome;
        m_vp = &vp;
        foglio = QStringLiteral("foglio %1x%2\n")
                     .arg(std::lround(vp.PageWidth()))
                     .arg(std::lround(vp.PageHeight()));
        if (vp.SpostamentoX() != 0 || vp.SpostamentoY() != 0)
            foglio += QStringLiteral("origine %1,%2\n")
                          .arg(std::lround(vp.SpostamentoX()))
                          .arg(std::lround(vp.SpostamentoY()));
        vp.setDestinazionePagine([this](int p) {
            if (p == paginaGuasta)
                m_errore = QStringLiteral("Carta inceppata.");
            if (!m_errore.isEmpty())
                return;
            pagine.append(registrazionePagina(*m_vp, p));
            testi.append(testiPagina(*m_vp, p));
            elementi.push_back(m_vp->pagine()[size_t(p) - 1].elementi);
        });
        return !rifiuta;
    }
    bool apriSuFile(VPDocumento &vp, const QString &nome) override
    {
        suFile = true;
        return apri(vp, nome);
    }
    QString errore() const override { return m_errore; }
    bool chiudi(Avanzamento *) override
    {
        ++chiusure;
        m_vp->setDestinazionePagine({});
        return m_errore.isEmpty();
    }
    void annulla() override
    {
        annullata = true;
        m_vp->setDestinazionePagine({});
        pagine.clear();
        testi.clear();
        elementi.clear();
    }

    QString registrazione() const { return foglio + pagine.join(QString()); }
    // The first line of each page printed: a slip's description, a coupon's title, a text's head.
    QStringList primeRighe() const
    {
        QStringList righe;
        for (const QStringList &t : testi)
            righe << (t.isEmpty() ? QString() : t.first().section(u'\n', 0, 0));
        return righe;
    }

    int paginaGuasta = 0;
    bool rifiuta = false;
    bool suFile = false; // opened into the file output in place of the record's printer
    int aperture = 0;
    int chiusure = 0;
    bool annullata = false;
    QString nomeLavoro;
    QString foglio;
    QStringList pagine;
    QList<QStringList> testi;
    std::vector<std::vector<VPElemento>> elementi;

private:
    VPDocumento *m_vp = nullptr;
    QString m_errore;
};

// The slip print dialog answered by the test: what the user changes in the working record and
// the choice made, on which the job runs.
class DialogoScriptato final : public DialogoStampaSchedine
{
public:
    bool RunMe(int32_t &StileBanco, int32_t &Operazione, QString &Pagine, int32_t NumeroSchedina,
               int32_t TipoShow, const Lavoro &lavoro) override
    {
        ++chiamate;
        stileRicevuto = StileBanco;
        numeroSchedina = NumeroSchedina;
        tipoShow = TipoShow;
        recordRicevuto = gImpostazioneSKAttiva;
        if (modifica)
            modifica(gImpostazioneSKAttiva);
        if (!conferma)
            return false;
        StileBanco = stileBanco;
        Operazione = operazione;
        Pagine = pagine;
        return lavoro();
    }

    bool conferma = true;
    int32_t stileBanco = 0;
    int32_t operazione = 0;
    QString pagine;
    std::function<void(ImpostazioniVPSK &)> modifica;

    int chiamate = 0;
    int32_t stileRicevuto = -1;
    int32_t numeroSchedina = 0;
    int32_t tipoShow = -1;
    ImpostazioniVPSK recordRicevuto;
};

// Compares a recorded job with tests/data/<caso>/expected.txt; CV_AGGIORNA_ATTESI=1 writes it
// anew after an intended change of layout.
inline void confrontaConAtteso(const QString &ottenuto, const char *caso)
{
    const QString percorso = QStringLiteral(CV_TEST_DATA "/%1/expected.txt").arg(QLatin1String(caso));
    if (qEnvironmentVariableIsSet("CV_AGGIORNA_ATTESI")) {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << percorso.toStdString();
        f.write(ottenuto.toUtf8());
    }
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << percorso.toStdString();
    EXPECT_EQ(ottenuto.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}
