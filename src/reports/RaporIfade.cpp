/*
 * Turns report expression text into JavaScript run by QJSEngine and accumulates its totals row by
 * row. The RaporIfadesi constructor cuts each SUM, COUNT, AVG, MIN, MAX and TOPLAMLAR call out of
 * the text into a Toplam and leaves __t[i] in its place. Per row, the caller binds fields with
 * satirAyarla and veriSetiAyarla, then biriktir evaluates every total's argument and adds it in.
 * hesapla publishes the totals as the global __t array and evaluates the remaining body. Each
 * evaluation goes through calistir, which shares kilit_, calisiyor_, nesil_ and son_ with the
 * watchdog thread in bekle.
 */
#include "reports/RaporIfade.h"

#include "platform/dataset/DatasetBase.h"
#include "data/ParaFormati.h"
#include "platform/text/SayiDesen.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The index of the parenthesis that closes the one at `acik`, skipping
// quoted text; -1 when it is never closed.
qsizetype kapanis(const QString& s, qsizetype acik)
{
    // Scanning starts on the opening parenthesis itself, so depth is 1 right away. For
    // "SUM(f(a),b)" with acik 3, depth goes 1, 2, 1 and reaches 0 at index 10, which is returned.
    int derinlik = 0;
    QChar tirnak;
    for (qsizetype i = acik; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!tirnak.isNull()) {
            // Inside quotes a backslash skips the next character, so an escaped quote does not end
            // the quoted text.
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == tirnak)
                tirnak = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            tirnak = c;
        else if (c == QLatin1Char('('))
            ++derinlik;
        else if (c == QLatin1Char(')') && --derinlik == 0)
            return i;
    }
    return -1;
}

// The index of the first comma outside parentheses and quotes; -1 when none.
qsizetype ustVirgul(const QString& s)
{
    // Unlike kapanis, square and curly brackets also count as nesting here, so a comma inside an
    // array or object literal is not taken as the separator. For "TUTAR, DOVIZ" it returns 5.
    int derinlik = 0;
    QChar tirnak;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!tirnak.isNull()) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == tirnak)
                tirnak = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            tirnak = c;
        else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++derinlik;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))
            --derinlik;
        else if (c == QLatin1Char(',') && derinlik == 0)
            return i;
    }
    return -1;
}

// The number formats expressions reach as BICIM() and PARA().
class Bicimci : public QObject {
    Q_OBJECT
public:
    explicit Bicimci(const QString* paraBirimi) : paraBirimi_(paraBirimi) {}
    Q_INVOKABLE QString bicim(double deger, const QString& maske) const { return IfadeSayiBicimi(deger, maske); }
    Q_INVOKABLE QString para(double deger, const QString& birim) const
    {
        // An empty currency falls back to the engine's current one, read through the pointer so
        // later paraBirimiAyarla calls apply. If that is empty too, no suffix is written.
        const QString b = birim.isEmpty() ? *paraBirimi_ : birim;
        return IfadeSayiBicimi(deger, ParaGosterimFormati) + (b.isEmpty() ? QString() : QLatin1Char(' ') + b);
    }

private:
    const QString* paraBirimi_;
};

}  // namespace

QString IfadeSayiBicimi(double deger, const QString& maske)
{
    // NaN and infinities print as empty text rather than going through the mask.
    if (std::isnan(deger) || std::isinf(deger))
        return QString();
    return SayiBicimle(maske, deger);
}

double RaporIfadesi::Toplam::deger() const
{
    switch (tur) {
    case Toplama::Sum: return toplam;
    case Toplama::Count: return adet;
    // With no rows counted, AVG, MIN and MAX give 0. Gruplu has no single value and is printed
    // through __toplamlar instead.
    case Toplama::Avg: return adet ? toplam / adet : 0;
    case Toplama::Min: return adet ? enAz : 0;
    case Toplama::Max: return adet ? enCok : 0;
    case Toplama::Gruplu: break;
    }
    return 0;
}

