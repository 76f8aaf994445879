/*
 * Builds the SMS gateway's windows as free functions that each return an exit code. The result is
 * 1 only after a settings error has been shown, or after a bulk send that listed errors; every
 * other path returns 0. Provider settings are read through SmsAyarOku at the moment a window or
 * button needs them, so values saved in the account window apply to the next send or query.
 * SmsAyarHatasi is caught in each window and shown in a warning box instead of leaving the
 * function.
 */
#include "messaging/gecit/ui/SmsGecitPencereleri.h"

#include "messaging/SmsGecit.h"
#include "messaging/TopluSms.h"
#include "messaging/gecit/SmsGonderici.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Title of every message box raised from these windows.
const QString Baslik = QStringLiteral("SMS Geçidi");

// With a null parent these boxes can be shown even when no other window of the process is open.
void bilgi(const QString& m) { QMessageBox::information(nullptr, Baslik, m); }
void hata(const QString& m) { QMessageBox::warning(nullptr, Baslik, m); }

}  // namespace

// Loads the settings into the copy `a` and builds one line edit per string setting, each tied by
// pointer to its field. Only after Save are the texts copied back and the whole copy written. A
// read failure returns before the dialog exists, so nothing is shown or overwritten when the
// settings cannot be read.
int AyarPenceresi()
{
    SmsSaglayiciAyari a;
    try {
        a = SmsAyarOku();
    } catch (const SmsAyarHatasi& e) {
        hata(e.mesaj());
        return 1;
    }
    QDialog d;
    d.setWindowTitle(QStringLiteral("SMS Hesabı"));
    auto* form = new QFormLayout;
    // ad becomes the edit's object name, etiket is a UTF-8 label, deger points into `a`, which
    // outlives the dialog inside this function, and gizli masks the input.
    struct Satir {
        const char* ad;
        const char* etiket;
        QString* deger;
        bool gizli = false;
    };
    // The order of this table is the order of rows in the form; only the password row uses
    // password echo.
    const Satir satirlar[] = {
        {"Adi", "Sağlayıcı", &a.ad},
        {"Kullanici", "Kullanıcı adı", &a.kullanici},
        {"Sifre", "Şifre", &a.sifre, true},
        {"Baslik", "Gönderen adı (başlık)", &a.baslik},
        {"GonderimAdresi", "Gönderim adresi", &a.gonder.adres},
        {"GonderimYontemi", "Gönderim yöntemi (GET/POST)", &a.gonder.yontem},
        {"GonderimGovdesi", "Gönderim gövdesi", &a.gonder.govde},
        {"GonderimIcerikTipi", "Gönderim içerik tipi", &a.gonder.icerikTipi},
        {"GonderimBasariIfadesi", "Başarılı cevap (düzenli ifade)", &a.gonder.basariIfadesi},
        {"MesajNoIfadesi", "Mesaj no (düzenli ifade)", &a.mesajNoIfadesi},
        {"Kodlama", "Değer kodlaması (url/json/ham)", &a.kodlama},
        {"KontorAdresi", "Kontör adresi", &a.kontor.adres},
        {"KontorYontemi", "Kontör yöntemi", &a.kontor.yontem},
        {"KontorGovdesi", "Kontör gövdesi", &a.kontor.govde},
        {"KontorBasariIfadesi", "Kontör cevabı (düzenli ifade)", &a.kontor.basariIfadesi},
        {"RaporAdresi", "İletim raporu adresi", &a.rapor.adres},
        {"RaporYontemi", "İletim raporu yöntemi", &a.rapor.yontem},
        {"RaporGovdesi", "İletim raporu gövdesi", &a.rapor.govde},
        {"RaporBasariIfadesi", "İletim durumu (düzenli ifade)", &a.rapor.basariIfadesi},
    };
    // Each edit is paired with its target so values are written back only on Save; Cancel leaves
    // both `a` and the files untouched.
    QList<std::pair<QLineEdit*, QString*>> alanlar;
    for (const Satir& s : satirlar) {
        auto* e = new QLineEdit(*s.deger, &d);
        e->setObjectName(QLatin1String(s.ad));
        if (s.gizli)
            e->setEchoMode(QLineEdit::Password);
        form->addRow(QString::fromUtf8(s.etiket), e);
        alanlar << std::pair{e, s.deger};
    }
    auto* zaman = new QSpinBox(&d);
    zaman->setRange(1, 120);
    // The timeout is shown in whole seconds, so 20000 ms shows as 20. Anything under 1000 ms would
    // give 0 and is raised to 1 to fit the 1–120 range.
    zaman->setValue(qMax(1, a.zamanAsimiMs / 1000));
    zaman->setSuffix(QStringLiteral(" sn"));
    form->addRow(QStringLiteral("Zaman aşımı"), zaman);
    auto* deneme = new QSpinBox(&d);
    deneme->setRange(1, 10);
    // QSpinBox clamps a stored count outside 1–10 to the nearest bound.
    deneme->setValue(a.denemeSayisi);
    form->addRow(QStringLiteral("Deneme sayısı"), deneme);
    auto* dugmeler = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &d);
    QObject::connect(dugmeler, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(dugmeler, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    auto* kok = new QVBoxLayout(&d);
    kok->addLayout(form);
    kok->addWidget(new QLabel(QStringLiteral("Yer tutucular: {numara} {metin} {baslik} {kullanici} {sifre} {mesajno}"), &d));
    kok->addWidget(dugmeler);
    if (d.exec() != QDialog::Accepted)
        return 0;
    // Trimming removes stray spaces pasted into addresses or the password, so no value can keep
    // leading or trailing spaces.
    for (auto& [e, deger] : alanlar)
        *deger = e->text().trimmed();
    // Seconds go back to milliseconds, so a sub-second part read from the file is lost.
    // denemeAraligiMs has no field here and is written back unchanged.
    a.zamanAsimiMs = zaman->value() * 1000;
    a.denemeSayisi = deneme->value();
    try {
        SmsAyarYaz(a);
    } catch (const SmsAyarHatasi& e) {
        hata(e.mesaj());
        return 1;
    }
    return 0;
}

// Sends one message per click and keeps the dialog open, so several messages can be sent in a row.
// Each attempt that gets a result from SmsGonder is appended to the TEKSMS log.
int TekSmsPenceresi()
{
    QDialog d;
    d.setWindowTitle(QStringLiteral("Tek SMS Gönder"));
    auto* form = new QFormLayout(&d);
    auto* numara = new QLineEdit(&d);
    numara->setObjectName(QStringLiteral("Numara"));
    auto* metin = new QPlainTextEdit(&d);
    metin->setObjectName(QStringLiteral("Metin"));
    // The counter starts from the empty text and is recomputed on every edit of the memo.
    auto* sayac = new QLabel(SmsSayaci({}), &d);
    QObject::connect(metin, &QPlainTextEdit::textChanged, &d,
                     [=] { sayac->setText(SmsSayaci(metin->toPlainText())); });
    form->addRow(QStringLiteral("GSM Numarası"), numara);
    form->addRow(QStringLiteral("Mesaj"), metin);
    form->addRow(QString(), sayac);
    auto* gonder = new QPushButton(QStringLiteral("Gönder"), &d);
    gonder->setObjectName(QStringLiteral("Gonder"));
    form->addRow(gonder);
    // Captures by reference are sound because the click can only arrive while d.exec() runs inside
    // this function.
    QObject::connect(gonder, &QPushButton::clicked, &d, [&] {
        // The text is cleaned and cut to SmsUzunlugu before sending, so the counter, which counts
        // the raw memo, can show more than is sent.
        const QString m = SmsMetniTemizle(metin->toPlainText()).left(SmsUzunlugu);
        // The number is checked before any settings are read, so a bad number is refused even when
        // no account is configured.
        if (!SmsNumarasi(numara->text())) {
            hata(QStringLiteral("%1 geçerli bir cep telefonu numarası değil; gönderilmedi.").arg(numara->text()));
            return;
        }
        try {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // The settings are read again on each click, so edits made in the account window apply
            // immediately.
            const SmsSonucu s = SmsGonder(SmsAyarOku(), numara->text(), m);
            QApplication::restoreOverrideCursor();
            // Creates the log folder on first use so the append below has somewhere to write.
            QDir().mkpath(SmsDizini());
            // The dereference relies on the check above having passed. The logged mesajNo is what
            // a later delivery query uses.
            GunlugeEkle(GunlukDosyasi(SmsDizini() + QStringLiteral("TEKSMS")),
                        {QDateTime::currentDateTime(), *SmsNumarasi(numara->text()), s.durum, m, s.cevap, s.mesajNo});
            if (s.durum == SmsDurumu::Gonderildi)
                bilgi(QStringLiteral("SMS gönderildi."));
            else
                hata(QStringLiteral("SMS gönderilemedi:\n%1").arg(s.cevap));
        } catch (const SmsAyarHatasi& e) {
            QApplication::restoreOverrideCursor();
            hata(e.mesaj());
        }
    });
    d.resize(420, 240);
    d.exec();
    return 0;
}

// Lists the .log files of the SMS folder, fills the table from the chosen file, and on request
// asks the provider for each row's delivery state.
int RaporPenceresi()
{
    QDialog d;
    d.setWindowTitle(QStringLiteral("Toplu SMS İletim Raporu"));
    auto* kok = new QVBoxLayout(&d);
    auto* dosyalar = new QComboBox(&d);
    const QFileInfoList liste =
        QDir(SmsDizini()).entryInfoList({QStringLiteral("*.log")}, QDir::Files, QDir::Time);
    for (const QFileInfo& f : liste)
        dosyalar->addItem(f.completeBaseName().remove(QStringLiteral(".txt")), f.absoluteFilePath());
    auto* tablo = new QTableWidget(0, 6, &d);
    tablo->setHorizontalHeaderLabels({QStringLiteral("Zaman"), QStringLiteral("Numara"), QStringLiteral("Durum"),
                                      QStringLiteral("Mesaj"), QStringLiteral("Cevap"), QStringLiteral("İletim")});
    tablo->horizontalHeader()->setStretchLastSection(true);
    tablo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Both lambdas share this list. The delivery query therefore uses the rows last loaded, and
    // their indices match the table rows.
    QList<GunlukSatiri> satirlar;
    const auto doldur = [&] {
        satirlar = GunlukOku(dosyalar->currentData().toString());
        tablo->setRowCount(int(satirlar.size()));
        for (int i = 0; i < satirlar.size(); ++i) {
            const GunlukSatiri& s = satirlar[i];
            // The sixth cell is reset to empty on every fill, so delivery states from a previous
            // file vanish when another file is chosen.
            const QStringList h{s.zaman.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")), s.numara,
                                SmsDurumuMetni(s.durum), s.metin, s.cevap, QString()};
            for (int k = 0; k < h.size(); ++k)
                tablo->setItem(i, k, new QTableWidgetItem(h[k]));
        }
    };
    // Connected after the items are added, so filling the combo triggers no load; the first load
    // is the explicit call below.
    QObject::connect(dosyalar, &QComboBox::currentIndexChanged, &d, doldur);
    auto* sorgula = new QPushButton(QStringLiteral("İletim Durumlarını Sorgula"), &d);
    QObject::connect(sorgula, &QPushButton::clicked, &d, [&] {
        try {
            const SmsSaglayiciAyari a = SmsAyarOku();
            // Without a report address no request is made, and the user is pointed to the account
            // window.
            if (a.rapor.adres.isEmpty()) {
                bilgi(QStringLiteral("Sağlayıcının iletim raporu sorgusu ayarlanmamış (SMS Hesabı)."));
                return;
            }
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // One request per row, one after another, with the UI blocked until all have answered.
            // Rows without a message id are passed to IletimDurumuSorgula as they are.
            for (int i = 0; i < satirlar.size(); ++i)
                tablo->setItem(i, 5, new QTableWidgetItem(IletimDurumuSorgula(a, satirlar[i].mesajNo)));
            QApplication::restoreOverrideCursor();
        } catch (const SmsAyarHatasi& e) {
            hata(e.mesaj());
        }
    });
    kok->addWidget(dosyalar);
    kok->addWidget(tablo, 1);
    kok->addWidget(sorgula);
    doldur();
    // With no log files the combo stays empty, and this label says which folder was searched.
    if (liste.isEmpty())
        kok->addWidget(new QLabel(QStringLiteral("Henüz toplu SMS gönderilmemiş (%1).").arg(SmsDizini()), &d));
    d.resize(900, 500);
    d.exec();
    return 0;
}

// Shows the remaining credit in a single box, with no dialog of its own.
int KontorPenceresi()
{
    try {
        bilgi(QStringLiteral("Kalan kontör: %1").arg(KontorSorgula(SmsAyarOku())));
        return 0;
    } catch (const SmsAyarHatasi& e) {
        hata(e.mesaj());
        return 1;
    }
}

int TopluSmsPenceresi(const QString& teslimDosyasi)
{
    // With a range of 0–0 the dialog shows a busy indicator until the first callback sets the real
    // maximum. A minimum duration of 0 shows it immediately.
    QProgressDialog ilerleme(QStringLiteral("SMS gönderiliyor..."), QStringLiteral("Durdur"), 0, 0);
    ilerleme.setWindowTitle(Baslik);
    ilerleme.setMinimumDuration(0);
    try {
        // The callback runs on this thread. processEvents lets a click on Durdur register, and the
        // return value tells TopluSmsGonder whether to continue.
        const TopluSonuc s = TopluSmsGonder(SmsAyarOku(), teslimDosyasi, [&](int bitti, int toplam) {
            ilerleme.setMaximum(toplam);
            ilerleme.setValue(bitti);
            QApplication::processEvents();
            return !ilerleme.wasCanceled();
        });
        ilerleme.close();
        QString m = QStringLiteral("Gönderilen: %1\nDaha önce gönderilmiş: %2\nGeçersiz numara: %3\nGönderilemeyen: %4")
                        .arg(s.gonderilen)
                        .arg(s.oncedenGonderilmis)
                        .arg(s.gecersiz)
                        .arg(s.hatali);
        // Error lines are appended below the four counts. Whether any exist decides both the box
        // type and the exit code.
        if (!s.hatalar.isEmpty())
            m += QStringLiteral("\n\n") + s.hatalar.join(QLatin1Char('\n'));
        (s.hatalar.isEmpty() ? bilgi : hata)(m);
        return s.hatalar.isEmpty() ? 0 : 1;
    } catch (const SmsAyarHatasi& e) {
        hata(e.mesaj());
        return 1;
    }
}
