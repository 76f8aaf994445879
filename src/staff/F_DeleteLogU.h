#pragma once
// The deletion log list "Silinen Kayıt Logları": who deleted which account
// movement, cash movement or invoice, when and from which computer. Every
// session lists, filters and prints it; a staff session starts from its own
// deletions. Only the authorised session purges the listed rows
// ("Listelenen Logları Sil"), and the server refuses the purge to staff.
// The listed rows are offered to the reports as "DELETELOG".

#include "components/window/ListePenceresi.h"
#include "staff/SilmeLoguListesi.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QTabWidget;
class Query;
class TD_Genel;
class TOvFiltreComboBox;
class TOvFiltreDateEdit;
class TOvFiltreEdit;
class TOvFiltreRadioGroup;
class TOvFiltreTimeEdit;

inline const QString SilmeLoguVeriAdi = QStringLiteral("DELETELOG");

class TF_DeleteLogF : public TListePenceresi {
    Q_OBJECT
public:
    explicit TF_DeleteLogF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TF_DeleteLogF() override;

    // "Listelenen Logları Sil".
    void ListelenenLoglariSil();

    Query& liste() const { return *liste_; }
    QWidget* filtre(const QString& ad) const;
    QPushButton* silDugmesi() const { return sil_; }
    // The filter of the rows listed now (none before the first "Filtrele").
    const std::optional<SilmeLoguFiltresi>& listelenenFiltre() const { return listelenen_; }

protected:
    void ilkGosterim() override;
    void filtreUygula() override;
    qint64 kayitSayisi() override;
    void temizle() override;
    DatasetBase* listeVeriSeti() const override;
    QString anahtarAlani() const override { return QStringLiteral("BLKODU"); }

private:
    SilmeLoguFiltresi filtreler() const;
    void seciliKayitlariAl();
    qint64 enBuyukAnahtar() const;

    TD_Genel& genel_;
    Query* liste_;
    QTabWidget* sekmeler_;
    TOvFiltreEdit *bilKoduIlk_, *bilKoduSon_, *adi_, *soyadi_, *koduIlk_, *koduSon_, *aciklama_;
    TOvFiltreComboBox *kullanici_, *makina_;
    TOvFiltreRadioGroup* islem_;
    TOvFiltreDateEdit *tarihIlk_, *tarihSon_;
    TOvFiltreTimeEdit *saatIlk_, *saatSon_;
    QComboBox* siralama_;
    QCheckBox* ters_;
    QWidget* seciliSayfa_ = nullptr;
    QListWidget* seciliListe_ = nullptr;
    QList<qint64> seciliKodlar_;
    QPushButton* sil_ = nullptr;
    std::optional<SilmeLoguFiltresi> listelenen_;
};

// Opens the list maximised and modally.
void SilmeLogListesiAc(TD_Genel& genel);
// Registers the list in the window registry (PencereAdi::SilmeLogListesi).
void SilmeLoguPenceresiniKaydet();