RaporIfadesi::RaporIfadesi(const QString& metin)
{
    // Totals are taken out of the text so that the engine evaluates their
    // argument on every row and the expression itself only when it prints.
    static const QRegularExpression ad(QStringLiteral("\\b(SUM|COUNT|AVG|MIN|MAX|TOPLAMLAR)\\s*\\("),
                                       QRegularExpression::CaseInsensitiveOption);
    // Example: "SUM(TUTAR) * 2" becomes govde_ "__t[0] * 2" with one Sum total whose ic is
    // "TUTAR".
    qsizetype i = 0;
    while (true) {
        const auto m = ad.match(metin, i);
        if (!m.hasMatch()) {
            govde_ += metin.mid(i);
            break;
        }
        // Not a property of an object ("Math.max(").
        if (m.capturedStart() > 0 && metin[m.capturedStart() - 1] == QLatin1Char('.')) {
            // The match is copied through its "(" and scanning resumes after it, so "Math.max("
            // stays plain JavaScript.
            govde_ += metin.mid(i, m.capturedEnd() - i);
            i = m.capturedEnd();
            continue;
        }
        const qsizetype acik = m.capturedEnd() - 1;
        const qsizetype kapa = kapanis(metin, acik);
        if (kapa < 0) {
            // An unclosed call is left in the text as written, so the error surfaces when the body
            // is evaluated.
            govde_ += metin.mid(i);
            break;
        }
        Toplam t;
        const QString tur = m.captured(1).toUpper();
        t.tur = tur == QLatin1String("SUM")     ? Toplama::Sum
                : tur == QLatin1String("COUNT") ? Toplama::Count
                : tur == QLatin1String("AVG")   ? Toplama::Avg
                : tur == QLatin1String("MIN")   ? Toplama::Min
                : tur == QLatin1String("MAX")   ? Toplama::Max
                                                : Toplama::Gruplu;
        t.ic = metin.mid(acik + 1, kapa - acik - 1).trimmed();
        if (t.tur == Toplama::Gruplu) {
            // Without a top-level comma, anahtar stays empty and every amount lands under the
            // empty key.
            const qsizetype virgul = ustVirgul(t.ic);
            t.anahtar = virgul < 0 ? QString() : t.ic.mid(virgul + 1).trimmed();
            t.ic = virgul < 0 ? t.ic : t.ic.left(virgul).trimmed();
        }
        govde_ += metin.mid(i, m.capturedStart() - i);
        // The index is the vector size before push_back, so __t[i] matches this total's position.
        govde_ += (t.tur == Toplama::Gruplu ? QStringLiteral("__toplamlar(__t[%1])") : QStringLiteral("__t[%1]"))
                      .arg(toplamlar_.size());
        toplamlar_.push_back(t);
        // Resuming after the closing parenthesis means the argument text is not scanned again; ic
        // keeps it exactly as written.
        i = kapa + 1;
    }
}

void RaporIfadesi::sifirla()
{
    // Only the accumulated values are cleared; tur, ic and anahtar stay as parsed.
    for (auto& t : toplamlar_) {
        t.toplam = t.enAz = t.enCok = 0;
        t.adet = 0;
        t.gruplar.clear();
    }
}

// The time limit is at least 1 ms. BICIM defaults its mask to ",0.00". PARA turns an undefined or
// null currency into '', which falls back to the default. __toplamlar expects [key, amount] pairs.
IfadeMotoru::IfadeMotoru(int sureSiniriMs) : sure_(std::max(1, sureSiniriMs))
{
    auto* bicimci = new Bicimci(&paraBirimi_);
    motor_.globalObject().setProperty(QStringLiteral("__bicimci"), motor_.newQObject(bicimci));
    motor_.evaluate(QStringLiteral(
        "function BICIM(x, maske) { return __bicimci.bicim(Number(x), maske === undefined ? ',0.00' : String(maske)); }\n"
        "function PARA(x, birim) { return __bicimci.para(Number(x), birim === undefined || birim === null ? '' : String(birim)); }\n"
        "function __toplamlar(g) { return g.map(function (p) { return PARA(p[1], p[0]); }).join('\\n'); }\n"));
}

IfadeMotoru::~IfadeMotoru()
{
    {
        // bitti_ is set under the lock and then notified, so bekle leaves whichever wait it is in.
        // The join must finish before motor_, which bekle interrupts, is destroyed.
        std::lock_guard k(kilit_);
        bitti_ = true;
    }
    uyandir_.notify_all();
    if (bekci_.joinable())
        bekci_.join();
}

void IfadeMotoru::bekle()
{
    std::unique_lock k(kilit_);
    while (!bitti_) {
        if (!calisiyor_) {
            uyandir_.wait(k);
            continue;
        }
        // nesil_ tells consecutive evaluations apart, so a new one that starts before this wait
        // wakes gets its own deadline instead of inheriting the old one.
        const quint64 nesil = nesil_;
        const auto degisti = [&] { return bitti_ || !calisiyor_ || nesil_ != nesil; };
        // With a predicate, wait_until returns true when something changed. Only a false return
        // means the same evaluation reached son_.
        if (uyandir_.wait_until(k, son_, degisti))
            continue;
        // Still the same evaluation past its time: interrupt it, and wait
        // until it has returned before watching the next one.
        kesildi_ = true;
        motor_.setInterrupted(true);
        // Waiting for the change keeps the watchdog from interrupting the engine again before
        // calistir has seen and cleared the flag.
        uyandir_.wait(k, degisti);
    }
}

