#pragma once
// The session values: who is logged in. One instance for the whole process,
// rewritten by every login attempt.

#include <QString>

struct Oturum {
    QString OturumKullanici;  // login name; "Yetkili" for the authorised user
    QString OturumSifre;      // the password typed at login
    QString OturumAdi;        // staff member's first name; "Yetkili" otherwise
    QString OturumSoyadi;     // staff member's last name; empty otherwise
    bool OturumYetkili = false;  // true for the server installation's authorised login
};

// The process's session.
Oturum& AktifOturum();

// Set while a session whose connection to the server broke is being closed:
// cards close without asking to save, because nothing can be saved any more
// (the record stays on screen until the user has read what was lost).
bool& OturumBaglantisiKoptu();
