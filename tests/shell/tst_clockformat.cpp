// The menu clock's format: the user's long time format without its time zone.

#include "core/shell/ClockFormat.h"

#include <QDateTime>
#include <QLocale>
#include <QTest>
#include <QTime>

namespace {

// Whether a format still holds a zone field outside quoted text.
bool unquotedZoneField(const QString &format)
{
    bool quoted = false;
    for (QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('t'))
            return true;
    }
    return false;
}

} // namespace

class TstClockFormat : public QObject {
    Q_OBJECT
private slots:
    void zoneFieldsGo_data();
    void zoneFieldsGo();
    void everyLocaleKeepsItsTime();
};

void TstClockFormat::zoneFieldsGo_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    // clang-format off
    const struct { const char *format, *expected; } rows[] = {
        {"HH:mm:ss t", "HH:mm:ss"},                   // C, most of Europe
        {"h:mm:ss AP t", "h:mm:ss AP"},               // en_US
        {"h:mm:ss AP tttt", "h:mm:ss AP"},            // the long zone name
        {"HH:mm:ss tt", "HH:mm:ss"},                  // offset +0330
        {"HH:mm:ss ttt", "HH:mm:ss"},                 // offset +03:30
        {"t HH:mm:ss", "HH:mm:ss"},                   // zone in front
        {"t APh:mm:ss", "APh:mm:ss"},
        {"HH:mm:ss (t)", "HH:mm:ss"},                 // bracketed
        {"APh:mm:ss [t]", "APh:mm:ss"},
        {"h:mm:ss AP, t", "h:mm:ss AP"},              // set apart by a comma
        {"H:mm:ss 'ч'. t", "H:mm:ss 'ч'."},
        {"'kl'. HH:mm:ss t", "'kl'. HH:mm:ss"},
        {"'at' HH:mm 'o''clock' t", "'at' HH:mm 'o''clock'"}, // quoted t stays
        {"HH:mm:ss", "HH:mm:ss"},                     // nothing to take out
        {"H時mm分ss秒 t", "H時mm分ss秒"},
        {"HH:mm:ss\u202ft", "HH:mm:ss"},              // a narrow no-break space
    };
    // clang-format on
    for (const auto &r : rows)
        QTest::newRow(r.format) << QString::fromUtf8(r.format) << QString::fromUtf8(r.expected);
}

void TstClockFormat::zoneFieldsGo()
{
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(clockformat::withoutTimeZone(format), expected);
}

// Whatever the user's locale, the clock keeps that locale's hours, minutes
// and seconds and shows no zone.
void TstClockFormat::everyLocaleKeepsItsTime()
{
    const QTime t(19, 22, 59);
    const QString zone = QDateTime(QDate(2026, 1, 1), t).timeZoneAbbreviation();
    const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                  QLocale::AnyTerritory);
    QVERIFY(locales.size() > 100);
    for (const QLocale &l : locales) {
        const QString longFormat = l.timeFormat(QLocale::LongFormat);
        const QString cleaned = clockformat::withoutTimeZone(longFormat);
        const QString what = l.name() + QLatin1Char(' ') + longFormat + QLatin1String(" -> ") + cleaned;
        QVERIFY2(!unquotedZoneField(cleaned), qPrintable(what));
        QVERIFY2(unquotedZoneField(longFormat) || cleaned == longFormat, qPrintable(what));
        const QString shown = l.toString(t, cleaned);
        QVERIFY2(!shown.isEmpty() && shown == shown.trimmed(), qPrintable(what));
        QVERIFY2(shown.contains(l.toString(59)) || shown.contains(QLatin1String("59")), qPrintable(what));
        QVERIFY2(zone.isEmpty() || !shown.contains(zone), qPrintable(what + QLatin1Char(' ') + shown));
    }
}

QTEST_GUILESS_MAIN(TstClockFormat)
#include "tst_clockformat.moc"
