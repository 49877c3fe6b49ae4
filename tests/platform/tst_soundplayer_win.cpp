// The Windows sound player hands PlaySound the WAV bytes of the program's own
// sounds; it must keep them for as long as a sound may play.
#include "platform/SoundPlayerWin.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

class TstSoundPlayerWin : public QObject {
    Q_OBJECT
private slots:
    void buffersAreTheSoundResources();
    void playingEverySoundAndLeavingReturnsAtOnce();
};

void TstSoundPlayerWin::buffersAreTheSoundResources()
{
    platform::WinSoundPlayer player;
    for (int n = 101; n <= 103; ++n) {
        QFile file(platform::soundResource(platform::Sound(n)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray &wave = player.wave(n);
        QCOMPARE(wave, file.readAll());
        QVERIFY(wave.startsWith("RIFF"));
        QCOMPARE(wave.mid(8, 4), QByteArray("WAVE"));
        // The same buffer every time: PlaySound may still be reading it.
        QCOMPARE(player.wave(n).constData(), wave.constData());
    }
    for (int n : {0, 100, 104, -101})
        QVERIFY2(player.wave(n).isEmpty(), qPrintable(QString::number(n)));
}

void TstSoundPlayerWin::playingEverySoundAndLeavingReturnsAtOnce()
{
    QElapsedTimer clock;
    clock.start();
    {
        platform::WinSoundPlayer player;
        // Each new sound replaces the last.
        for (platform::Sound s :
             {platform::Sound::OK, platform::Sound::Bad, platform::Sound::End, platform::Sound::Bad})
            player.play(s);
        // Going away stops the sound that still reads from the player's buffer.
    }
    // Asynchronous all the way: the longest sound alone lasts longer than this.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

QTEST_GUILESS_MAIN(TstSoundPlayerWin)
#include "tst_soundplayer_win.moc"
