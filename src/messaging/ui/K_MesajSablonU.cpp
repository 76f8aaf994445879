/*
 * Runs the template window around a MemTable that is loaded from SmsSablonDosyasi on construction,
 * edited through the grid and buttons, and written back in done, which runs however the window
 * closes. Aktar posts any pending edit, passes the current row's MESAJ to the caller's callback,
 * then closes, so the save in done also covers that row. Read and write errors are shown as
 * messages without stopping the window.
 */
#include "messaging/ui/K_MesajSablonU.h"

#include "components/grid/OVRXDBGrid.h"
#include "data/GenelMesaj.h"
#include "messaging/KayitDosyasi.h"
#include "messaging/TopluSms.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/MemTable.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TK_MesajSablonF::TK_MesajSablonF(std::function<void(const QString&)> aktar, QWidget* ebeveyn)
    : TPencereCercevesi(QStringLiteral("K_MesajSablonF"), QStringLiteral("Mesaj Şablonları"), QString(), ebeveyn),
      aktar_(std::move(aktar)), sablonlar_(std::make_unique<MemTable>())
{
    // The structure must be set and the table opened before records are read into it. A missing
    // file simply leaves the list empty.
    RxMesajSablonTablosuKur(*sablonlar_);
    sablonlar_->open();
    if (QFileInfo::exists(SmsSablonDosyasi())) {
        try {
            KayitlariDosyadanOku(*sablonlar_, SmsSablonDosyasi());
        } catch (const KayitDosyasiHatasi& e) {
            BilgiMesaji(e.mesaj());
        }
    }
    Grid = new TOVRXDBGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setColumns({TOvGridKolon(QStringLiteral("MESAJ"), QStringLiteral("Mesaj"), 640)});
    Grid->setDataSet(sablonlar_.get());
    kok()->addWidget(Grid, 1);

    auto* satir = new QHBoxLayout;
    // Every button's action runs through IslemYap.
    const auto dugme = [&](const char* ad, const char* metin, auto islem) {
        auto* b = new QPushButton(QString::fromUtf8(metin), this);
        b->setObjectName(QLatin1String(ad));
        connect(b, &QPushButton::clicked, this, [islem] { IslemYap(islem); });
        satir->addWidget(b);
        return b;
    };
    // t stays valid for all the button lambdas because sablonlar_ owns the table for the window's
    // whole life.
    MemTable& t = *sablonlar_;
    EkleBtn = dugme("EkleBtn", "Ekle", [&t] { t.append(); });
    SilBtn = dugme("SilBtn", "Sil", [&t] {
        // Guarded so Sil on an empty list does nothing.
        if (!t.isEmpty())
            t.remove();
    });
    KaydetBtn = dugme("KaydetBtn", "Kaydet", [&t] {
        if (t.isEditing())
            t.post();
    });
    IptalBtn = dugme("IptalBtn", "İptal", [&t] {
        if (t.isEditing())
            t.cancel();
    });
    satir->addStretch();
    AktarBtn = dugme("AktarBtn", "Aktar", [this] { Aktar(); });
    KapatBtn = dugme("KapatBtn", "Kapat", [this] { close(); });
    kok()->addLayout(satir);
    resize(700, 420);
}

TK_MesajSablonF::~TK_MesajSablonF() = default;

void TK_MesajSablonF::Aktar()
{
    MemTable& t = *sablonlar_;
    if (t.isEditing())
        t.post();
    if (t.isEmpty()) {
        BilgiMesaji(QStringLiteral("Aktarilacak mesaj sablonu yok"));
        return;
    }
    // With no callback given, Aktar only saves the pending edit and closes.
    if (aktar_)
        aktar_(t.field(QStringLiteral("MESAJ")).asString());
    close();
}

void TK_MesajSablonF::done(int sonuc)
{
    // The templates are kept however the window closes.
    IslemYap([this] {
        try {
            KayitlariDosyayaYaz(*sablonlar_, SmsSablonDosyasi());
        } catch (const KayitDosyasiHatasi& e) {
            BilgiMesaji(e.mesaj());
        }
    });
    // The base done runs only after the write attempt, whether that attempt succeeded or not.
    TPencereCercevesi::done(sonuc);
}
