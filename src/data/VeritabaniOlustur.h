#pragma once
// Creation of the laboratory's two empty databases, "DENTAL.FDB" and
// "DOSYA.FDB", in one folder through the embedded engine. The program itself
// never creates a database; the installation and the administrators' tool do.

#include <QString>
#include <QStringList>

#include <stdexcept>

// A refusal or failure of the creation, worded for the user.
class VeritabaniOlusturHatasi : public std::runtime_error {
public:
    explicit VeritabaniOlusturHatasi(const QString& mesaj);
    const QString& mesaj() const { return mesaj_; }

private:
    QString mesaj_;
};

// Creates the folder when missing, then both databases with their schema, the
// authorised user's password verifier for yetkiliSifre, and nothing else (the
// settings row is written at the first login).
// Refuses, before creating anything, when either file already exists. On any
// failure it removes what this call created and nothing else, then throws
// VeritabaniOlusturHatasi (the engine's own message included).
void VeritabaniOlustur(const QString& klasor, const QString& yetkiliSifre);

namespace VeritabaniOlusturIc {
// The same with given schemas; lets tests make a step fail part-way.
void olustur(const QString& klasor, const QString& yetkiliSifre, const QStringList& dentalSemasi,
             const QStringList& dosyaSemasi);
}
