/*
 * Holds the five zone tables of each mode as data, built once on first use. The helper zone()
 * fills a Zone from twip numbers and defaults, and each boardN() puts a BoardTable together from
 * such rows. tables() keeps a level set and a speed set in one function-local static, and table()
 * picks a set by mode and indexes it by board number minus one. Zone::inPlay() filters a row by
 * its start state, its place, its click action and whether Image1 covers it. pictureResource()
 * builds the picture name from the board number.
 */
#include "core/boards/BoardTable.h"

#include "core/shell/Assets.h"

#include <array>

namespace boards {

namespace {

constexpr quint32 kGreen = 0x0000C000;
constexpr quint32 kWhite = 0x00FFFFFF;
constexpr quint32 kBrightGreen = 0x0000FF00;
constexpr quint32 kDarkGreen = 0x00008000;
// Unlike the other colours, this one is not a stored BBGGRR value; the header marks it as the
// window colour.
constexpr quint32 kWindowColour = 0x80000005;

// Short aliases keep each table row on one line; EnabledVisible is the only start state that
// inPlay() accepts.
constexpr ZoneStart EV = ZoneStart::EnabledVisible;
constexpr ZoneStart DH = ZoneStart::DisabledHidden;
constexpr ZoneStart DV = ZoneStart::DisabledVisible;

// One row of a zone table, in twips. Outline 1 of every board has the solid
// border; all others draw their line inside the rectangle.
Zone zone(int n, int hx, int hy, int hw, int hh, int ox, int oy, int ow, int oh, quint32 colour,
          ZoneStart start, bool click = true)
{
    // Every flag starts false, the form Rectangle and the click action on unless the caller passes
    // false; board5() overrides form and layering after the call.
    Zone z;
    z.number = n;
    z.hotSpot = QRect(hx, hy, hw, hh);
    z.outline = QRect(ox, oy, ow, oh);
    z.colour = colour;
    z.form = OutlineForm::Rectangle;
    // Zone(1, ...) gets the Solid border; every other number, zone 0 included, gets InsideSolid.
    z.border = n == 1 ? OutlineBorder::Solid : OutlineBorder::InsideSolid;
    z.start = start;
    z.clickAction = click;
    z.outsidePicture = false;
    z.inFrontOfImage1 = false;
    return z;
}

BoardTable board1()
{
    // Board number, count of differences left at start, and Image1 in twips. The count is stored
    // on its own and not derived from the rows: board 1 lists ten zones but starts at 7.
    BoardTable b{1, 7, QRect(0, 0, 7500, 7950), {}};
    b.zones = {
        zone(1, 9480, 5640, 615, 615, 9480, 5640, 615, 615, kGreen, EV),
        zone(3, 9600, 2880, 975, 900, 9600, 2880, 975, 975, kWhite, EV),
        zone(4, 13200, 3360, 330, 270, 13150, 3320, 435, 315, kWhite, EV),
        zone(5, 12880, 7320, 820, 615, 12840, 7340, 885, 615, kGreen, EV),
        zone(6, 4800, 4320, 300, 420, 4680, 4320, 315, 435, kWhite, DH),
        zone(7, 10980, 6780, 255, 255, 10920, 6720, 375, 375, kGreen, EV),
        zone(8, 5520, 3120, 495, 735, 5400, 3120, 495, 735, kWhite, DH),
        zone(9, 5280, 2280, 180, 180, 5280, 2280, 195, 195, kWhite, DH),
        zone(10, 14640, 6240, 255, 345, 14620, 6240, 320, 375, kGreen, EV),
        zone(11, 8640, 1620, 615, 480, 8580, 1620, 735, 495, kWindowColour, EV),
    };
    return b;
}

BoardTable board2()
{
    BoardTable b{2, 10, QRect(0, 0, 7500, 8000), {}};
    b.zones = {
        zone(0, 9360, 4520, 615, 615, 9360, 4530, 615, 615, kGreen, EV),
        zone(1, 11480, 3340, 315, 555, 11480, 3320, 320, 580, kWhite, EV),
        zone(3, 10200, 1920, 495, 300, 10170, 1920, 520, 315, kWhite, EV),
        zone(4, 7800, 6210, 495, 375, 7800, 6210, 495, 375, kWhite, EV),
        zone(5, 12000, 7320, 200, 200, 12000, 7320, 225, 225, kGreen, EV),
        zone(6, 14370, 2760, 200, 300, 14350, 2760, 230, 320, kWhite, EV),
        zone(7, 6360, 1080, 195, 195, 6240, 1080, 195, 195, kWhite, DH),
        zone(8, 5040, 240, 195, 195, 4920, 240, 195, 195, kWhite, DH),
        zone(9, 10280, 4560, 945, 420, 10270, 4530, 960, 450, kWhite, EV),
        zone(10, 6240, 480, 375, 195, 6120, 480, 360, 180, kBrightGreen, DH),
        zone(11, 14730, 7300, 195, 195, 14730, 7300, 225, 225, kGreen, EV),
        zone(12, 10660, 920, 500, 225, 10660, 920, 500, 240, kGreen, EV),
        zone(13, 12360, 3360, 280, 345, 12360, 3360, 345, 375, kWhite, EV),
    };
    return b;
}

BoardTable board3()
{
    BoardTable b{3, 11, QRect(0, 0, 7500, 8000), {}};
    // Zone 8 stands on the window beside the picture, where no click reaches it
    // and its outline is never seen; it keeps no place on the picture.
    Zone z8 = zone(8, 0, 0, 0, 0, 0, 0, 0, 0, kBrightGreen, EV);
    // Cleared after the call, so the row keeps no rectangle at all. Setting outsidePicture already
    // keeps it out of inPlay() and out of the picture's click targets.
    z8.hotSpot = QRect();
    z8.outline = QRect();
    z8.outsidePicture = true;
    b.zones = {
        zone(0, 10920, 7660, 375, 255, 10880, 7660, 430, 255, kGreen, EV),
        zone(1, 7860, 7150, 435, 240, 7880, 7150, 435, 255, kGreen, EV),
        zone(3, 6360, 1920, 135, 420, 6360, 2160, 135, 405, kWhite, DH),
        zone(4, 11070, 5120, 820, 260, 11070, 5120, 830, 300, kGreen, EV),
        zone(5, 12360, 7560, 375, 375, 12360, 7590, 350, 375, kGreen, EV),
        zone(6, 7880, 1020, 195, 230, 7880, 1050, 195, 195, kWhite, EV),
        zone(7, 6360, 1440, 255, 255, 6240, 1440, 255, 255, kWhite, DH),
        z8,
        zone(9, 13480, 5700, 225, 200, 13460, 5640, 255, 300, kWhite, EV),
        zone(10, 13800, 3240, 735, 510, 13800, 3240, 735, 555, kWhite, EV),
        zone(11, 10370, 600, 255, 855, 10330, 600, 300, 855, kGreen, EV),
        zone(12, 12600, 1440, 465, 585, 12600, 1480, 500, 550, kWhite, EV),
        zone(13, 9140, 4700, 225, 225, 9120, 4680, 280, 280, kWhite, EV),
        zone(14, 12200, 1200, 255, 255, 12200, 1170, 300, 300, kWhite, EV),
    };
    return b;
}

BoardTable board4()
{
    BoardTable b{4, 13, QRect(0, 0, 7500, 7995), {}};
    b.zones = {
        zone(0, 12920, 6840, 615, 1095, 12930, 6840, 615, 1095, kWhite, EV),
        zone(1, 9920, 5250, 300, 300, 9900, 5260, 330, 300, kWhite, EV),
        zone(3, 13560, 5840, 495, 315, 13500, 5780, 585, 405, kWhite, EV),
        zone(4, 14260, 1380, 540, 465, 14280, 1440, 435, 420, kGreen, EV),
        // Lies below the bottom of the picture and never comes into play.
        zone(5, 9600, 16680, 135, 255, 9360, 16800, 165, 255, kDarkGreen, DH),
        zone(6, 12360, 4680, 375, 420, 12360, 4630, 350, 435, kWhite, EV),
        zone(7, 13120, 3600, 525, 285, 13130, 3600, 555, 300, kWhite, EV),
        zone(8, 7800, 1920, 225, 225, 7800, 1920, 225, 225, kWhite, EV),
        zone(9, 9120, 5880, 340, 430, 9200, 5880, 255, 465, kWhite, EV),
        zone(10, 11520, 3100, 350, 350, 11520, 3080, 370, 370, kWhite, EV),
        zone(11, 10215, 7130, 525, 450, 10200, 7080, 580, 520, kWhite, EV),
        zone(12, 7530, 1050, 645, 210, 7530, 1030, 660, 220, kWhite, EV),
        zone(13, 9360, 3840, 555, 315, 9360, 3840, 585, 300, kWhite, EV),
        zone(14, 9200, 7480, 945, 465, 9200, 7440, 975, 495, kWhite, EV),
    };
    return b;
}

// Board 5 is the one board where zones share space with Image1: which of them
// lie in front of it differs between the level board and the speed board, and
// so do the click actions of zones 0, 15 and 19.
BoardTable board5(Mode mode)
{
    // The mode decides only zones 0, 14, 15 and 19; the other rows match in both modes.
    const bool speed = mode == Mode::Speed;
    BoardTable b{5, 14, QRect(0, 0, 7500, 7995), {}};

    // Zone 0's hot spot at x 6600 lies within Image1's columns 0..7499. On the speed board it is
    // clickable and stored in front, so it plays. On the level board it has no click action and
    // lies behind.
    Zone z0 = zone(0, 6600, 6720, 615, 615, 6480, 6840, 615, 615, kWhite, EV, speed);
    z0.form = OutlineForm::Oval;
    z0.inFrontOfImage1 = speed;

    // Starts DisabledVisible, so it is never in play in either mode; only its layering changes.
    Zone z14 = zone(14, 5880, 600, 735, 495, 6000, 240, 735, 495, kGreen, DV);
    z14.inFrontOfImage1 = !speed;
    // On the speed board zone 15 loses its click action, so inPlay() rejects it there even though
    // it starts EnabledVisible.
    Zone z15 = zone(15, 12320, 1440, 795, 420, 12330, 1440, 800, 400, kWhite, EV, !speed);
    Zone z19 = zone(19, 7080, 720, 300, 135, 7020, 600, 375, 180, kGreen, DV, !speed);
    z19.inFrontOfImage1 = !speed;

    b.zones = {
        z0,
        zone(1, 9870, 6680, 300, 220, 9870, 6650, 330, 250, kWhite, EV),
        zone(3, 10400, 80, 255, 255, 10360, 40, 315, 285, kWhite, EV),
        zone(4, 14020, 360, 555, 435, 14000, 370, 555, 400, kWhite, EV),
        zone(5, 10245, 7320, 555, 435, 10240, 7320, 555, 435, kWhite, EV),
        zone(6, 10035, 4320, 450, 330, 10010, 4270, 495, 375, kWhite, EV),
        zone(7, 12680, 2640, 195, 195, 12630, 2640, 270, 195, kWhite, EV),
        zone(8, 11080, 5760, 480, 820, 11060, 5760, 520, 850, kWhite, EV),
        zone(9, 10120, 2400, 150, 400, 10080, 2370, 240, 465, kWhite, EV),
        zone(10, 7644, 3840, 240, 160, 7620, 3820, 300, 200, kWhite, EV),
        zone(11, 8880, 1920, 405, 285, 8880, 1920, 420, 300, kWhite, EV),
        zone(12, 12495, 435, 300, 450, 12500, 420, 300, 500, kGreen, EV),
        zone(13, 8160, 5040, 540, 540, 8140, 5040, 540, 555, kWhite, EV),
        z14,
        z15,
        zone(16, 9360, 5760, 345, 420, 9400, 5760, 320, 435, kWhite, EV),
        zone(18, 13600, 2820, 225, 150, 13590, 2800, 270, 195, kWhite, EV),
        z19,
    };
    return b;
}

// Boards 1 to 4 are built twice with the same rows; only board 5 takes the mode.
struct Tables {
    std::array<BoardTable, kLastBoard> level{board1(), board2(), board3(), board4(), board5(Mode::Level)};
    std::array<BoardTable, kLastBoard> speed{board1(), board2(), board3(), board4(), board5(Mode::Speed)};
};

const Tables &tables()
{
    // Built on the first call and kept until program end; C++ makes this first initialisation
    // thread-safe.
    static const Tables t;
    return t;
}

} // namespace

bool Zone::inPlay() const
{
    // Any one failing test ends it: board 2's zone 7 is DisabledHidden and so returns false before
    // its place is looked at.
    if (start != ZoneStart::EnabledVisible || outsidePicture || !clickAction)
        return false;
    // Image1 covers the unchanged half; a zone stored after it lies behind it.
    const QRect image1Area(0, 0, 7500, 1 << 20);
    return inFrontOfImage1 || !hotSpot.intersects(image1Area);
}

// The board number fills the format's lowest-numbered place marker.
QString BoardTable::pictureResource() const { return QString::fromLatin1(assets::BoardFormat).arg(number); }

const BoardTable &table(Mode mode, int number)
{
    // The assert stops a bad number only in debug builds. In release builds qBound clamps it, so 0
    // reads board 1 and 9 reads board 5; number 3 gives index 2.
    Q_ASSERT(number >= 1 && number <= kLastBoard);
    const auto &set = mode == Mode::Level ? tables().level : tables().speed;
    return set[static_cast<size_t>(qBound(1, number, kLastBoard) - 1)];
}

} // namespace boards
