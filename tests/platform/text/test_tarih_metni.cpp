/*
 * Tests the readers of typed dates, dates with a time, and times alone, and the wording of the
 * message shown when a date is refused. Each table row pairs an input with its expected outcome.
 * The loops pass the input to TarihMetniOku, TarihSaatMetniOku or SaatMetniOku with a fixed today
 * and compare the returned durum, tarih and saat. An expected invalid QDate or QTime means the
 * reader must refuse the input. The bos flag marks input that must read as empty rather than as
 * invalid.
 */
#include "platform/text/TarihMetni.h"

#include "MetinYazdir.h"

#include <gtest/gtest.h>

namespace {

// A fixed today is passed to every reader so that year-less and two-digit-year inputs give the
// same result on any run. For example, "13.12" becomes 2026 only because of this date.
const QDate Bugun(2026, 12, 13);

struct Durum {
    const char* metin;
    QDate beklenen;  // invalid: not a date; "bos" below: empty
    bool bos = false;
};

}  // namespace

TEST(TarihMetni, ReadsWhatATurkishUserTypes)
{
    // Eight digits read as ddmmyyyy, six as ddmmyy and four as ddmm, while seven or three digits
    // are refused. For two-digit years, "75" gives 2075 because 2075 is 49 years from 2026 and
    // 1975 is 51. "76" is 50 years from both, and the table expects 1976, so a tie goes to the
    // past.
    const Durum durumlar[] = {
        {"13.12.2026", QDate(2026, 12, 13)},
        {"13/12/2026", QDate(2026, 12, 13)},
        {"13-12-2026", QDate(2026, 12, 13)},
        {"13.12/2026", QDate(2026, 12, 13)},
        {"13122026", QDate(2026, 12, 13)},
        {"131226", QDate(2026, 12, 13)},
        {"1.3.26", QDate(2026, 3, 1)},
        {"01.03.2026", QDate(2026, 3, 1)},
        {"1.3.2026", QDate(2026, 3, 1)},
        {"  5.1.2010 ", QDate(2010, 1, 5)},
        {"13.12.2026.", QDate(2026, 12, 13)},
        // the year left out is this year
        {"13.12", QDate(2026, 12, 13)},
        {"2.1", QDate(2026, 1, 2)},
        {"0201", QDate(2026, 1, 2)},
        // two-digit years: nearest to this year
        {"1.3.85", QDate(1985, 3, 1)},
        {"1.3.75", QDate(2075, 3, 1)},
        {"1.3.76", QDate(1976, 3, 1)},
        {"010385", QDate(1985, 3, 1)},
        {"29.2.2028", QDate(2028, 2, 29)},
        // empty
        {"", QDate(), true},
        {"   ", QDate(), true},
        // not dates: never a guess
        {"31.02.2026", QDate()},
        {"29.2.2027", QDate()},
        {"13.13.2026", QDate()},
        {"0.1.2026", QDate()},
        {"1.3.202", QDate()},
        {"1.3.2", QDate()},
        {"1312202", QDate()},
        {"13122026 ", QDate(2026, 12, 13)},
        {"131", QDate()},
        {"13..2026", QDate()},
        {"123.1.2026", QDate()},
        {"1.2.3.4", QDate()},
        {"abc", QDate()},
        {"13.12.2026 14:30", QDate()},
        {"13 12 2026", QDate()},
        {"-1.3.2026", QDate()},
    };
    for (const Durum& d : durumlar) {
        const TarihOkumasi o = TarihMetniOku(QString::fromUtf8(d.metin), Bugun);
        SCOPED_TRACE(d.metin);
        // Empty rows also carry an invalid date, so bos has to be tested first. Without that
        // check, "" would fall into the last branch and be expected as Gecersiz.
        if (d.bos) {
            EXPECT_TRUE(o.bos());
        } else if (d.beklenen.isValid()) {
            // ASSERT stops this row when the read fails, so a meaningless tarih is never compared.
            ASSERT_TRUE(o.gecerli());
            EXPECT_EQ(o.tarih, d.beklenen);
        } else {
            // Refusal is checked through durum rather than through an invalid tarih, so a reader
            // that answered Bos for text such as "abc" fails here.
            EXPECT_EQ(o.durum, TarihOkumasi::Gecersiz);
        }
    }
}

