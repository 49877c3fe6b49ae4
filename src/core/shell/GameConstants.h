#pragma once
#include <QString>

namespace game {
// The caption of the menu's hidden version label: part of both data file
// names, of the settings section and of the record link.
inline const QString &version()
{
    static const QString v = QStringLiteral("5");
    return v;
}
constexpr int LevelTimeSeconds = 540;
constexpr int SpeedRunSeconds = 100;
constexpr int PenaltySeconds = 10;

// The maker's web host: one constant, a reserved example domain.
inline const QString &webHost()
{
    static const QString h = QStringLiteral("http://www.example.com");
    return h;
}
inline QString linkPage() { return webHost() + QStringLiteral("/link/?target=Morvane"); }
inline QString recordsPage() { return webHost() + QStringLiteral("/projects/morvane-quillet-records"); }
// Shown spaced out on the boards and as the menu's web tooltip.
inline const QString &webAddressText()
{
    static const QString t = QStringLiteral("www.example.com");
    return t;
}
} // namespace game
