/*
 * Each operation builds its modal window on the stack, passes this engine as the settings, runs it
 * with exec, and reads the result from the window after it closes.
 */
#include "maintenance/OVIBYedek.h"

#include "maintenance/GeriYuklemeF.h"
#include "maintenance/OtoYedeklemeF.h"
#include "maintenance/VeritabaniBakimF.h"
#include "maintenance/YedeklemeF.h"

void TOVIBYedek::Yedek(QWidget* ebeveyn)
{
    TYedeklemeF f(*this, ebeveyn);
    f.exec();
}

bool TOVIBYedek::OtoYedek(QWidget* ebeveyn)
{
    TOtoYedeklemeF f(*this, ebeveyn);
    f.exec();
    return f.basarili();
}

bool TOVIBYedek::GeriYukle(const QList<BaglantiKapatici>& baglantilar, QWidget* ebeveyn)
{
    TGeriYuklemeF f(*this, baglantilar, ebeveyn);
    f.exec();
    // This is true after Esc too once a restore has closed the connections, since the session then
    // has no open database.
    return f.kapatIleKapandi() || f.baglantilarKapatildi();
}

bool VeritabaniBakimi(const QString& kokDizin, const QString& logDosyasi, const QStringList& parametreler,
                      const QString& caption, const QString& sunucu, QWidget* ebeveyn)
{
    TVeritabaniBakimF f(kokDizin, logDosyasi, parametreler, caption, sunucu, ebeveyn);
    f.exec();
    // A finished run accepts even when some databases failed, so the files still checked decide. A
    // window closed without a run is rejected.
    return f.result() == QDialog::Accepted && f.tamamlanamayanlar().isEmpty();
}
