#pragma once
// The backup engine of the main window: its properties are set by the caller
// before each operation; each operation shows its modal window.

#include "maintenance/YedekIslemleri.h"

#include <QList>
#include <QStringList>

#include <functional>

class QWidget;

class TOVIBYedek : public YedekAyarlari {
public:
    // Closes one database connection of the caller (both are closed before a restore).
    using BaglantiKapatici = std::function<void()>;

    // The interactive backup window.
    void Yedek(QWidget* ebeveyn = nullptr);
    // The automatic backup window; true only when every database was backed up
    // and recorded: the caller records the backup date only then.
    bool OtoYedek(QWidget* ebeveyn = nullptr);
    // The restore window. True when the caller must close its session: the
    // window was closed with "Kapat", or a "Geri Yükle" closed the connections
    // (the window may then have been left by Esc).
    bool GeriYukle(const QList<BaglantiKapatici>& baglantilar, QWidget* ebeveyn = nullptr);
};

// The database maintenance window over every database under kokDizin, its
// log written to logDosyasi. parametreler: the main connection's parameter
// lines (BaglantiParametreSatirlari). True when every database was rebuilt.
bool VeritabaniBakimi(const QString& kokDizin, const QString& logDosyasi, const QStringList& parametreler,
                      const QString& caption, const QString& sunucu = QStringLiteral("localhost"),
                      QWidget* ebeveyn = nullptr);
