/*
 * Checks the board table for both modes and boards 1 to 5. It covers which zones are in play, the
 * stored zone order, borders and forms, the size of image1, how hot spots convert to pixels, and
 * the colours. It also checks the conditions behind Zone::inPlay(). Every slot gets its board
 * through boards::table(mode, number) and looks zones up by number, so the expected values below
 * are fixed per board rather than computed. Data-driven slots pair a _data row table with a check
 * that QFETCHes its columns.
 */
#include "RoundSteps.h"

#include "core/boards/BoardTable.h"
#include "core/shell/Twips.h"

#include <QtTest>

using boards::Mode;

// QTest columns and QFETCH can only hold Mode and std::vector<int> once these metatypes are
// declared.
Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {
// Searches the stored zone list in order and returns a pointer into b.zones for the first zone
// with that number, or nullptr when none has it.
const boards::Zone *findZone(const boards::BoardTable &b, int n)
{
    for (const auto &z : b.zones)
        if (z.number == n)
            return &z;
    return nullptr;
}
} // namespace

class TstBoardTable : public QObject {
    Q_OBJECT
private slots:
    void zonesInPlay_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("number");
        QTest::addColumn<std::vector<int>>("inPlay");
        QTest::addColumn<int>("count");
        // Expected in-play numbers in the order zonesInPlay returns them; boards 1 to 4 share
        // these lists across both modes.
        const std::vector<int> b1{1, 3, 4, 5, 7, 10, 11};
        const std::vector<int> b2{0, 1, 3, 4, 5, 6, 9, 11, 12, 13};
        const std::vector<int> b3{0, 1, 4, 5, 6, 9, 10, 11, 12, 13, 14};
        const std::vector<int> b4{0, 1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14};
        for (Mode m : {Mode::Level, Mode::Speed}) {
            const char *p = m == Mode::Level ? "level" : "speed";
            QTest::addRow("%s 1", p) << m << 1 << b1 << 7;
            QTest::addRow("%s 2", p) << m << 2 << b2 << 10;
            QTest::addRow("%s 3", p) << m << 3 << b3 << 11;
            QTest::addRow("%s 4", p) << m << 4 << b4 << 13;
        }
        // The board 5 lists differ by mode: level has zone 15 in play but not 0, and speed has 0
        // but not 15. Both lists have 15 entries while the count stays 14.
        QTest::addRow("level 5") << Mode::Level << 5
                                 << std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 18}
                                 << 14;
        QTest::addRow("speed 5") << Mode::Speed << 5
                                 << std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 18} << 14;
    }
    void zonesInPlay()
    {
        QFETCH(Mode, mode);
        QFETCH(int, number);
        QFETCH(std::vector<int>, inPlay);
        QFETCH(int, count);
        const auto &b = boards::table(mode, number);
        QCOMPARE(b.number, number);
        // The leading :: picks the global helper that takes a board, not this test slot of the
        // same name.
        QCOMPARE(::zonesInPlay(b), inPlay);
        QCOMPARE(b.count, count);
        // For boards 1 to 4 the count equals the number of zones in play; board 5 has 15 in play
        // against a count of 14.
        if (number < 5)
            QCOMPARE(int(inPlay.size()), count);
        else
            QCOMPARE(int(inPlay.size()), 15);
        // Both modes load the level picture, so board 3 maps to :/boards/level3.jpg either way.
        QCOMPARE(b.pictureResource(), QStringLiteral(":/boards/level%1.jpg").arg(number));
    }

    void storedOrderAndTable_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<std::vector<int>>("numbers");
        QTest::addColumn<int>("image1Height");
        // clang-format off
        QTest::newRow("1") << 1 << std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11} << 7950;
        // Stored order also holds zones that are not in play: board 2 stores 7, 8 and 10, which
        // its in-play list leaves out.
        QTest::newRow("2") << 2 << std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13} << 8000;
        QTest::newRow("3") << 3 << std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14} << 8000;
        QTest::newRow("4") << 4 << std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14} << 7995;
        QTest::newRow("5") << 5 << std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19} << 7995;
        // clang-format on
    }
    void storedOrderAndTable()
    {
        QFETCH(int, number);
        QFETCH(std::vector<int>, numbers);
        QFETCH(int, image1Height);
        // Zone order, borders, forms and image1 do not depend on mode, so both modes are checked
        // against the same row.
        for (Mode m : {Mode::Level, Mode::Speed}) {
            const auto &b = boards::table(m, number);
            std::vector<int> got;
            for (const auto &z : b.zones) {
                got.push_back(z.number);
                // The first outline has the solid border, all others draw inside.
                QCOMPARE(z.border,
                         z.number == 1 ? boards::OutlineBorder::Solid : boards::OutlineBorder::InsideSolid);
                // Zone 0 of board 5 is the only oval; every other zone is a rectangle.
                QCOMPARE(z.form, (number == 5 && z.number == 0) ? boards::OutlineForm::Oval
                                                                : boards::OutlineForm::Rectangle);
            }
            QCOMPARE(got, numbers);
            // image1 always spans 7500 twips, which is 500 pixels at the 15 twips per pixel used
            // below; only its height changes by board.
            QCOMPARE(b.image1, QRect(0, 0, 7500, image1Height));
        }
    }

    // Spot checks of the pixel columns: every twips value becomes the nearest pixel.
    void hotSpotPixels_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("1/3") << 1 << 3 << QRect(640, 192, 65, 60);
        QTest::newRow("1/10") << 1 << 10 << QRect(976, 416, 17, 23);
        QTest::newRow("2/5") << 2 << 5 << QRect(800, 488, 13, 13);
        QTest::newRow("2/12") << 2 << 12 << QRect(711, 61, 33, 15);
        QTest::newRow("3/1") << 3 << 1 << QRect(524, 477, 29, 16);
        QTest::newRow("3/11") << 3 << 11 << QRect(691, 40, 17, 57);
        QTest::newRow("4/11") << 4 << 11 << QRect(681, 475, 35, 30);
        QTest::newRow("4/12") << 4 << 12 << QRect(502, 70, 43, 14);
        QTest::newRow("4/14") << 4 << 14 << QRect(613, 499, 63, 31);
        QTest::newRow("5/0") << 5 << 0 << QRect(440, 448, 41, 41);
        QTest::newRow("5/7") << 5 << 7 << QRect(845, 176, 13, 13);
        QTest::newRow("5/10") << 5 << 10 << QRect(510, 256, 16, 11);
        QTest::newRow("5/18") << 5 << 18 << QRect(907, 188, 15, 10);
    }
    void hotSpotPixels()
    {
        QFETCH(int, number);
        QFETCH(int, zone);
        QFETCH(QRect, pixels);
        // Hot spots are checked on level boards only; QVERIFY ends the row before a missing zone
        // could be dereferenced.
        const auto *z = findZone(boards::table(Mode::Level, number), zone);
        QVERIFY(z);
        QCOMPARE(twips::toPixels(z->hotSpot), pixels);
    }

    // Outlines are their own rectangles, colours as stored.
    void outlinesAndColours()
    {
        // Values are raw twips and raw 32-bit colour words; a zone's hot spot and outline are
        // separate rectangles with different values.
        const auto *z = findZone(boards::table(Mode::Level, 4), 4);
        QCOMPARE(z->hotSpot, QRect(14260, 1380, 540, 465));
        QCOMPARE(z->outline, QRect(14280, 1440, 435, 420));
        QCOMPARE(z->colour, quint32(0x0000C000));
        QCOMPARE(findZone(boards::table(Mode::Level, 1), 11)->colour, quint32(0x80000005));
        QCOMPARE(findZone(boards::table(Mode::Level, 2), 10)->colour, quint32(0x0000FF00));
        QCOMPARE(findZone(boards::table(Mode::Level, 4), 5)->colour, quint32(0x00008000));
        QCOMPARE(findZone(boards::table(Mode::Level, 3), 1)->colour, quint32(0x0000C000));
        // A 615-twip square is 41 pixels a side, the same size as this zone's hot spot in the 5/0
        // pixel row above.
        QCOMPARE(findZone(boards::table(Mode::Speed, 5), 0)->outline, QRect(6480, 6840, 615, 615));
    }

    // Every zone in play on a level board lies on the changed half and on the
    // picture; speed board 5's zone 0 is the one in play on the unchanged half.
    void inPlayZonesLieOnTheChangedHalf()
    {
        // Picture bounds in twips: the pixel size times 15.
        const QRect picture(0, 0, boards::kPictureWidth * 15, boards::kPictureHeight * 15);
        for (int n = 1; n <= 5; ++n) {
            for (const auto &z : boards::table(Mode::Level, n).zones) {
                if (!z.inPlay())
                    continue;
                // The left edge must lie at or past the changed half's first column, converted to
                // twips; the message names the failing board and zone.
                QVERIFY2(z.hotSpot.x() >= boards::kChangedHalfStart * 15,
                         qPrintable(QStringLiteral("board %1 zone %2").arg(n).arg(z.number)));
                QVERIFY(picture.contains(z.hotSpot));
            }
        }
        const auto *z0 = findZone(boards::table(Mode::Speed, 5), 0);
        QVERIFY(z0->inPlay());
        // A right edge below 7500 twips puts the zone wholly on the unchanged half, yet
        // inFrontOfImage1 keeps it in play.
        QVERIFY(z0->hotSpot.right() < 7500);
        QVERIFY(z0->inFrontOfImage1);
    }

    // Board 5's two modes differ in click actions and layering only.
    void board5ModesDiffer()
    {
        const auto &level = boards::table(Mode::Level, 5);
        const auto &speed = boards::table(Mode::Speed, 5);
        // Zones are compared by index, so both modes must store them in the same order.
        QCOMPARE(level.zones.size(), speed.zones.size());
        for (size_t i = 0; i < level.zones.size(); ++i) {
            const auto &l = level.zones[i];
            const auto &s = speed.zones[i];
            QCOMPARE(l.number, s.number);
            QCOMPARE(l.hotSpot, s.hotSpot);
            QCOMPARE(l.outline, s.outline);
            QCOMPARE(l.start, s.start);
            QCOMPARE(l.colour, s.colour);
        }
        // Level zone 0 has neither a click action nor front layering and is out of play; in speed
        // mode zone 15 takes no clicks but starts enabled and visible.
        const auto *l0 = findZone(level, 0);
        QVERIFY(!l0->clickAction);
        QVERIFY(!l0->inFrontOfImage1);
        QVERIFY(!l0->inPlay());
        const auto *s15 = findZone(speed, 15);
        QVERIFY(!s15->clickAction);
        QCOMPARE(s15->start, boards::ZoneStart::EnabledVisible);
        QVERIFY(findZone(level, 15)->clickAction);
        // On the level board, zones 14 and 19 sit in front of image1 but start disabled.
        QVERIFY(findZone(level, 14)->inFrontOfImage1);
        QVERIFY(findZone(level, 19)->inFrontOfImage1);
        QCOMPARE(findZone(level, 14)->start, boards::ZoneStart::DisabledVisible);
        QCOMPARE(findZone(level, 19)->start, boards::ZoneStart::DisabledVisible);
    }

    // The click actions the boards carry: 68 on the level boards, 67 on the speed boards.
    void clickActionTotals()
    {
        for (Mode m : {Mode::Level, Mode::Speed}) {
            int total = 0;
            for (int n = 1; n <= 5; ++n)
                for (const auto &z : boards::table(m, n).zones)
                    total += z.clickAction ? 1 : 0;
            QCOMPARE(total, m == Mode::Level ? 68 : 67);
        }
    }

    // A zone in play needs every condition: each failing one alone takes it out.
    void inPlayConditions()
    {
        // This is a copy, so the table itself is never changed; off is reset to z before each case
        // so that only one condition fails at a time.
        boards::Zone z = *findZone(boards::table(Mode::Level, 1), 3);
        QVERIFY(z.inPlay());
        auto off = z;
        off.start = boards::ZoneStart::DisabledVisible;
        QVERIFY(!off.inPlay());
        off = z;
        off.clickAction = false;
        QVERIFY(!off.inPlay());
        off = z;
        off.outsidePicture = true;
        QVERIFY(!off.inPlay());
        off = z;
        // Moving the hot spot to 1000 twips takes it off the changed half. off is not reset here,
        // so the next check shows that inFrontOfImage1 keeps such a zone in play.
        off.hotSpot.moveLeft(1000);
        QVERIFY(!off.inPlay());
        off.inFrontOfImage1 = true;
        QVERIFY(off.inPlay());
        // Board 3's zone 8 is stored but flagged as outside the picture, which is why board 3's
        // in-play list above leaves it out.
        QVERIFY(findZone(boards::table(Mode::Level, 3), 8)->outsidePicture);
        QVERIFY(!findZone(boards::table(Mode::Level, 3), 8)->inPlay());
    }
};

// Creates the application object and runs every private slot, with each _data slot feeding its
// test.
QTEST_MAIN(TstBoardTable)
#include "tst_boardtable.moc"
