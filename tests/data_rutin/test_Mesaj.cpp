// The standard boxes and the card-close question, answered from a script.
#include "data/Sabitler.h"
#include "data/Genel.h"
#include "platform/dataset/MemTable.h"
#include "data/MesajServisi.h"

#include <gtest/gtest.h>

namespace {

// Installs a recording message service as the active one for the length of each test, so boxes are
// recorded instead of shown and questions take their answers from what the test queued with
// cevapEkle.
class MesajTest : public ::testing::Test {
protected:
    KayitliMesajServisi mesajlar;
    // Declared after mesajlar because members are built in declaration order and destroyed in
    // reverse: the recorder exists before it is installed, and it is uninstalled before it is
    // destroyed.
    GeciciMesajServisi kurulu{mesajlar};
};

// A card's dataset with one saved row.
struct Kart {
    MemTable t;
    // Posting the one row leaves the dataset browsing, not editing; a case calls edit() itself
    // when it needs unsaved changes.
    Kart()
    {
        t.addField(QStringLiteral("ADI"), FieldType::String, 20);
        t.open();
        t.append();
        t.field(QStringLiteral("ADI")).setValue(QStringLiteral("Ayşe"));
        t.post();
    }
    QString adi() const { return t.field(QStringLiteral("ADI")).asString(); }
};

}  // namespace

// Queued answers are consumed in order, one per question; the information box takes none. So six
// boxes are recorded: the information box at index 0, then the five questions.
TEST_F(MesajTest, KutularinBasligiDugmeleriVeSecimi)
{
    BilgiMesaji(QStringLiteral("Kayıt bulunamadı"));
    mesajlar.cevapEkle(Dugme::Hayir);
    EXPECT_EQ(OnaySor(1), Dugme::Hayir);
    mesajlar.cevapEkle(Dugme::Iptal);
    EXPECT_EQ(OnaySor(2), Dugme::Iptal);
    mesajlar.cevapEkle(Dugme::Evet);
    EXPECT_EQ(OnaySor(3), Dugme::Evet);
    mesajlar.cevapEkle(Dugme::Evet);
    // Ikinci preselects the second offered button, so this question is recorded with Hayir as its
    // default (sorular[3]); the call without it on the next line records Evet (sorular[4]).
    EXPECT_EQ(SoruMesaji(QStringLiteral("Devam?"), SeciliDugme::Ikinci), Dugme::Evet);
    mesajlar.cevapEkle(Dugme::Hayir);
    EXPECT_EQ(SoruMesaji(QStringLiteral("Devam?")), Dugme::Hayir);

    const auto& m = mesajlar.mesajlar();
    ASSERT_EQ(m.size(), 6);
    EXPECT_EQ(m[0].baslik, UygulamaBasligi() + QStringLiteral(" - Bilgi"));
    EXPECT_EQ(m[0].tur, MesajTuru::Bilgi);
    EXPECT_EQ(m[0].dugmeler, Dugmeler(Dugme::Tamam));

    struct Beklenen {
        const char* metin;
        Dugmeler dugmeler;
        Dugme varsayilan;
    };
    const Beklenen sorular[] = {
        {"Bu kaydı silmek istediğinizden emin misiniz?", Dugme::Evet | Dugme::Hayir, Dugme::Hayir},
        {"Kart üzerindeki değişiklikleri kaydetmek ister misiniz?",
         Dugme::Evet | Dugme::Hayir | Dugme::Iptal, Dugme::Evet},
        {"Hekimi değiştirmek istiyormusunuz ?", Dugme::Evet | Dugme::Hayir, Dugme::Evet},
        {"Devam?", Dugme::Evet | Dugme::Hayir, Dugme::Hayir},
        {"Devam?", Dugme::Evet | Dugme::Hayir, Dugme::Evet},
    };
    // Index i + 1 skips the information box at m[0].
    for (int i = 0; i < 5; ++i) {
        const KayitliMesaj& s = m[i + 1];
        EXPECT_EQ(s.baslik, QStringLiteral("Soru")) << i;
        EXPECT_EQ(s.tur, MesajTuru::Soru) << i;
        EXPECT_EQ(s.metin, QString::fromUtf8(sorular[i].metin)) << i;
        EXPECT_EQ(s.dugmeler, sorular[i].dugmeler) << i;
        EXPECT_EQ(s.varsayilan, sorular[i].varsayilan) << i;
    }
    // OnaySor knows only the question codes 1 to 3.
    EXPECT_THROW(OnaySor(4), std::invalid_argument);
}

// With a false condition nothing is shown and nothing is thrown; with true the text goes out as an
// information box and SessizIptal is thrown, so the caller stops without a second message.
TEST_F(MesajTest, UyariDurYalnizcaKosuldaSoylerVeSessizceReddeder)
{
    EXPECT_NO_THROW(UyariDur(false, QStringLiteral("Tutar giriniz")));
    EXPECT_TRUE(mesajlar.mesajlar().isEmpty());
    EXPECT_THROW(UyariDur(true, QStringLiteral("Tutar giriniz")), SessizIptal);
    ASSERT_EQ(mesajlar.metinler(), QStringList{QStringLiteral("Tutar giriniz")});
    EXPECT_EQ(mesajlar.mesajlar()[0].baslik, UygulamaBasligi() + QStringLiteral(" - Bilgi"));
}

TEST_F(MesajTest, KartKapatSorCevabaGoreKaydederVazgecerYaDaKartiTutar)
{
    struct Vaka {
        Dugme cevap;
        bool devam;
        const char* kalanAd;
        bool duzenlemede;
    };
    // Evet saves the change and closes, Hayir drops it back to "Ayşe" and closes, and Iptal keeps
    // the card open and still editing with the unsaved "Fatma".
    const Vaka vakalar[] = {
        {Dugme::Evet, true, "Fatma", false},
        {Dugme::Hayir, true, "Ayşe", false},
        {Dugme::Iptal, false, "Fatma", true},
    };
    for (const auto& v : vakalar) {
        Kart k;
        k.t.edit();
        k.t.field(QStringLiteral("ADI")).setValue(QStringLiteral("Fatma"));
        mesajlar.cevapEkle(v.cevap);
        EXPECT_EQ(KartKapatSor(k.t), v.devam) << unsigned(v.cevap);
        EXPECT_EQ(k.adi(), QString::fromUtf8(v.kalanAd)) << unsigned(v.cevap);
        EXPECT_EQ(k.t.isEditing(), v.duzenlemede) << unsigned(v.cevap);
        // Whatever the answer, exactly one question is asked; temizle then clears the record so
        // the next case counts from zero again.
        EXPECT_EQ(mesajlar.mesajlar().size(), 1);
        mesajlar.temizle();
    }

    // Not being edited: no question at all.
    Kart k;
    EXPECT_TRUE(KartKapatSor(k.t));
    EXPECT_TRUE(mesajlar.mesajlar().isEmpty());
}

// The user says Evet, but the save rule refuses through UyariDur. Its SessizIptal comes out of
// KartKapatSor, and the card stays in edit mode with the rule's warning as the last message, after
// the question.
TEST_F(MesajTest, KartKapatSorKayitKuraliReddedinceKartAcikKalir)
{
    Kart k;
    k.t.beforePost = [](DatasetBase&) { UyariDur(true, QStringLiteral("Adı boş olamaz")); };
    k.t.append();
    mesajlar.cevapEkle(Dugme::Evet);
    EXPECT_THROW(KartKapatSor(k.t), SessizIptal);
    EXPECT_TRUE(k.t.isEditing());
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Adı boş olamaz"));
}
