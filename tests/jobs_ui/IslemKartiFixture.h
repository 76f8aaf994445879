/*
 * A job-card fixture on top of AyarTest. Its constructor switches to the Turkish locale and saves
 * the settings with fixed dollar and euro rates and the TC-number check off. It then writes three
 * doctors and collects window errors in hatalar instead of showing them. The destructor removes
 * that handler and resets shared globals. Helpers write jobs, lines and account movements as plain
 * SQL rows, and hekimSecici answers the account search with a chosen doctor.
 */
#pragma once
// A fresh laboratory with the settings and job rules, three doctors (one
// with a price level of 3), a price list, and the job card's helpers: the
// account search answered by a chooser that picks a given doctor, errors of
// the windows collected instead of shown.

#include "data_ayar/AyarFixture.h"
#include "data/AktarimAnahtarlari.h"
#include "data/DmGenelU.h"
#include "data/PencereKaydi.h"
#include "jobs/IslemKurallari.h"
#include "jobs/ui/K_IslemU.h"
#include "platform/dataset/Exceptions.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLocale>

// The inline constant runs IslemKurallariniEkle once during static initialisation, however many
// files include this header.
inline const bool IslemKurallariKayitli = (IslemKurallariniEkle(), true);

class IslemKartiTest : public AyarTest {
protected:
    IslemKartiTest()
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        ayarKaydet();
        if (!genel->Ayar_Ds.isOpen())
            genel->Ayar_Ds.open();
        genel->Ayar_Ds.edit();
        genel->Ayar_Ds.field(QStringLiteral("TCKIMLIKKONTROL")).setValue(QStringLiteral("0"));
        genel->Ayar_Ds.field(QStringLiteral("DOLARKUR")).setValue(1.5);
        genel->Ayar_Ds.field(QStringLiteral("EUROKUR")).setValue(2.0);
        genel->Ayar_Ds.post();
        // Doctor 2 has price level 3 and doctor 3 has level 0.
        hekimYaz(1, QStringLiteral("Gülüş Diş Kliniği"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), 1);
        hekimYaz(2, QStringLiteral("Işık Ağız ve Diş"), QStringLiteral("Ömer"), QStringLiteral("Çelik"), 3);
        hekimYaz(3, QStringLiteral("Şifa Polikliniği"), QStringLiteral("Zeynep"), QStringLiteral("Öztürk"), 0);
        // Each error reaching the handler is rethrown to get its text, which is appended to
        // hatalar for the test to check.
        arayuzHataIsleyiciAta([this](std::exception_ptr h) {
            try {
                std::rethrow_exception(h);
            } catch (const std::exception& e) {
                hatalar << QString::fromUtf8(e.what());
            }
        });
    }
    ~IslemKartiTest() override
    {
        arayuzHataIsleyiciAta(nullptr);
        // These globals are shared by all tests; resetting them keeps one test's values from
        // reaching the next.
        OpenKey = LocateKey = -1;
        KaydirmaSessiz = false;
    }

    void hekimYaz(int anahtar, const QString& unvan, const QString& adi, const QString& soyadi, int fiyatSeviyesi)
    {
        yaz(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, GRUBU, TEL1, KULLANILANFIYAT) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {anahtar, QStringLiteral("CR%1").arg(anahtar), unvan, adi, soyadi, QStringLiteral("İZMİR"),
             QStringLiteral("0232 555 00 0%1").arg(anahtar), fiyatSeviyesi});
    }
    // A saved job of a doctor, as another workstation wrote it.
    void isYaz(int anahtar, int hekim, const QString& hasta, const QDate& kayit, const QString& aciklama = {})
    {
        // An empty description is written as NULL, not as empty text.
        yaz(QStringLiteral("INSERT INTO ISLEM (BLKODU, BLCRKODU, HASTAADI, HASTASOYADI, KAYITTARIHI, ISLEMKODU, "
                           "ACIKLAMA, METALGITTI, DENTINGITTI, FATURALANDI) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, '1', '0', '0')"),
            {anahtar, hekim, hasta, QStringLiteral("Yıldız"), kayit, QStringLiteral("IS-%1").arg(anahtar),
             aciklama.isEmpty() ? QVariant() : aciklama});
    }
    void satirYaz(int anahtar, int is, const QString& tanim, int adet, double fiyat, const QString& para)
    {
        yaz(QStringLiteral("INSERT INTO ISLEM_DETAY (BLKODU, BLISLEMKODU, ISLEMTANIMI, ADET, BIRIMFIYAT, TUTAR, "
                           "PARABIRIMI, KDV, TARIH) VALUES (?, ?, ?, ?, ?, ?, ?, 8, ?)"),
            {anahtar, is, tanim, adet, fiyat, adet * fiyat, para, QDate(2024, 3, anahtar % 28 + 1)});
    }
    void hareketYaz(int anahtar, int hekim, const QString& para, double borc, double alacak)
    {
        yaz(QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {anahtar, hekim, para, borc, alacak});
    }
    QString yerelPara() { return ayar(QStringLiteral("PARASIMGE")).toString(); }

    // The account search chooses this doctor (0: the user cancels).
    PencereKaydi::Secici hekimSecici(const int& hekim)
    {
        // hekim is captured by reference, so the caller's variable must outlive the chooser, and
        // changing it later changes the pick. Each call adds to secimSayisi. A value of 0 returns
        // false, as a cancel would. Any other key reopens CariAra_Q on that one doctor.
        return [&hekim](TD_Genel& g, const QVariantMap&) {
            ++secimSayisi;
            if (hekim == 0)
                return false;
            g.CariAra_Q.close();
            g.CariAra_Q.sql() = {QStringLiteral("SELECT * FROM CARI"), QStringLiteral("WHERE BLCRKODU=:K")};
            g.CariAra_Q.setParam(QStringLiteral("K"), hekim);
            g.CariAra_Q.open();
            return true;
        };
    }

    // Lets the card's deferred steps ("Hekim Bul" on opening) run.
    static void olaylar()
    {
        // Runs three passes so that steps posted while events are handled also get their turn.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    template <class T = QAbstractButton>
    static T* bul(QWidget& kok, const char* ad)
    {
        T* w = kok.findChild<T*>(QLatin1String(ad));
        // A missing widget is reported as a failure, but nullptr is still returned to the caller.
        EXPECT_NE(w, nullptr) << ad;
        return w;
    }

    QStringList hatalar;
    // Shared by every instance; the constructor and destructor shown leave it unchanged.
    inline static int secimSayisi = 0;
};
