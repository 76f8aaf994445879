#include "D_ResimU.h"

TD_Resim::TD_Resim(QObject* parent) : QObject(parent), Dosya_Tr(Dosya_DB) {}

TD_Resim::~TD_Resim()
{
    try {
        Dosya_DBKes();
    } catch (...) {
    }
}

void TD_Resim::Dosya_DBBaglan(const fb::ConnectParams& parametreler)
{
    Dosya_DBKes();
    Dosya_DB.attach(parametreler);
}

void TD_Resim::Dosya_DBKes()
{
    if (Dosya_Tr.isActive()) {
        try {
            Dosya_Tr.rollback();
        } catch (const fb::FbError&) {
        }
    }
    Dosya_DB.detach();
}
