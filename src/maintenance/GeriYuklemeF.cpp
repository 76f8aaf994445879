/*
 * A restore window offers two ways to pick a backup: a table of the backups recorded in the
 * settings' information folder, or an information file (.IBD) chosen by hand, whose fields are
 * shown read-only. Both paths first run the connection closers and check their input, then call
 * geriYukle. geriYukle switches the stacked pages to the progress page and runs GeriYukle with
 * callbacks for the status text, the percentage and yes/no questions. The table is filled on the
 * first show and after a reset. A failed restore returns to the choice page.
 */
#include "maintenance/GeriYuklemeF.h"

#include "maintenance/YedekDosyalari.h"
#include "data/MesajServisi.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Column order is relied on elsewhere. Index 3 is read as the source folder and index 4 as the
// target folder, both in the table and in manuelAlanlar_.
const QStringList Basliklar = {QStringLiteral("Yedekleme Tipi"), QStringLiteral("Yedekleme Tarihi"),
                               QStringLiteral("Yedekleme Saati"), QStringLiteral("Kaynak Dizin"),
                               QStringLiteral("Hedef Dizin")};

void bilgi(const QString& metin) { MesajServisi::aktif().goster(QStringLiteral("Bilgi"), metin, MesajTuru::Bilgi); }

}  // namespace

TGeriYuklemeF::TGeriYuklemeF(const YedekAyarlari& ayar, QList<BaglantiKapatici> baglantilar, QWidget* ebeveyn)
    : YedekPenceresi(QStringLiteral("Geri Yükleme"), ayar.Caption, ebeveyn), ayar_(ayar),
      baglantilar_(std::move(baglantilar))
{
    // Page 0 holds the tabs and page 1 the progress page. geriYukle switches by these indices, so
    // the order of the addWidget calls must stay.
    sayfalar_ = new QStackedWidget(this);
    govde_->addWidget(sayfalar_);

    sekmeler_ = new QTabWidget(sayfalar_);
    // Recorded backups.
    auto* oto = new QWidget(sekmeler_);
    auto* ol = new QVBoxLayout(oto);
    liste_ = new QTableWidget(0, int(Basliklar.size()), oto);
    liste_->setHorizontalHeaderLabels(Basliklar);
    // Whole single rows are selected, so selectedItems returns the cells of one row and the first
    // cell's row number picks the backup.
    liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    liste_->horizontalHeader()->setStretchLastSection(true);
    ol->addWidget(liste_);
    auto* od = new QHBoxLayout;
    sifirla_ = new QToolButton(oto);
    sifirla_->setText(QStringLiteral("Sıfırla"));
    sifirla_->setToolTip(QStringLiteral("Tüm Yedekleme Bilgilerini Sıfırla"));
    otoGeriYukle_ = new QPushButton(QStringLiteral("Geri Yükle"), oto);
    od->addWidget(sifirla_);
    od->addStretch();
    od->addWidget(otoGeriYukle_);
    ol->addLayout(od);
    sekmeler_->addTab(oto, QStringLiteral("Otomatik Geri Yükleme"));

    // An information file chosen by hand.
    auto* manuel = new QWidget(sekmeler_);
    auto* ml = new QVBoxLayout(manuel);
    auto* aciklama = new QLabel(
        QStringLiteral("Yedekleme işlemlerininiz hakkındaki tüm bilgiler yedekleme dizininde tutulan .IBD uzantılı "
                       "dosyalarda saklanır.Sisteminizi geri yüklemek için yedekleme işlemi bilgilerini tutan .IBD "
                       "uzantılı dosyayı seçiniz."),
        manuel);
    aciklama->setWordWrap(true);
    ml->addWidget(aciklama);
    auto* secici = new QHBoxLayout;
    bilgiDosyasi_ = new QLineEdit(manuel);
    auto* sec = new QToolButton(manuel);
    sec->setText(QStringLiteral("..."));
    secici->addWidget(bilgiDosyasi_);
    secici->addWidget(sec);
    ml->addLayout(secici);
    auto* form = new QFormLayout;
    // manuelAlanlar_ keeps the fields in Basliklar's order, so bilgiDosyasiniGoster can fill them
    // by index.
    for (const QString& b : Basliklar) {
        auto* alan = new QLineEdit(manuel);
        alan->setReadOnly(true);
        form->addRow(b, alan);
        manuelAlanlar_ << alan;
    }
    ml->addLayout(form);
    auto* md = new QHBoxLayout;
    manuelGeriYukle_ = new QPushButton(QStringLiteral("Geri Yükle"), manuel);
    md->addStretch();
    md->addWidget(manuelGeriYukle_);
    ml->addLayout(md);
    sekmeler_->addTab(manuel, QStringLiteral("Manuel Geri Yükleme"));
    sayfalar_->addWidget(sekmeler_);

    sayfalar_->addWidget(ilerlemeSayfasiYap(QStringLiteral("Geri Yükleme yapiliyor. Lütfen bekleyiniz...")));

    auto* alt = new QHBoxLayout;
    kapat_ = new QPushButton(QStringLiteral("Kapat"), this);
    alt->addStretch();
    alt->addWidget(kapat_);
    govde_->addLayout(alt);

    // The fields are refreshed even when the dialog is cancelled, so they match whatever path the
    // line edit holds.
    connect(sec, &QToolButton::clicked, this, [this] {
        const QString d = QFileDialog::getOpenFileName(this, QString(), ayar_.HedefDizin,
                                                       QStringLiteral("InterBase Bilgi Dosyaları (*.IBD)"));
        if (!d.isEmpty())
            bilgiDosyasi_->setText(d);
        bilgiDosyasiniGoster();
    });
    connect(bilgiDosyasi_, &QLineEdit::editingFinished, this, &TGeriYuklemeF::bilgiDosyasiniGoster);
    connect(otoGeriYukle_, &QPushButton::clicked, this, &TGeriYuklemeF::otomatikGeriYukle);
    connect(manuelGeriYukle_, &QPushButton::clicked, this, &TGeriYuklemeF::manuelGeriYukle);
    connect(sifirla_, &QToolButton::clicked, this, &TGeriYuklemeF::sifirla);
    connect(kapat_, &QPushButton::clicked, this, [this] {
        kapatIleKapandi_ = true;
        accept();
    });
    resize(720, 380);
}

