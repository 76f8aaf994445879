/*
 * Sends finished reports to the machine's printers. Band pages are drawn through QPrinter, and raw
 * bytes go to CUPS as a raw job. When no printer is found, the output is written to the Temp
 * folder and bilgi tells the user where it went. aktif returns the service installed with
 * degistir, or else a function-local SistemYazicisi created on first use. The installed pointer is
 * not owned and is shared by every caller.
 */
#include "reports/ui/RaporYazici.h"

#include "data/Dizinler.h"
#include "reports/RaporDisaAktar.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

RaporYazicisi::~RaporYazicisi() = default;

namespace {
// The service installed by degistir. nullptr means aktif hands out the system printer.
RaporYazicisi* aktifYazici = nullptr;

// The requested printer is used only when it is installed. Otherwise the default printer is used,
// and its name is empty when the machine has none, which sayfalariYazdir treats as no printer.
QString yaziciSec(const QString& istenen)
{
    const QStringList adlar = QPrinterInfo::availablePrinterNames();
    if (!istenen.isEmpty() && adlar.contains(istenen))
        return istenen;
    return QPrinterInfo::defaultPrinterName();
}

// No printer on this machine: the output is kept as a file and the user told where.
bool dosyayaYaz(const QString& ad, const QByteArray& veri, QString* hata, QString* bilgi)
{
    const QString yol = QDir(TempDizini()).filePath(ad);
    QFile f(yol);
    // A short write counts as a failure just like a failed open. WriteOnly replaces any earlier
    // file of the same name.
    if (!f.open(QIODevice::WriteOnly) || f.write(veri) != veri.size()) {
        if (hata)
            *hata = yol + QStringLiteral(" yazılamadı.");
        return false;
    }
    if (bilgi)
        *bilgi = QStringLiteral("Bu bilgisayarda yazıcı bulunamadı. Rapor şu dosyaya yazıldı:\r\n") + yol;
    return true;
}
}  // namespace

RaporYazicisi& RaporYazicisi::aktif()
{
    static SistemYazicisi sistem;
    // The static is built on the first call, whether or not a replacement is installed.
    return aktifYazici ? *aktifYazici : sistem;
}

RaporYazicisi* RaporYazicisi::degistir(RaporYazicisi* yeni)
{
    RaporYazicisi* onceki = aktifYazici;
    aktifYazici = yeni;
    return onceki;
}

QStringList YaziciAdlari()
{
    QStringList adlar = QPrinterInfo::availablePrinterNames();
    const QString varsayilan = QPrinterInfo::defaultPrinterName();
    // removeAll returns how many copies of the default were in the list. A default that is
    // missing, or an empty name, is therefore never prepended.
    if (adlar.removeAll(varsayilan) > 0)
        adlar.prepend(varsayilan);
    return adlar;
}

