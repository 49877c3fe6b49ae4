#include "MenuFixture.h"

#include "shell/Controls.h"
#include "shell/DataFiles.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

MenuFixture::MenuFixture(QSize screenPixels) : rec(dir.path(), screenPixels) {}

MenuFixture::~MenuFixture() = default;

QString MenuFixture::progressFile() const { return datafiles::progressFilePath(); }

void MenuFixture::storeProgress(const QString &timeLeft, const QString &levelReached)
{
    WriteProgressFile(timeLeft, levelReached);
}

void MenuFixture::replaceLevelField(const QString &raw)
{
    const QString path = progressFile();
    const QDateTime modified = QFileInfo(path).lastModified();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = f.readAll();
    f.close();
    const int open = bytes.indexOf("<l>");
    const int close = bytes.indexOf("</l>");
    if (open < 0 || close < open)
        return;
    bytes.replace(open + 3, close - open - 3, raw.toLatin1());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    f.write(bytes);
    f.close();
    f.open(QIODevice::ReadWrite);
    f.setFileTime(modified, QFileDevice::FileModificationTime);
    f.close();
}

FrmMain &MenuFixture::newMenu()
{
    m_menu.reset();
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

void whenModalShows(std::function<void(QWidget *)> inspect)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, tries, inspect] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal && ++*tries < 400)
            return;
        poll->stop();
        poll->deleteLater();
        if (modal)
            inspect(modal);
    });
    poll->start();
}
