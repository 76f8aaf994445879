#pragma once
// "Mesaj Şablonları": the workstation's stored messages (Data/SmsSablon.ini),
// edited in place; "Aktar" puts the current one into the bulk SMS window's
// message. The whole list is written back whenever the window closes.

#include "components/window/PencereCercevesi.h"

#include <functional>
#include <memory>

class MemTable;
class QPushButton;
class TOVRXDBGrid;

class TK_MesajSablonF : public TPencereCercevesi {
    Q_OBJECT
public:
    // aktar: given the template's text by "Aktar".
    explicit TK_MesajSablonF(std::function<void(const QString&)> aktar, QWidget* ebeveyn = nullptr);
    ~TK_MesajSablonF() override;

    MemTable& RxMesajSablon_Ds() { return *sablonlar_; }

    TOVRXDBGrid* Grid;
    QPushButton* EkleBtn;
    QPushButton* SilBtn;
    QPushButton* KaydetBtn;
    QPushButton* IptalBtn;
    QPushButton* AktarBtn;
    QPushButton* KapatBtn;

    void Aktar();

protected:
    void cerceveGosterildi() override {}
    void done(int sonuc) override;

private:
    std::function<void(const QString&)> aktar_;
    std::unique_ptr<MemTable> sablonlar_;
};

