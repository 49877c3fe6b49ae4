// The real sound player against a real sound server (a PulseAudio null output
// started by with_sound_server.sh): the game's sounds reach the server, a new
// sound stops the one playing, and the player is gone with the services that
// own it.

#include "BoardControls.h"
#include "MenuFixture.h"

#include "windows/levels/LevelBoard.h"
#include "core/shell/GameConstants.h"

#include <QLabel>
#include <QProcess>
#include <QTest>

namespace {

// The server's streams ("sink inputs") as pactl lists them, one block each.
QStringList sinkInputs()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(5000))
        return {};
    const QString out = QString::fromUtf8(pactl.readAllStandardOutput());
    QStringList blocks = out.split(QStringLiteral("Sink Input #"), Qt::SkipEmptyParts);
    for (QString &b : blocks)
        b = b.trimmed();
    blocks.removeAll(QString());
    return blocks;
}

// Streams that are playing now (a stopped sound leaves its stream corked or
// removes it).
int playingStreams()
{
    int n = 0;
    for (const QString &b : sinkInputs())
        if (b.contains(QStringLiteral("Corked: no")))
            ++n;
    return n;
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("PULSE_SERVER"),
                 "run this test through with_sound_server.sh");
        QVERIFY2(QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("info")}) == 0,
                 "the sound server does not answer");
    }

    // A wrong click on a board plays the wrong-click sound on the server
    // while the red flash shows and after it has closed.
    void wrongClickIsHeard()
    {
        platform::RealServices real(game::version());
        platform::SoundPlayer *speaker = platform::services().sounds;
        QVERIFY(speaker);
        MenuFixture fx;
        platform::services().sounds = speaker; // recorders for all but the sound
        FrmMain &menu = fx.newMenu();
        QVERIFY(menu.load());

        LevelBoard board(menu.context(), 1, &menu);
        // The clock runs on under the flash; held still, the seconds show
        // the penalty alone however long a loaded machine keeps the flash up.
        timerMain(board)->stop();
        QCOMPARE(playingStreams(), 0);
        board.clickPicture(QPoint(760, 20)); // returns when the flash has closed
        QCOMPARE(lblTimer(board)->text(), QStringLiteral("530"));
        QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 1, 3000);
        // It plays out (1.5 s) and stops.
        QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 0, 5000);
    }

    // However fast the sounds come, only one plays at a time.
    void oneSoundAtATime()
    {
        platform::RealServices real(game::version());
        platform::SoundPlayer *speaker = platform::services().sounds;
        speaker->play(platform::Sound::OK);
        QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 1, 3000);
        speaker->play(platform::Sound::Bad);
        speaker->play(platform::Sound::End);
        QTest::qWait(300);
        QCOMPARE(playingStreams(), 1);
        // A sound still playing when the services go ends with them.
        speaker->play(platform::Sound::OK);
        QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 1, 3000);
    }

    void servicesGoneWithTheirOwner()
    {
        {
            platform::RealServices real(game::version());
            QVERIFY(platform::services().sounds);
            platform::services().sounds->play(platform::Sound::End);
            QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 1, 3000);
        }
        QVERIFY(!platform::services().sounds);
        QTRY_COMPARE_WITH_TIMEOUT(sinkInputs().size(), 0, 3000);
    }
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
