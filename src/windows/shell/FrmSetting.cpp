#include "windows/shell/FrmSetting.h"

#include "core/shell/Assets.h"
#include "core/shell/Stores.h"
#include "platform/DialogPlacement.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "ui/Fonts.h"
#include "ui/GameContext.h"
#include "ui/PictureBox.h"
#include "ui/Pictures.h"
#include "ui/TextBox.h"
#include "ui/VbColour.h"

#include <QDir>

namespace {

// The client area in twips.
const QSize kClientArea(4695, 2940);

} // namespace
#include <QLineEdit>
#include <QPalette>

FrmSetting::FrmSetting(GameContext &context, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint),
      m_context(context)
{
    connect(this, &FrmSetting::progressReset, &context, &GameContext::progressReset);
    connect(this, &FrmSetting::windowPictureChosen, &context, &GameContext::windowPictureChosen);
    setObjectName(QStringLiteral("FrmSetting"));
    setWindowTitle(QStringLiteral("Setting"));
    setModal(true);
    platform::centreOnOwner(this);
    m_layout = fittedLayout();
    setFont(gameFont(m_layout));
    setFixedSize(m_layout.pixels(kClientArea));
    buildControls();
    // A screen too small for the dialog now, or no longer, draws it anew.
    connect(&context.screen(), &platform::Screen::changed, this, [this] {
        const Layout fitted = fittedLayout();
        if (fitted == m_layout)
            return;
        m_layout = fitted;
        setFixedSize(m_layout.pixels(kClientArea));
        applyLayout(this, m_layout);
    });
    load();
}

Layout FrmSetting::fittedLayout() const
{
    // The frame cannot be resized. It shrinks only on a screen too small for
    // it.
    return Layout::fitting(m_context.screen().pixels(), kClientArea / twips::kPerPixel);
}

void FrmSetting::buildControls()
{
    // The artwork paints the whole face of the dialog from its top-left
    // corner; what lies beyond the client area is cut off.
    m_face = new PictureBox(m_layout, this);
    m_face->setObjectName(QStringLiteral("face"));
    m_face->setTwipsRect(QRect(QPoint(0, 0), kClientArea));
    m_face->setBackColour(vbColour(0x80000005u));
    m_face->setPicture(QPixmap(QString::fromLatin1(assets::SettingArtwork)));

    m_txtImg = new TextBox(m_layout, vbColour(0x00C0C0C0u));
    m_txtImg->setObjectName(QStringLiteral("txtImg"));
    m_face->addControl(m_txtImg);
    m_txtImg->setTwipsRect(QRect(240, 620, 3255, 350));
    // The path box is typed into: it takes its own mouse input.
    m_txtImg->setAttribute(Qt::WA_TransparentForMouseEvents, false);

    m_imgOK = m_face->addButton(QStringLiteral("ImgOK"), QRect(3540, 2400, 1020, 420));
    m_imgReset = m_face->addButton(QStringLiteral("ImgReset"), QRect(3550, 1680, 1020, 420));
    m_imgSearch = m_face->addButton(QStringLiteral("ImgSearch"), QRect(3540, 580, 1000, 420));

    m_imgOK->setClickHandler([this] { accept(); });
    m_imgReset->setClickHandler([this] { reset(); });
    m_imgSearch->setClickHandler([this] { BrowseImage(); });
}

void FrmSetting::load()
{
    setWindowIcon(m_context.windowIcon());
    const GameSettings settings = m_context.settings();
    if (settings.available())
        m_txtImg->setText(settings.backgroundPath());
}

void FrmSetting::BrowseImage()
{
    auto *files = m_context.files();
    if (!files)
        return;
    const QString chosen = files->chooseOpenFile(this, QStringLiteral("Open File"),
                                                 QStringLiteral("Images (*.bmp *.jpg *.jpeg *.ico *.gif)"),
                                                 QDir::currentPath());
    if (chosen.isEmpty())
        return; // cancelled: the box keeps its text
    m_txtImg->setText(chosen.trimmed());
}

void FrmSetting::reset()
{
    auto *messages = m_context.messages();
    if (!messages || !messages->askYesNo(this, QStringLiteral("بازى هستيد ؟ Reset آيا مايل به")))
        return;
    // A progress file that cannot be written still lets the rest run: the
    // locks are laid from whatever the file holds.
    m_context.progress().reset();
    emit progressReset();
    messages->information(this, QStringLiteral(".با موفقيت انجام شد"));
}

void FrmSetting::unload()
{
    const QString path = m_txtImg->text();
    // The dialog has no cancel: whatever the box holds is the new setting.
    m_context.settings().setBackgroundPath(path);
    // Only the menu changes now; the other windows read the setting when they
    // next load. A path that does not load leaves the menu as it was.
    const QPixmap picture = m_context.backgrounds().picture(path);
    if (!picture.isNull())
        emit windowPictureChosen(picture);
    if (path.isEmpty())
        emit windowPictureChosen(QPixmap());
}

void FrmSetting::done(int r)
{
    if (!m_unloaded) {
        m_unloaded = true;
        unload();
    }
    QDialog::done(r);
}
