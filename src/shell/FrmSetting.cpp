/*
 * A settings dialog parented to the menu; done marks it unloaded before the base class closes it.
 */
#include "shell/FrmSetting.h"

#include "shell/FrmMain.h"

FrmSetting::FrmSetting(FrmMain &menu) : QDialog(&menu), m_menu(menu)
{
    setWindowTitle(QStringLiteral("Setting"));
}

void FrmSetting::BrowseImage() {}

void FrmSetting::reset() {}

void FrmSetting::done(int r)
{
    m_unloaded = true;
    QDialog::done(r);
}