bool SistemYazicisi::sayfalariYazdir(const std::vector<CiktiSayfasi>& sayfalar, const YaziciIstegi& istek, QString* hata,
                                     QString* bilgi)
{
    // No pages count as success without touching a printer or a file.
    if (sayfalar.empty())
        return true;
    const QString ad = yaziciSec(istek.yazici);
    // An empty name means no requested or default printer exists, so the pages go to Yazdir.pdf in
    // the Temp folder.
    if (ad.isEmpty()) {
        const QString yol = QDir(TempDizini()).filePath(QStringLiteral("Yazdir.pdf"));
        if (!PdfYaz(sayfalar, yol, istek.belgeAdi, hata))
            return false;
        if (bilgi)
            *bilgi = QStringLiteral("Bu bilgisayarda yazıcı bulunamadı. Rapor şu dosyaya yazıldı:\r\n") + yol;
        return true;
    }
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setPrinterName(ad);
    // Copy counts below 1, including 0, print one copy.
    yazici.setCopyCount(std::max(1, istek.kopya));
    yazici.setDocName(istek.belgeAdi);
    yazici.setFullPage(true);
    // The report's paper is set on this job only; the printer's own
    // settings and forms on the machine stay as they are.
    const CiktiSayfasi& ilk = sayfalar.front();
    // Orientation comes from the first page only. The size is given with the short side first plus
    // an orientation: a 297 x 210 mm page becomes a 210 x 297 size in landscape. FuzzyMatch lets
    // Qt choose a standard paper size close to it.
    const bool yatay = ilk.genislik > ilk.yukseklik;
    const QSizeF olcu = yatay ? QSizeF(ilk.yukseklik, ilk.genislik) : QSizeF(ilk.genislik, ilk.yukseklik);
    yazici.setPageLayout(QPageLayout(QPageSize(olcu, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                                     yatay ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    QPainter p;
    if (!p.begin(&yazici)) {
        if (hata)
            *hata = QStringLiteral("Yazdırma esnasında problem oluştu");
        return false;
    }
    for (size_t i = 0; i < sayfalar.size(); ++i) {
        if (i > 0)
            yazici.newPage();
        // Each page is drawn into the whole paper rectangle in device pixels, which
        // setFullPage(true) makes start at the paper's edge.
        SayfaCiz(p, sayfalar[i], yazici.paperRect(QPrinter::DevicePixel));
    }
    // The job counts as printed only if the painter closes cleanly.
    return p.end();
}

bool SistemYazicisi::hamYazdir(const QByteArray& bayt, const YaziciIstegi& istek, QString* hata, QString* bilgi)
{
    cups_dest_t* hedefler = nullptr;
    // The destination list is freed on both paths below, once a name has been taken from it.
    const int sayi = cupsGetDests(&hedefler);
    const cups_dest_t* hedef = nullptr;
    if (!istek.yazici.isEmpty())
        hedef = cupsGetDest(istek.yazici.toUtf8().constData(), nullptr, sayi, hedefler);
    if (!hedef)
        hedef = cupsGetDest(nullptr, nullptr, sayi, hedefler);
    if (!hedef) {
        cupsFreeDests(sayi, hedefler);
        return dosyayaYaz(QStringLiteral("Yazdir.prn"), bayt, hata, bilgi);
    }
    // The name is copied out first because hedef points into the list that is freed on the next
    // line.
    const QByteArray ad = hedef->name;
    cupsFreeDests(sayi, hedefler);

    cups_option_t* secenekler = nullptr;
    int secenekSayisi = 0;
    secenekSayisi = cupsAddOption("copies", QByteArray::number(std::max(1, istek.kopya)).constData(), secenekSayisi, &secenekler);
    const QByteArray belge = istek.belgeAdi.toUtf8();
    const int is = cupsCreateJob(CUPS_HTTP_DEFAULT, ad.constData(), belge.constData(), secenekSayisi, secenekler);
    cupsFreeOptions(secenekSayisi, secenekler);
    // Each step runs only if the previous one succeeded: job created, raw document started, bytes
    // sent.
    bool tamam = is > 0
                 && cupsStartDocument(CUPS_HTTP_DEFAULT, ad.constData(), is, belge.constData(), CUPS_FORMAT_RAW, 1) == HTTP_STATUS_CONTINUE
                 && cupsWriteRequestData(CUPS_HTTP_DEFAULT, bayt.constData(), size_t(bayt.size())) == HTTP_STATUS_CONTINUE;
    // The document is finished whenever a job was created, even after a failed start or write.
    // Success also requires CUPS to report IPP OK.
    if (is > 0)
        tamam = cupsFinishDocument(CUPS_HTTP_DEFAULT, ad.constData()) == IPP_STATUS_OK && tamam;
    // The CUPS error text is appended so the user sees why the job failed.
    if (!tamam && hata)
        *hata = QStringLiteral("Yazdırma esnasında problem oluştu\r\n") + QString::fromUtf8(cupsLastErrorString());
    return tamam;
}
