#include "reports/RaporIfade.h"

#include "platform/dataset/DatasetBase.h"
#include "platform/text/SayiDesen.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The index of the parenthesis that closes the one at `acik`, skipping
// quoted text; -1 when it is never closed.
qsizetype kapanis(const QString& s, qsizetype acik)
{
    int derinlik = 0;
    QChar tirnak;
    for (qsizetype i = acik; i < s.size(); ++i) {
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
        else if (c == QLatin1Char('('))
            ++derinlik;
        else if (c == QLatin1Char(')') && --derinlik == 0)
            return i;
    }
    return -1;
}

}  // namespace

double RaporIfadesi::Toplam::deger() const
{
    switch (tur) {
    case Toplama::Sum: return toplam;
    case Toplama::Count: return adet;
    case Toplama::Avg: return adet ? toplam / adet : 0;
    case Toplama::Min: return adet ? enAz : 0;
    case Toplama::Max: return adet ? enCok : 0;
    }
    return 0;
}

RaporIfadesi::RaporIfadesi(const QString& metin)
{
    // Totals are taken out of the text so that the engine evaluates their
    // argument on every row and the expression itself only when it prints.
    static const QRegularExpression ad(QStringLiteral("\\b(SUM|COUNT|AVG|MIN|MAX)\\s*\\("),
                                       QRegularExpression::CaseInsensitiveOption);
    qsizetype i = 0;
    while (true) {
        const auto m = ad.match(metin, i);
        if (!m.hasMatch()) {
            govde_ += metin.mid(i);
            break;
        }
        // Not a property of an object ("Math.max(").
        if (m.capturedStart() > 0 && metin[m.capturedStart() - 1] == QLatin1Char('.')) {
            govde_ += metin.mid(i, m.capturedEnd() - i);
            i = m.capturedEnd();
            continue;
        }
        const qsizetype acik = m.capturedEnd() - 1;
        const qsizetype kapa = kapanis(metin, acik);
        if (kapa < 0) {
            govde_ += metin.mid(i);
            break;
        }
        Toplam t;
        const QString tur = m.captured(1).toUpper();
        t.tur = tur == QLatin1String("SUM")     ? Toplama::Sum
                : tur == QLatin1String("COUNT") ? Toplama::Count
                : tur == QLatin1String("AVG")   ? Toplama::Avg
                : tur == QLatin1String("MIN")   ? Toplama::Min
                                                : Toplama::Max;
        t.ic = metin.mid(acik + 1, kapa - acik - 1).trimmed();
        govde_ += metin.mid(i, m.capturedStart() - i);
        govde_ += QStringLiteral("__t[%1]").arg(toplamlar_.size());
        toplamlar_.push_back(t);
        i = kapa + 1;
    }
}

void RaporIfadesi::sifirla()
{
    for (auto& t : toplamlar_) {
        t.toplam = t.enAz = t.enCok = 0;
        t.adet = 0;
    }
}

IfadeMotoru::IfadeMotoru() = default;
IfadeMotoru::~IfadeMotoru() = default;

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
        return QJSValue(v.toDate().toString(QStringLiteral("dd.MM.yyyy")));
    case QMetaType::QDateTime:
        return QJSValue(v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    case QMetaType::QTime:
        return QJSValue(v.toTime().toString(QStringLiteral("hh:mm:ss")));
    case QMetaType::Bool:
        return QJSValue(v.toBool());
    case QMetaType::QByteArray:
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
    for (const auto& ad : std::as_const(bagliAdlar_))
        if (!yeni.contains(ad))
            kok.setProperty(ad, QJSValue(QJSValue::UndefinedValue));
    bagliAdlar_ = yeni;
}

void IfadeMotoru::veriSetiAyarla(const QString& ad, const DatasetBase* ds)
{
    motor_.globalObject().setProperty(ad.toUpper(), satirNesnesi(ds));
}

QJSValue IfadeMotoru::calistir(const QString& kod, QString* hata)
{
    const QJSValue v = motor_.evaluate(kod);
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
        double x = 0;
        if (!t.ic.isEmpty()) {
            QString hata;
            const QJSValue v = calistir(t.ic, &hata);
            // COUNT(field) counts the rows where the field has a value.
            if (!hata.isEmpty() || v.isUndefined() || v.isNull() || (v.isString() && v.toString().isEmpty()))
                continue;
            x = v.toNumber();
            if (std::isnan(x)) {
                if (t.tur != RaporIfadesi::Toplama::Count)
                    continue;
                x = 0;
            }
        }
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
    QJSValue dizi = motor_.newArray(uint(ifade.toplamlar().size()));
    for (size_t i = 0; i < ifade.toplamlar().size(); ++i)
        dizi.setProperty(quint32(i), ifade.toplamlar()[i].deger());
    motor_.globalObject().setProperty(QStringLiteral("__t"), dizi);
    QString h;
    const QJSValue v = calistir(ifade.govde(), &h);
    if (!h.isEmpty()) {
        if (hata)
            *hata = h;
        return {};
    }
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
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong: {
        const double d = v.toDouble();
        if (std::isnan(d) || std::isinf(d))
            return QString();
        return SayiBicimle(maske, d);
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
