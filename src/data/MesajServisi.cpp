/*
 * Picks the message service in use and implements the error-output and the scripted services.
 * aktif prefers the installed service, then the default one, then a function-local console
 * service. degistir and varsayilanAta only swap raw pointers and own nothing. Both concrete goster
 * methods treat an empty button set as a single OK button.
 */
#include "MesajServisi.h"

#include <cstdio>

namespace {

MesajServisi* kurulu = nullptr;
MesajServisi* varsayilan = nullptr;

// Number of distinct buttons in a set.
int dugmeSayisi(Dugmeler dugmeler)
{
    int n = 0;
    // Each turn clears the lowest set bit, so the loop counts set bits: Evet|Hayir
    // (0x4000|0x10000) gives 2.
    for (unsigned v = unsigned(dugmeler.toInt()); v; v &= v - 1)
        ++n;
    return n;
}

}  // namespace

MesajServisi::~MesajServisi() = default;

MesajServisi& MesajServisi::aktif()
{
    static KonsolMesajServisi konsol;
    if (kurulu)
        return *kurulu;
    return varsayilan ? *varsayilan : konsol;
}

MesajServisi* MesajServisi::degistir(MesajServisi* yeni)
{
    MesajServisi* onceki = kurulu;
    kurulu = yeni;
    return onceki;
}

void MesajServisi::varsayilanAta(MesajServisi* servis) { varsayilan = servis; }

Dugme KonsolMesajServisi::goster(const QString& baslik, const QString& metin, MesajTuru tur, Dugmeler dugmeler,
                                 Dugme varsayilanDugme)
{
    if (dugmeler == Dugme::Yok)
        dugmeler = Dugme::Tamam;
    std::fprintf(stderr, "%s: %s\n", baslik.toLocal8Bit().constData(), metin.toLocal8Bit().constData());
    // The preselected button wins only when the box offers it; otherwise the fallback order below
    // decides.
    if (varsayilanDugme != Dugme::Yok && dugmeler.testFlag(varsayilanDugme))
        return varsayilanDugme;
    // The first offered button in this order answers, so Evet|Hayir|Iptal with no usable default
    // gives Iptal.
    for (Dugme d : {Dugme::Iptal, Dugme::Hayir, Dugme::Tamam, Dugme::Evet})
        if (dugmeler.testFlag(d))
            return d;
    return Dugme::Yok;
}

Dugme KayitliMesajServisi::goster(const QString& baslik, const QString& metin, MesajTuru tur, Dugmeler dugmeler,
                                  Dugme varsayilan)
{
    if (dugmeler == Dugme::Yok)
        dugmeler = Dugme::Tamam;
    mesajlar_.append(KayitliMesaj{baslik, metin, tur, dugmeler, varsayilan});
    // With one button there is no choice, so the set's own value is returned as that button and
    // the queue stays untouched.
    if (dugmeSayisi(dugmeler) == 1)
        return Dugme(dugmeler.toInt());
    if (cevaplar_.isEmpty())
        throw CevapsizMesaj("KayitliMesajServisi: cevabı hazırlanmamış soru: \"" + metin.toStdString() + "\"");
    const Dugme cevap = cevaplar_.takeFirst();
    // The answer has already been taken from the queue when it is rejected.
    if (!dugmeler.testFlag(cevap))
        throw CevapsizMesaj("KayitliMesajServisi: sorunun sunmadığı bir cevap hazırlanmış: \"" +
                            metin.toStdString() + "\"");
    return cevap;
}

QStringList KayitliMesajServisi::metinler() const
{
    QStringList l;
    for (const KayitliMesaj& m : mesajlar_)
        l.append(m.metin);
    return l;
}
