/*
 * Keeps an ordered list of icons and one display size that controls share. Each change that really
 * alters something emits degisti, so controls bound through izle redraw. The setters ignore an
 * index outside the list, and the getters return a null icon or pixmap for it, so -1 can stand for
 * "no picture".
 */
#include "components/edits/ResimListesi.h"

#include <QPixmap>

ResimListesi::ResimListesi(QSize boyut, QObject* sahip) : QObject(sahip), boyut_(boyut) {}

void ResimListesi::setBoyut(QSize boyut)
{
    if (boyut == boyut_)
        return;
    boyut_ = boyut;
    emit degisti();
}

QIcon ResimListesi::resim(int sira) const
{
    if (sira < 0 || sira >= resimler_.size())
        return {};
    return resimler_.at(sira);
}

QPixmap ResimListesi::pixmap(int sira, QIcon::Mode kip) const
{
    const QIcon simge = resim(sira);
    if (simge.isNull())
        return {};
    return simge.pixmap(boyut_, kip);
}

int ResimListesi::ekle(const QIcon& resim)
{
    resimler_.append(resim);
    emit degisti();
    // The new picture always goes last: with three pictures already held, ekle returns 3.
    return int(resimler_.size()) - 1;
}

void ResimListesi::degistir(int sira, const QIcon& resim)
{
    if (sira < 0 || sira >= resimler_.size())
        return;
    resimler_[sira] = resim;
    emit degisti();
}

void ResimListesi::sil(int sira)
{
    if (sira < 0 || sira >= resimler_.size())
        return;
    resimler_.removeAt(sira);
    emit degisti();
}

void ResimListesi::temizle()
{
    if (resimler_.isEmpty())
        return;
    resimler_.clear();
    emit degisti();
}

bool ResimListesi::izle(QPointer<ResimListesi>& alan, ResimListesi* yeni, QObject* izleyen,
                        std::function<void()> degisince)
{
    if (alan == yeni)
        return false;
    // A null slot drops every connection from the old list to this watcher, not only the one izle
    // made.
    if (alan)
        QObject::disconnect(alan, nullptr, izleyen, nullptr);
    alan = yeni;
    if (alan)
        QObject::connect(alan, &ResimListesi::degisti, izleyen, std::move(degisince));
    return true;
}
