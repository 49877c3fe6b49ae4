#pragma once
// Windows message boxes: the system's own MessageBox, as a Windows player knows it
// (its sounds, its button texts in the system's language, its keyboard handling).

#include "platform/Platform.h"

namespace platform {

class WinMessageBoxes : public MessageBoxes {
public:
    void warning(QWidget *owner, const QString &text) override;
    void information(QWidget *owner, const QString &text) override;
    bool askYesNo(QWidget *owner, const QString &text) override;
};

} // namespace platform
