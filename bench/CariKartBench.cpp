// The account card over a large laboratory: one move to the next doctor reads
// the doctor's record, all of its movements and its balance per currency, as
// the card does after every move. Run on the laboratory of 1,500,000
// movements and on one with a tenth of the movements but as many per doctor:
// the time must follow the doctor's own movements, not the table's size.
//
//   build-bench/bench/bench_cari_kart

#include "LabUretici.h"

#include "accounts/CariBakiye.h"
#include "data/D_GenelU.h"
#include "data/VeritabaniSemasi.h"
#include "platform/dataset/MemTable.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

fb::ConnectParams gomulu(const QString& dosya)
{
    fb::ConnectParams p;
    p.database = dosya;
    p.user = QStringLiteral("SYSDBA");
    p.password = QStringLiteral("masterkey");
    p.config = QStringLiteral("Providers=Engine12");
    return p;
}

void BM_CariKartHareket(benchmark::State& st)
{
    LabBoyutu boyut;
    boyut.hareket = int(st.range(0));
    boyut.hekim = int(st.range(0) / 750);  // 750 movements per doctor in both
    const QString klasor = BenchLaboratuvari(boyut);
    TD_Genel genel([] { return OturumKimligi{QStringLiteral("Yetkili"), {}, {}}; });
    genel.Dental_DBBaglan(gomulu(klasor + VeritabaniSemasi::DentalDosyaAdi));
    TabloVeriSeti& cari = genel.Cari_Ds;
    TabloVeriSeti& hr = genel.CariHr_Ds;
    cari.sql() = {QStringLiteral("SELECT * FROM CARI"), QStringLiteral("ORDER BY BLCRKODU")};
    cari.open();
    MemTable bakiye;
    BakiyeTablosuKur(bakiye);
    qint64 hareketler = 0;
    for (auto _ : st) {
        // The move and what the card's after-scroll step reads.
        if (cari.eof())
            cari.first();
        else
            cari.next();
        hr.close();
        hr.sql() = {QStringLiteral("SELECT * FROM CARIHR"), QStringLiteral("WHERE BLCRKODU=:BLCRKODU")};
        hr.setParam(QStringLiteral("BLCRKODU"), cari.field(QStringLiteral("BLCRKODU")).asDouble());
        hr.open();
        hareketler += hr.recordCount();
        BakiyeTablosuDoldur(bakiye, genel.Dental_Tr, cari.field(QStringLiteral("BLCRKODU")).asLargeInt(),
                            QStringLiteral("TL"));
    }
    st.counters["tablodaki_hareket"] = double(boyut.hareket);
    st.counters["cari_basina_hareket"] = double(hareketler) / double(st.iterations());
    hr.close();
    cari.close();
}

BENCHMARK(BM_CariKartHareket)->Arg(150000)->Arg(1500000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fb::exitProcess(0);
}
