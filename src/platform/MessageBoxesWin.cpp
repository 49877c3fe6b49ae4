#include "platform/MessageBoxesWin.h"

#include <QWidget>

#include <windows.h>

namespace platform {

namespace {
int show(QWidget *owner, const QString &text, UINT style)
{
    HWND window = nullptr;
    if (owner)
        window = reinterpret_cast<HWND>(owner->window()->winId());
    // Without an owner every window of the program waits for the answer, as a
    // modal box of the toolkit would make them.
    style |= window ? MB_APPLMODAL : MB_TASKMODAL;
    const std::wstring message = text.toStdWString();
    const std::wstring title = applicationTitle().toStdWString();
    return MessageBoxW(window, message.c_str(), title.c_str(), style | MB_SETFOREGROUND);
}
} // namespace

void WinMessageBoxes::warning(QWidget *owner, const QString &text)
{
    show(owner, text, MB_OK | MB_ICONWARNING);
}

void WinMessageBoxes::information(QWidget *owner, const QString &text)
{
    show(owner, text, MB_OK | MB_ICONINFORMATION);
}

bool WinMessageBoxes::askYesNo(QWidget *owner, const QString &text)
{
    return show(owner, text, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

} // namespace platform

std::unique_ptr<platform::MessageBoxes> platform::makeWinMessageBoxes()
{
    return std::make_unique<WinMessageBoxes>();
}
