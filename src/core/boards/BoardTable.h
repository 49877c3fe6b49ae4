#pragma once
// The five boards as data: picture, count of differences and zone table. The
// level boards and the speed boards are built from these tables; speed board 5
// departs from level board 5 in two zones.

#include <QRect>
#include <QString>

#include <vector>

namespace boards {

enum class ZoneStart { EnabledVisible, DisabledHidden, DisabledVisible };
enum class OutlineForm { Rectangle, Oval };
enum class OutlineBorder { InsideSolid, Solid };

struct Zone {
    int number;     // N of imgN / okN (Img0 for zone 0)
    QRect hotSpot;  // twips, in picMain's picture coordinates
    QRect outline;  // twips
    quint32 colour; // stored &H00BBGGRR& (or &H80000005& window colour)
    OutlineForm form;
    OutlineBorder border;
    ZoneStart start;
    bool clickAction;     // has a Click action (the find)
    bool outsidePicture;  // stands outside picMain (never reachable)
    bool inFrontOfImage1; // stored before Image1 (board 5 layering)

    // Enabled and visible at start, on the picture, with a Click action, and
    // not hidden behind Image1.
    bool inPlay() const;
};

enum class Mode { Level, Speed };

// Each mode has boards 1 to kLastBoard; the last one ends the mode.
constexpr int kLastBoard = 5;

struct BoardTable {
    int number;                      // 1..5
    int count;                       // lblBaghi at start
    QRect image1;                    // twips: Image1 over the unchanged half
    std::vector<Zone> zones;         // in stored order
    QString pictureResource() const; // assets::BoardFormat with N
};

// Board N (1..5) of the given mode.
const BoardTable &table(Mode mode, int number);

// The labels on the picture, at their design places in twips: the maker's
// address at the bottom left (lblCopyRight) and two
// captions below the picture's height that never show (Label1, Label2).
constexpr QRect kCopyRightPlace(120, 7680, 2295, 195);
constexpr QRect kLabel1Place(120, 8520, 1200, 240);
constexpr QRect kLabel2Place(120, 8760, 2130, 165);

// Picture layout shared by all boards.
constexpr int kPictureWidth = 1001;
constexpr int kPictureHeight = 530;
constexpr int kDividerColumn = 500;
constexpr int kChangedHalfStart = 501;

} // namespace boards
