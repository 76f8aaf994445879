#pragma once
// Picture files of accounts, stock and jobs.

#include <QString>

class QDialog;
class QImage;

// The picture of a ".jpg", ".jpeg", ".gif" or ".bmp" file (extension compared
// in lower case). A missing file, another extension or a file that does not
// decode is reported to the user and gives a null image.
QImage ResimDosyasiYukle(const QString& yol);

// The window ResimGoster shows (caption the main window's, a close button
// only, fixed size): the picture centred, scaled down proportionally when it
// does not fit; the client area takes the picture's size, at least 300 x 300
// and at most the screen's work area, centred on it. Esc closes it.
QDialog* ResimPenceresi(const QImage& resim);
// Shows the picture in that window modally and frees it.
void ResimGoster(const QImage& resim);