void TGeriYuklemeF::showEvent(QShowEvent* olay)
{
    YedekPenceresi::showEvent(olay);
    // The table is filled only on the first show. Later shows keep it, and only sifirla reloads
    // it.
    if (!listelendi_) {
        listelendi_ = true;
        listeyiDoldur();
    }
}

void TGeriYuklemeF::listeyiDoldur()
{
    const YedekListesi l = YedekListesiOku(ayar_.YedekBilgiDizini);
    liste_->setRowCount(0);
    for (const YedekBilgisi& b : l.satirlar) {
        const int r = liste_->rowCount();
        liste_->insertRow(r);
        const QStringList degerler = {b.tip, b.tarih, b.saat, b.kaynakDizin, b.hedefDizin};
        for (int c = 0; c < degerler.size(); ++c)
            liste_->setItem(r, c, new QTableWidgetItem(degerler[c]));
        // The information file's path is kept in column 0's user data and passed on by
        // otomatikGeriYukle.
        liste_->item(r, 0)->setData(Qt::UserRole, b.dosya);
    }
    // Rows read before the problem stay listed; the warning comes after them.
    if (!l.hata.isEmpty())
        MesajServisi::aktif().goster(QStringLiteral("Dikkat"),
                                     QStringLiteral("Yedekleme dosyaları incelenirken hatayla karşılaşıldı...") +
                                         QStringLiteral("\r\n") + l.hata,
                                     MesajTuru::Uyari);
}

void TGeriYuklemeF::bilgiDosyasiniGoster()
{
    // An unreadable file, an empty path included, yields five empty strings, which clear all five
    // fields.
    const std::optional<YedekBilgisi> b = YedekBilgisiOku(bilgiDosyasi_->text().trimmed());
    const QStringList degerler = b ? QStringList{b->tip, b->tarih, b->saat, b->kaynakDizin, b->hedefDizin}
                                   : QStringList{{}, {}, {}, {}, {}};
    for (int i = 0; i < manuelAlanlar_.size(); ++i)
        manuelAlanlar_[i]->setText(degerler[i]);
}

void TGeriYuklemeF::baglantilariKapat()
{
    // Every closer holding a callable runs on each attempt, but the signal is sent only once per
    // window.
    for (const BaglantiKapatici& k : baglantilar_)
        if (k)
            k();
    if (!baglantilarKapatildi_) {
        baglantilarKapatildi_ = true;
        emit baglantilarKapandi();
    }
}

