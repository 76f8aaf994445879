#pragma once
// Pictures of windows for the note: with KAVELMONT_EKRAN_RESIMLERI set to a
// folder, a test keeps what the window shows there under the given name.

#include <QDir>
#include <QString>
#include <QWidget>

namespace kvtest {

inline void EkranResmiSakla(QWidget& w, const char* ad)
{
    const QString klasor = qEnvironmentVariable("KAVELMONT_EKRAN_RESIMLERI");
    if (!klasor.isEmpty())
        w.grab().save(QDir(klasor).filePath(QLatin1String(ad)));
}

}  // namespace kvtest
