/*
 * Gives menu tests their own program folder in a temporary directory, with recording services
 * installed over it, and drives the menu through its controls by name; the store helpers read and
 * write that folder's progress file.
 */
#include "MenuFixture.h"

#include "core/shell/DataFiles.h"
#include "core/shell/Stores.h"
#include "ui/PictureBox.h"

#include <QDateTime>
#include <QFileInfo>

MenuFixture::MenuFixture(QSize screenPixels) : rec(dir.path(), screenPixels) {}

// Members end in reverse order: the menu, then the recorders (which put the earlier services
// back), then the temporary folder.
MenuFixture::~MenuFixture() = default;

QString MenuFixture::progressFile() const { return installedProgress().path(); }

void MenuFixture::storeProgress(const QString &timeLeft, const QString &levelReached)
{
    installedProgress().writeStored(timeLeft, levelReached);
}

void MenuFixture::replaceLevelField(const QString &raw)
{
    const QString path = progressFile();
    const QDateTime modified = QFileInfo(path).lastModified();
    // The modification time is read before the rewrite and restored only when the field was
    // replaced, so the file's stamp still matches.
    if (replaceTagText(path, "l", raw.toLatin1()))
        setModified(path, modified);
}

FrmMain &MenuFixture::newMenu()
{
    m_menu.reset();
    // The old menu is destroyed first, so two menus never exist at once.
    m_menu = std::make_unique<FrmMain>();
    return *m_menu;
}

QPoint MenuFixture::centreOf(const QString &name)
{
    QWidget *w = control(name);
    return w ? w->geometry().center() : QPoint(-1, -1);
}

void MenuFixture::clickPicMain(QPoint p)
{
    if (auto *picMain = control<PictureBox>(QStringLiteral("PicMain")))
        picMain->clickAt(p);
}
