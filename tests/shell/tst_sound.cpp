// The real sound player against a real sound server (a PulseAudio null output
// started by with_sound_server.sh). What the server played is recorded from
// the output's monitor and compared with the game's own sound files by
// tests/support/sound_match.py: every sound heard in full, the right one, on
// time, and a new sound cutting the one before.

#include "../levels/BoardFixture.h"
#include "BoardControls.h"
#include "MenuFixture.h"

#include "core/boards/BoardTable.h"
#include "core/shell/GameConstants.h"
#include "windows/levels/LevelBoard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>

namespace {

QString sourceDir() { return qEnvironmentVariable("MQ_SOURCE_DIR"); }
QString matcher() { return sourceDir() + QStringLiteral("/tests/support/sound_match.py"); }
QString soundsDir() { return sourceDir() + QStringLiteral("/assets/sounds"); }

QString run(const QString &program, const QStringList &args, int *status = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(120000);
    if (status)
        *status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

// The server's streams now, one line each.
int streams()
{
    return run(QStringLiteral("pactl"),
               {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
        .size();
}

// Records what the server plays, from its start to stop(), at the rate of the
// game's sound files, and notes when each sound was asked for.
class Recording {
public:
    Recording()
    {
        const QStringList format = run(QStringLiteral("python3"),
                                       {matcher(), QStringLiteral("--print-format"),
                                        QStringLiteral("--sounds"), soundsDir()})
                                       .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (format.size() == 2) {
            m_rate = format[0].trimmed();
            m_channels = format[1].trimmed();
        }
        m_file = m_dir.filePath(QStringLiteral("heard.raw"));
        m_parec.setStandardOutputFile(m_file);
        m_parec.start(QStringLiteral("parec"),
                      {QStringLiteral("-d"), QStringLiteral("@DEFAULT_MONITOR@"), QStringLiteral("--raw"),
                       QStringLiteral("--format=s16le"), QStringLiteral("--rate=") + m_rate,
                       QStringLiteral("--channels=") + m_channels, QStringLiteral("--latency-msec=50")});
    }
    ~Recording()
    {
        if (m_parec.state() != QProcess::NotRunning) {
            m_parec.kill();
            m_parec.waitForFinished(5000);
        }
    }

    // Whether the recorder runs and has begun to deliver (the server's
    // silence counts).
    bool started()
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 30000) {
            if (QFileInfo(m_file).size() > 0) {
                m_clock.start();
                return true;
            }
            if (m_parec.state() == QProcess::NotRunning)
                return false;
            QTest::qWait(20);
        }
        return false;
    }

    // Notes that `name` is asked for now (optional: it may be cut at once).
    void asked(platform::Sound sound, bool optional = false)
    {
        m_expected << QStringLiteral("%1%2@%3")
                          .arg(int(sound))
                          .arg(optional ? QStringLiteral("?") : QString())
                          .arg(m_clock.elapsed() / 1000.0, 0, 'f', 3);
    }

    // Ends the recording and says whether it holds what was asked for.
    bool heardAsAsked(QString *report)
    {
        QTest::qWait(800); // the end of the last sound reaches the recording
        m_parec.terminate();
        m_parec.waitForFinished(10000);
        int status = -1;
        *report = run(QStringLiteral("python3"),
                      QStringList{matcher(), QStringLiteral("--recording"), m_file, QStringLiteral("--rate"),
                                  m_rate, QStringLiteral("--channels"), m_channels,
                                  QStringLiteral("--sounds"), soundsDir()}
                          + m_expected,
                      &status);
        *report = QStringLiteral("expected: ") + m_expected.join(QLatin1Char(' ')) + QLatin1Char('\n')
                  + *report;
        return status == 0;
    }

private:
    QTemporaryDir m_dir;
    QString m_file;
    QString m_rate = QStringLiteral("22050");
    QString m_channels = QStringLiteral("1");
    QProcess m_parec;
    QElapsedTimer m_clock;
    QStringList m_expected;
};

// A process of this test that plays the three sounds where no sound server
// answers and ends; its output must stay empty.
int playWithoutServer(int argc, char *argv[])
{
    QApplication app(argc, argv);
    platform::RealServices real(game::version());
    for (platform::Sound s : {platform::Sound::OK, platform::Sound::Bad, platform::Sound::End}) {
        platform::services().sounds->play(s);
        QTest::qWait(200);
    }
    return 0;
}

struct Handlers {
    struct sigaction term {
    }, interrupt{}, hangup{};
    bool operator==(const Handlers &o) const
    {
        return term.sa_handler == o.term.sa_handler && interrupt.sa_handler == o.interrupt.sa_handler
               && hangup.sa_handler == o.hangup.sa_handler;
    }
};

Handlers signalHandlers()
{
    Handlers h;
    sigaction(SIGTERM, nullptr, &h.term);
    sigaction(SIGINT, nullptr, &h.interrupt);
    sigaction(SIGHUP, nullptr, &h.hangup);
    return h;
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("PULSE_SERVER"), "run this test through with_sound_server.sh");
        QVERIFY2(QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("info")}) == 0,
                 "the sound server does not answer");
        QVERIFY2(QFileInfo::exists(matcher()), "MQ_SOURCE_DIR must name the source tree");
    }

    // Level 1 played with finds 2.5 s apart and a wrong click, up to its
    // solved sound, then a find on board 2: each sound is heard whole, the
    // last find's sound is replaced by the solved one.
    void boardSoundsAreHeardInFull()
    {
        platform::RealServices real(game::version());
        platform::SoundPlayer *speaker = platform::services().sounds;
        QVERIFY(speaker);
        MenuFixture fx;
        platform::services().sounds = speaker; // recorders for all but the sound
        FrmMain &menu = fx.newMenu();
        QVERIFY(menu.load());

        Recording heard;
        QVERIFY2(heard.started(), "parec does not record the sound server");
        {
            LevelBoard board(menu.context(), 1, &menu);
            const std::vector<int> zones = zonesInPlay(board.data());
            QVERIFY(zones.size() >= 2);
            for (std::size_t i = 0; i < zones.size(); ++i) {
                const bool last = i + 1 == zones.size();
                heard.asked(platform::Sound::OK, last);
                clickPicture(board, zoneCentre(board.data(), zones[i]));
                QVERIFY(zoneOutline(board, zones[i])->isVisibleTo(picMain(board)));
                if (last)
                    break;
                QTest::qWait(2500);
                if (i == 1) {
                    heard.asked(platform::Sound::Bad);
                    clickPicture(board, QPoint(760, 20)); // returns when the flash has closed
                    QTest::qWait(2500);
                }
            }
            heard.asked(platform::Sound::End); // at the completion check's next tick
            QTRY_COMPARE_WITH_TIMEOUT(lblBaghi(board)->text(), QStringLiteral("0"), 1000);
            QTRY_VERIFY_WITH_TIMEOUT(!timerCheckComplete(board)->isActive(), 5000);
            QTest::qWait(3400 + 600);
        }
        LevelBoard next(menu.context(), 2, &menu);
        heard.asked(platform::Sound::OK);
        clickPicture(next, zoneCentre(next.data(), zonesInPlay(next.data()).front()));
        QTest::qWait(1700);

        QString report;
        const bool ok = heard.heardAsAsked(&report);
        qInfo().noquote() << report;
        QVERIFY2(ok, qPrintable(report));
    }

    // A new sound stops the one playing, whichever it is: each is heard up to
    // the next, which starts when it is asked for, not after the one before.
    void newSoundCutsTheOnePlaying()
    {
        platform::RealServices real(game::version());
        platform::SoundPlayer *speaker = platform::services().sounds;
        Recording heard;
        QVERIFY2(heard.started(), "parec does not record the sound server");
        const struct {
            platform::Sound sound;
            int waitMs;
        } steps[] = {
            {platform::Sound::OK, 500},   // cut after 0.5 of its 1.7 s
            {platform::Sound::Bad, 2200}, // heard whole (1.5 s)
            {platform::Sound::End, 1000}, // cut after 1.0 of its 3.4 s
            {platform::Sound::Bad, 1700},
        };
        for (const auto &step : steps) {
            heard.asked(step.sound);
            speaker->play(step.sound);
            QTest::qWait(step.waitMs);
        }
        QString report;
        const bool ok = heard.heardAsAsked(&report);
        qInfo().noquote() << report;
        QVERIFY2(ok, qPrintable(report));

        // Once quiet, the player lets its stream go, and comes back for the
        // next sound.
        QTRY_COMPARE_WITH_TIMEOUT(streams(), 0, 40000);
        speaker->play(platform::Sound::OK);
        QTRY_COMPARE_WITH_TIMEOUT(streams(), 1, 10000);
    }

    // The player goes with the services that own it, closing its stream, and
    // leaves the program's signal handling as it was.
    void servicesGoneWithTheirOwner()
    {
        const Handlers before = signalHandlers();
        {
            platform::RealServices real(game::version());
            QVERIFY(platform::services().sounds);
            platform::services().sounds->play(platform::Sound::End);
            QTRY_COMPARE_WITH_TIMEOUT(streams(), 1, 10000);
            QVERIFY2(signalHandlers() == before, "the sound library took over a signal");
        }
        QVERIFY(!platform::services().sounds);
        QTRY_COMPARE_WITH_TIMEOUT(streams(), 0, 5000);
        QVERIFY(signalHandlers() == before);
    }

    // No sound server: silence, and not a word on the console.
    void silentWithoutServer()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/native"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::tempPath() + QStringLiteral("/nonexistent"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--play-without-server")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QByteArray said = child.readAllStandardOutput() + child.readAllStandardError();
        QVERIFY2(said.isEmpty(), said.constData());
    }
};

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--play-without-server") == 0)
        return playWithoutServer(argc, argv);
    QApplication app(argc, argv);
    TestSound test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sound.moc"
