#include "platform/firebird/FbEvents.h"

#include "FbInternal.h"
#include "platform/text/Cp1254.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <mutex>

namespace fb {

namespace {

// The event parameter block: a version byte, then for each name its length,
// its bytes and a four-byte count (least significant byte first). The engine
// answers with the same block carrying the counts it has seen.
QByteArray olayBlogu(const QList<QByteArray>& adlar)
{
    QByteArray b;
    b.append(char(1));  // EPB_version1
    for (const QByteArray& ad : adlar) {
        b.append(char(ad.size()));
        b.append(ad);
        b.append(4, '\0');
    }
    return b;
}

quint32 sayac(const QByteArray& blok, qsizetype konum)
{
    const auto* p = reinterpret_cast<const unsigned char*>(blok.constData() + konum);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// The engine's callback. It lives as long as the engine holds it (reference
// counted); it only copies the answer and wakes the listener's thread.
class Geri : public Firebird::IEventCallbackImpl<Geri, Firebird::CheckStatusWrapper> {
public:
    explicit Geri(QObject* alici) : alici_(alici) {}

    void addRef() override { ++ref_; }
    int release() override
    {
        if (--ref_ == 0) {
            delete this;
            return 0;
        }
        return 1;
    }

    void eventCallbackFunction(unsigned uzunluk, const unsigned char* veri) override
    {
        std::lock_guard<std::mutex> kilit(m_);
        if (!alici_)
            return;
        cevap_ = QByteArray(reinterpret_cast<const char*>(veri), int(uzunluk));
        geldi_ = true;
        QMetaObject::invokeMethod(alici_, "olay", Qt::QueuedConnection);
    }

    // The answer that came, if any (taken once).
    bool al(QByteArray& cevap)
    {
        std::lock_guard<std::mutex> kilit(m_);
        if (!geldi_)
            return false;
        cevap = cevap_;
        geldi_ = false;
        return true;
    }

    void birak()
    {
        std::lock_guard<std::mutex> kilit(m_);
        alici_ = nullptr;
    }

private:
    std::atomic<int> ref_{0};
    std::mutex m_;
    QObject* alici_;
    QByteArray cevap_;
    bool geldi_ = false;
};

}  // namespace

// Receives the wake-up on the listener's thread.
class EventListenerAlici : public QObject {
    Q_OBJECT
public:
    explicit EventListenerAlici(std::function<void()> islem) : islem_(std::move(islem)) {}
    Q_INVOKABLE void olay() { islem_(); }

private:
    std::function<void()> islem_;
};

struct EventListener::Impl {
    Database* db = nullptr;
    QStringList adlar;
    QList<QByteArray> hamAdlar;
    Handler isleyici;
    QByteArray blok;  // the counts heard so far
    bool ilk = true;  // the engine's first answer only gives the counts as they stand
    std::unique_ptr<EventListenerAlici> alici;
    Geri* geri = nullptr;
    Firebird::IEvents* olaylar = nullptr;

    void kuyrugaAl()
    {
        detail::Status st;
        olaylar = db->handle()->queEvents(&st.w, geri, unsigned(blok.size()),
                                          reinterpret_cast<const unsigned char*>(blok.constData()));
        st.check();
    }

    void geldi()
    {
        QByteArray cevap;
        if (!geri->al(cevap) || cevap.size() != blok.size())
            return;
        std::map<QString, unsigned> atesleyen;
        qsizetype konum = 1;
        for (qsizetype i = 0; i < hamAdlar.size(); ++i) {
            konum += 1 + hamAdlar[i].size();
            const quint32 once = sayac(blok, konum), simdi = sayac(cevap, konum);
            if (simdi > once)
                atesleyen[adlar[i]] = simdi - once;
            konum += 4;
        }
        blok = cevap;
        const bool ilkCevap = ilk;
        ilk = false;
        // Listening goes on: the engine answers once per queue.
        if (olaylar) {
            olaylar->release();
            olaylar = nullptr;
        }
        kuyrugaAl();
        if (!ilkCevap && !atesleyen.empty() && isleyici)
            isleyici(atesleyen);
    }
};

EventListener::EventListener(Database& db, const QStringList& names, Handler handler) : d_(std::make_unique<Impl>())
{
    if (!db.isAttached())
        detail::raise(QStringLiteral("Olay dinlemek için veritabanı bağlı değil"));
    if (names.isEmpty() || names.size() > 15)
        detail::raise(QStringLiteral("Dinlenecek olay sayısı 1 ile 15 arasında olmalı"));
    d_->db = &db;
    d_->adlar = names;
    for (const QString& ad : names) {
        const QByteArray ham = Cp1254::fromUnicode(ad);
        if (ham.isEmpty() || ham.size() > 127)
            detail::raise(QStringLiteral("Geçersiz olay adı: %1").arg(ad));
        d_->hamAdlar << ham;
    }
    d_->isleyici = std::move(handler);
    d_->blok = olayBlogu(d_->hamAdlar);
    Impl* d = d_.get();
    d_->alici = std::make_unique<EventListenerAlici>([d] { d->geldi(); });
    d_->geri = new Geri(d_->alici.get());
    d_->geri->addRef();
    try {
        d_->kuyrugaAl();
    } catch (...) {
        d_->geri->birak();
        d_->geri->release();
        throw;
    }
}

EventListener::~EventListener()
{
    d_->geri->birak();
    if (d_->olaylar) {
        if (d_->db->isAttached()) {
            detail::Status st;
            d_->olaylar->cancel(&st.w);  // an error here leaves nothing to undo
        }
        d_->olaylar->release();
    }
    d_->geri->release();
}

const QStringList& EventListener::names() const { return d_->adlar; }

}  // namespace fb

#include "FbEvents.moc"
