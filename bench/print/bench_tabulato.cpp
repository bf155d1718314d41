// The columns listing of every 10-number column of 20 (184,756 columns): building the document
// in both passes, and showing its first page in the preview.

#include "AvvioQtBench.h"
#include "TabulatoIntegrale.h"
#include "core/Globali.h"
#include "print/document/VPDisegno.h"
#include "print/preview/GeneraDocumento.h"
#include "print/preview/forms/VPAnteprimaVista.h"
#include "print/preview/mkzFunzioniVP.h"

#include <benchmark/benchmark.h>

namespace {

void prepara(DatiAnteprima &a)
{
    avviaQtBench();
    datiTabulatoIntegrale(a);
}

double megabyte(const VPDocumento &d, double &elementi)
{
    double byte = 0;
    elementi = 0;
    for (const VPPagina &p : d.pagine()) {
        byte += double(p.elementi.capacity() * sizeof(VPElemento));
        elementi += double(p.elementi.size());
        for (const VPElemento &e : p.elementi)
            if (!e.testo.isEmpty())
                byte += double(e.testo.capacity() * 2 + 24);
    }
    return byte / (1024 * 1024);
}

void BM_CostruzioneTabulato(benchmark::State &state)
{
    DatiAnteprima a;
    prepara(a);
    for (auto _ : state) {
        GeneraDocumento(a);
        benchmark::DoNotOptimize(a.vp.PageCount());
    }
    double elementi = 0;
    state.counters["pagine"] = a.vp.PageCount();
    state.counters["MB_registrati"] = megabyte(a.vp, elementi);
    state.counters["elementi"] = elementi;
}
BENCHMARK(BM_CostruzioneTabulato)->Unit(benchmark::kMillisecond)->Iterations(3);

// From the document built to its first page drawn on screen in the preview.
void BM_PrimaPaginaMostrata(benchmark::State &state)
{
    DatiAnteprima a;
    prepara(a);
    GeneraDocumento(a);
    for (auto _ : state) {
        VPAnteprimaVista vista;
        vista.resize(1200, 900);
        vista.setDocumento(&a.vp);
        vista.show();
        benchmark::DoNotOptimize(vista.grab());
        state.counters["pagine_disegnate"] = vista.pagineDisegnate();
    }
    state.counters["pagine"] = a.vp.PageCount();
}
BENCHMARK(BM_PrimaPaginaMostrata)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole road of a user's click: both passes, then the first page on screen.
void BM_DalComandoAllaPrimaPagina(benchmark::State &state)
{
    DatiAnteprima a;
    prepara(a);
    for (auto _ : state) {
        GeneraDocumento(a);
        VPAnteprimaVista vista;
        vista.resize(1200, 900);
        vista.setDocumento(&a.vp);
        vista.show();
        benchmark::DoNotOptimize(vista.grab());
    }
}
BENCHMARK(BM_DalComandoAllaPrimaPagina)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