void TGeriYuklemeF::otomatikGeriYukle()
{
    // Connections are closed before any check, so even an attempt stopped for lack of a selection
    // has closed them.
    baglantilariKapat();
    if (liste_->rowCount() == 0) {
        bilgi(QStringLiteral("Geri Yüklenecek Yedekleme bulunamadı..."));
        return;
    }
    const QList<QTableWidgetItem*> secili = liste_->selectedItems();
    if (secili.isEmpty()) {
        bilgi(QStringLiteral("Geri Yükleme için yedeklemelerden birini seçmelisiniz..."));
        return;
    }
    const int r = secili.first()->row();
    // Column 4 goes as yedekKlasoru, column 3 as kaynakDizin.
    geriYukle(liste_->item(r, 4)->text(), liste_->item(r, 3)->text(), liste_->item(r, 0)->data(Qt::UserRole).toString());
}

void TGeriYuklemeF::manuelGeriYukle()
{
    baglantilariKapat();
    const QString dosya = bilgiDosyasi_->text().trimmed();
    if (dosya.isEmpty() || !QFileInfo(dosya).isFile()) {
        bilgi(QStringLiteral("Geri Yükleme için Hedef bilgi dosyası bulunamadı..."));
        return;
    }
    // The file is reread so the fields match the current path, not the one last shown.
    bilgiDosyasiniGoster();
    const QString kaynak = manuelAlanlar_[3]->text().trimmed();
    if (kaynak.isEmpty() || QDir::isRelativePath(kaynak)) {
        bilgi(QStringLiteral("Seçilen bilgi dosyasında geri yüklenecek dizin bulunamadı...\r\n%1")
                  .arg(QDir::toNativeSeparators(dosya)));
        return;
    }
    // Here yedekKlasoru is the folder holding the information file, not the target folder recorded
    // in it.
    geriYukle(QFileInfo(dosya).absolutePath(), kaynak, QFileInfo(dosya).absoluteFilePath());
}

void TGeriYuklemeF::geriYukle(const QString& yedekKlasoru, const QString& kaynakDizin, const QString& bilgiDosyasi)
{
    sayfalar_->setCurrentIndex(1);
    // GeriYukle runs on this thread and returns only when done. Meanwhile the window and its Kapat
    // button stay disabled, while the callbacks update status and percentage.
    setEnabled(false);
    kapat_->setEnabled(false);
    calisiyorAyarla(true);
    durumGoster(YedekMetni::GeriBasliyor);

    GeriYuklemeGeriBildirimi gb;
    gb.durum = [this](const QString& m) { durumGoster(m); };
    gb.ilerleme = [this](int yuzde) { ilerlemeGoster(yuzde); };
    // Each question is asked as yes/no with No preselected.
    gb.onay = [](GeriYuklemeSorusu, const QString& soru) {
        return MesajServisi::aktif().goster(QStringLiteral("Soru"), soru, MesajTuru::Soru,
                                            Dugme::Evet | Dugme::Hayir, Dugme::Hayir)
            == Dugme::Evet;
    };
    gb.bilgiDosyasi = bilgiDosyasi;
    const GeriYuklemeSonucu s = GeriYukle(ayar_, yedekKlasoru, kaynakDizin, gb);

    calisiyorAyarla(false);
    setEnabled(true);
    kapat_->setEnabled(true);
    // Nothing was restored: back to the choice of backups for another try.
    if (!s.basarili)
        sayfalar_->setCurrentIndex(0);
    // A missing backup file is checked first and reported as information. Other failures show the
    // error as a warning. A success mentions any safety copies, otherwise it stays quietly on the
    // progress page.
    if (s.dosyaYok)
        bilgi(YedekMetni::GeriDosyaYok);
    else if (!s.basarili)
        MesajServisi::aktif().goster(QStringLiteral("Dikkat"),
                                     QStringLiteral("Geri Yüklemede bir sorun ile karşılaşıldı...") +
                                         QStringLiteral("\r\n") + s.hata,
                                     MesajTuru::Uyari);
    else if (!s.emniyetKopyalari.isEmpty())
        bilgi(EmniyetKopyalariMesaji(s.emniyetKopyalari));
}

void TGeriYuklemeF::sifirla()
{
    if (MesajServisi::aktif().goster(QStringLiteral("Soru"),
                                     QStringLiteral("Tüm Yedekleme bilgilerini silmek istediğinizden eminmisiniz?"),
                                     MesajTuru::Soru, Dugme::Evet | Dugme::Hayir)
        != Dugme::Evet)
        return;
    // The call returns the information files that could not be deleted. These appear again when
    // the table is refilled.
    const QStringList kalan = YedekBilgileriniSifirla(ayar_.YedekBilgiDizini);
    liste_->setRowCount(0);
    if (!kalan.isEmpty())
        bilgi(QStringLiteral("Şu yedekleme bilgi dosyaları silinemedi:\r\n") + kalan.join(QStringLiteral("\r\n")));
    listeyiDoldur();
}
