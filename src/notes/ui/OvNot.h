#pragma once
// The desktop notes component: loads a window per note file of the notes
// folder, opens the editor, shows and hides the notes, stores their places,
// and rings the alarms of notes whose time has come (the check runs every
// KontrolAraligi ms while Active; the clock and the sound can be replaced).

#include "notes/ui/OvNot1U.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QTimer;
class QWidget;

class TOvNot : public QObject {
    Q_OBJECT
public:
    explicit TOvNot(QObject* ebeveyn = nullptr);
    ~TOvNot() override;

    QString NotDizini;
    QWidget* ParentForm = nullptr;
    void setActive(bool aktif);
    bool Active() const { return aktif_; }
    void setKontrolAraligi(int ms);
    int KontrolAraligi() const;

    // The clock of the alarm check (the system's by default).
    std::function<QDateTime()> saat = [] { return QDateTime::currentDateTime(); };
    // Plays the alarm sound without waiting (the shipped sound by default).
    std::function<void()> sesCal;
    // False while no session is open: no note rings then.
    std::function<bool()> oturumAcik = [] { return true; };

    void NotlariYukle();
    // Opens the editor for a new note; the new note's window when saved.
    TOvNot1F* YeniNotEkle();
    void NotlariGoster();
    void NotlariGizle();
    void TumNotlariKaydet();
    // One alarm check; the number of notes ringing.
    int AlarmKontrol();

    void NotDuzenle(TOvNot1F* pencere);
    void AlarmDurdur(TOvNot1F* pencere);
    void NotSil(TOvNot1F* pencere);

    QList<TOvNot1F*> notlar() const;

private:
    TOvNot1F* pencereYap(const QString& dosya, const NotKaydi& not_);
    void yerlestir(TOvNot1F* pencere, int ust, int sol) const;

    bool aktif_ = false;
    QTimer* kontrol_;
    QList<QPointer<TOvNot1F>> pencereler_;
};

// "Not Dosyası bulunamadı. Silinmiş olabilir!.."
inline const QString NotDosyasiYok = QStringLiteral("Not Dosyası bulunamadı. Silinmiş olabilir!..");
