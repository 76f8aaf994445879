#pragma once
// The demonstration laboratory's tooth notes and pictures: a note on some of
// the marked teeth of every job (so each try-in report kind lists jobs) and
// two small pictures per job in the attachments database (so the job card's
// "Resimler-Dosyalar" tab opens filled). The pictures are drawn here (a
// coloured case sketch per job), stored as the program stores files.

#include <QString>

#include <functional>

namespace fb {
struct ConnectParams;
}

struct DemoResimSonucu {
    qint64 not_ = 0, resim = 0;
};

// Writes into the laboratory whose jobs are already in `dental`, and into
// `dosya`; the same seed gives the same notes and pictures.
DemoResimSonucu DemoNotVeResimleriYaz(const fb::ConnectParams& dental, const fb::ConnectParams& dosya, quint32 tohum,
                                      const std::function<void(const QString&)>& ilerleme = {});