QJSValue IfadeMotoru::degerYap(const QVariant& v, bool sayisal)
{
    if (v.isNull() || !v.isValid()) {
        // An empty amount adds as nothing; an empty text or date joins as
        // nothing (never as the word "null").
        if (sayisal)
            return QJSValue(0);
        return QJSValue(QString());
    }
    switch (v.typeId()) {
    case QMetaType::QDate:
        // Dates reach scripts as formatted text, not as Date objects.
        return QJSValue(v.toDate().toString(QStringLiteral("dd.MM.yyyy")));
    case QMetaType::QDateTime:
        return QJSValue(v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    case QMetaType::QTime:
        return QJSValue(v.toTime().toString(QStringLiteral("hh:mm:ss")));
    case QMetaType::Bool:
        return QJSValue(v.toBool());
    case QMetaType::QByteArray:
        // Binary fields are bound as null.
        return QJSValue(QJSValue::NullValue);
    default:
        break;
    }
    if (sayisal)
        return QJSValue(v.toDouble());
    return QJSValue(v.toString());
}

QJSValue IfadeMotoru::satirNesnesi(const DatasetBase* ds)
{
    QJSValue o = motor_.newObject();
    // A missing or closed dataset still gets an object, so "FATURA.TOPLAM" yields undefined rather
    // than a reference error.
    if (!ds || !ds->isOpen())
        return o;
    for (int i = 0; i < ds->fieldCount(); ++i) {
        const Field& f = ds->fieldAt(i);
        o.setProperty(f.name(), degerYap(f.value(), f.isNumeric()));
    }
    return o;
}

void IfadeMotoru::satirAyarla(const DatasetBase* ds)
{
    if (!ds)
        return;
    // Variables are overwritten, never deleted: the engine's property caches
    // do not survive global properties that come and go, and a name another
    // dataset set becomes undefined instead.
    QJSValue kok = motor_.globalObject();
    QStringList yeni;
    if (ds->isOpen())
        for (int i = 0; i < ds->fieldCount(); ++i) {
            const Field& f = ds->fieldAt(i);
            kok.setProperty(f.name(), degerYap(f.value(), f.isNumeric()));
            yeni << f.name();
        }
    // Names the previous row bound but this dataset lacks become undefined instead of keeping
    // stale values.
    for (const auto& ad : std::as_const(bagliAdlar_))
        if (!yeni.contains(ad))
            kok.setProperty(ad, QJSValue(QJSValue::UndefinedValue));
    bagliAdlar_ = yeni;
}

void IfadeMotoru::veriSetiAyarla(const QString& ad, const DatasetBase* ds)
{
    // The name is upper-cased, so a dataset added as "fatura" is reached as FATURA.
    motor_.globalObject().setProperty(ad.toUpper(), satirNesnesi(ds));
}

QJSValue IfadeMotoru::calistir(const QString& kod, QString* hata)
{
    // An expression that ran out of time once would do it on every row.
    if (kesilenler_.contains(kod)) {
        if (hata)
            *hata = QStringLiteral("ERROR");
        return QJSValue(QJSValue::UndefinedValue);
    }
    {
        std::lock_guard k(kilit_);
        // The watchdog thread starts on the first evaluation, not in the constructor.
        if (!bekci_.joinable())
            bekci_ = std::thread([this] { bekle(); });
        ++nesil_;
        calisiyor_ = true;
        son_ = std::chrono::steady_clock::now() + sure_;
    }
    uyandir_.notify_all();
    // The evaluation runs outside the lock, so the watchdog can take the lock and interrupt it.
    const QJSValue v = motor_.evaluate(kod);
    bool kesildi = false;
    {
        std::lock_guard k(kilit_);
        calisiyor_ = false;
        // kesildi_ is read and cleared under the same lock that ends the run, so an interrupt
        // cannot leak into the next evaluation.
        kesildi = kesildi_;
        kesildi_ = false;
    }
    uyandir_.notify_all();
    if (kesildi) {
        // The engine's interrupt flag stays set until cleared here. Because later calls return
        // early, each code is added to kesilenler_ at most once.
        motor_.setInterrupted(false);
        kesilenler_ << kod;
        if (hata)
            *hata = QStringLiteral("ERROR");
        return QJSValue(QJSValue::UndefinedValue);
    }
    if (v.isError()) {
        if (hata)
            *hata = v.toString();
        return QJSValue(QJSValue::UndefinedValue);
    }
    return v;
}

void IfadeMotoru::biriktir(RaporIfadesi& ifade)
{
    for (auto& t : ifade.toplamlar()) {
        if (t.tur == RaporIfadesi::Toplama::Gruplu) {
            QString hata;
            const QJSValue v = calistir(t.ic, &hata);
            // A row is skipped on an error, undefined, null, empty text or a non-number. Example:
            // rows (100, "TL"), (5, "USD") and (50, "TL") give [("TL", 150), ("USD", 5)].
            if (!hata.isEmpty() || v.isUndefined() || v.isNull() || (v.isString() && v.toString().isEmpty()))
                continue;
            const double x = v.toNumber();
            if (std::isnan(x))
                continue;
            const QJSValue a = t.anahtar.isEmpty() ? QJSValue() : calistir(t.anahtar, &hata);
            if (!hata.isEmpty())
                continue;
            // A key that is undefined or null groups under the empty string.
            const QString anahtar = a.isUndefined() || a.isNull() ? QString() : a.toString();
            auto it = std::find_if(t.gruplar.begin(), t.gruplar.end(), [&](const auto& g) { return g.first == anahtar; });
            if (it == t.gruplar.end())
                t.gruplar.emplace_back(anahtar, x);
            else
                it->second += x;
            continue;
        }
        double x = 0;
        // With an empty argument, as in COUNT(), every row adds 0 and is counted.
        if (!t.ic.isEmpty()) {
            QString hata;
            const QJSValue v = calistir(t.ic, &hata);
            // COUNT(field) counts the rows where the field has a value.
            if (!hata.isEmpty() || v.isUndefined() || v.isNull() || (v.isString() && v.toString().isEmpty()))
                continue;
            x = v.toNumber();
            // Non-numeric text is counted by COUNT as 0, while the other kinds skip the row.
            if (std::isnan(x)) {
                if (t.tur != RaporIfadesi::Toplama::Count)
                    continue;
                x = 0;
            }
        }
        // The first counted value seeds both MIN and MAX, so the initial 0 is never compared.
        if (t.adet == 0) {
            t.enAz = t.enCok = x;
        } else {
            t.enAz = std::min(t.enAz, x);
            t.enCok = std::max(t.enCok, x);
        }
        t.toplam += x;
        ++t.adet;
    }
}

QVariant IfadeMotoru::hesapla(const RaporIfadesi& ifade, QString* hata)
{
    // Positions follow toplamlar(), matching the __t[i] indices written by the constructor.
    QJSValue dizi = motor_.newArray(uint(ifade.toplamlar().size()));
    for (size_t i = 0; i < ifade.toplamlar().size(); ++i) {
        const auto& t = ifade.toplamlar()[i];
        if (t.tur != RaporIfadesi::Toplama::Gruplu) {
            dizi.setProperty(quint32(i), t.deger());
            continue;
        }
        // One line per key: the amount as money and the key (the currency).
        QJSValue gruplar = motor_.newArray(uint(t.gruplar.size()));
        for (size_t j = 0; j < t.gruplar.size(); ++j) {
            QJSValue cift = motor_.newArray(2);
            cift.setProperty(0, t.gruplar[j].first);
            cift.setProperty(1, t.gruplar[j].second);
            gruplar.setProperty(quint32(j), cift);
        }
        dizi.setProperty(quint32(i), gruplar);
    }
    // __t is replaced on every call, so each evaluation sees only this expression's totals.
    motor_.globalObject().setProperty(QStringLiteral("__t"), dizi);
    QString h;
    const QJSValue v = calistir(ifade.govde(), &h);
    if (!h.isEmpty()) {
        if (hata)
            *hata = h;
        return {};
    }
    // Undefined and null print as empty text. Other values become a double, bool, date-time or
    // string, in that order of checks.
    if (v.isUndefined() || v.isNull())
        return QVariant(QString());
    if (v.isNumber())
        return v.toNumber();
    if (v.isBool())
        return v.toBool();
    if (v.isDate())
        return v.toDateTime();
    return v.toString();
}

QString IfadeMotoru::metin(const QVariant& v, const QString& maske)
{
    // Int and LongLong are formatted as doubles through the mask. A QDateTime prints without its
    // time.
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong: {
        return IfadeSayiBicimi(v.toDouble(), maske);
    }
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.toString();
    }
}

#include "RaporIfade.moc"