// A time follows the date after one or more spaces, with ':' or '.' between its parts. A bad time
// makes the whole text invalid instead of being dropped.
TEST(TarihMetni, ReadsDateWithTimeAndTimeAlone)
{
    struct SaatliDurum {
        const char* metin;
        QDate tarih;
        QTime saat;
        TarihOkumasi::Durum durum;
    };
    const SaatliDurum durumlar[] = {
        {"13.12.2026 14:30", QDate(2026, 12, 13), QTime(14, 30), TarihOkumasi::Gecerli},
        {"13122026 1430", QDate(2026, 12, 13), QTime(14, 30), TarihOkumasi::Gecerli},
        {"1.3.26  9.05", QDate(2026, 3, 1), QTime(9, 5), TarihOkumasi::Gecerli},
        {"1.3.26 9:05:10", QDate(2026, 3, 1), QTime(9, 5, 10), TarihOkumasi::Gecerli},
        {"1.3.26", QDate(2026, 3, 1), QTime(), TarihOkumasi::Gecerli},
        {"1.3.26 25:00", QDate(), QTime(), TarihOkumasi::Gecersiz},
        {"1.3.26 saat", QDate(), QTime(), TarihOkumasi::Gecersiz},
        {" ", QDate(), QTime(), TarihOkumasi::Bos},
    };
    for (const SaatliDurum& d : durumlar) {
        SCOPED_TRACE(d.metin);
        const TarihOkumasi o = TarihSaatMetniOku(QString::fromUtf8(d.metin), Bugun);
        // durum is asserted first because the expected tarih and saat of refused rows are null,
        // and they only mean something once the state matches.
        ASSERT_EQ(o.durum, d.durum);
        EXPECT_EQ(o.tarih, d.tarih);
        EXPECT_EQ(o.saat, d.saat);
    }

    // Four digits split into hour and minute, three digits into a one-digit hour and two minutes
    // ("930" is 9:30), and a lone number is the hour. 24:00, a minute of 60 and four parts are all
    // refused.
    const struct {
        const char* metin;
        QTime saat;
    } saatler[] = {{"14:30", QTime(14, 30)}, {"14.30", QTime(14, 30)}, {"1430", QTime(14, 30)},
                   {"930", QTime(9, 30)},    {"9", QTime(9, 0)},         {"23:59:59", QTime(23, 59, 59)},
                   {"24:00", QTime()},       {"9:60", QTime()},          {"1:2:3:4", QTime()}};
    for (const auto& s : saatler) {
        SCOPED_TRACE(s.metin);
        const TarihOkumasi o = SaatMetniOku(QString::fromUtf8(s.metin));
        // An invalid expected QTime also serves as the expectation that the reader refuses the
        // input.
        EXPECT_EQ(o.gecerli(), s.saat.isValid());
        EXPECT_EQ(o.saat, s.saat);
    }
    EXPECT_TRUE(SaatMetniOku(QStringLiteral("  ")).bos());
}

TEST(TarihMetni, RefusalMessageNamesTheTextAndTheForm)
{
    // The quoted text is trimmed of its spaces. A second line, after CR LF, gives the accepted
    // form with three examples.
    EXPECT_EQ(GecersizTarihMesaji(QStringLiteral(" 31.02.2026 ")),
              QStringLiteral("\"31.02.2026\" geçerli bir tarih değil.\r\n"
                             "Tarihi gün.ay.yıl olarak yazınız: 13.12.2026, 13122026 veya 1.3.26"));
}
