#pragma once
// Enter in a field of a card moves on to the next field, as Tab does: line
// edits, memos, date and time edits, spin boxes, combo boxes and check boxes.
// In a memo, Shift+Enter or Ctrl+Enter still breaks the line. An open combo
// list keeps Enter for choosing its item.

class QWidget;

#include <functional>

// Watches every field below kok (call again for fields added later).
void EnterIleIlerle(QWidget& kok);
// Enter in every field below kok runs `is` instead (a list's filter fields).
void EnterIleCalistir(QWidget& kok, std::function<void()> is);
