#include "core/shell/ClockFormat.h"

namespace clockformat {

namespace {

bool isSeparator(QChar c) { return c.isSpace() || c == QLatin1Char(','); }

} // namespace

QString withoutTimeZone(const QString &format)
{
    QString out;
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            // Quoted text up to the closing quote; two quotes stand for one.
            qsizetype j = i + 1;
            while (j < n) {
                if (format.at(j) == QLatin1Char('\'')) {
                    if (j + 1 < n && format.at(j + 1) == QLatin1Char('\'')) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out += format.mid(i, j - i + 1);
            i = j + 1;
            continue;
        }
        if (c != QLatin1Char('t')) {
            out += c;
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && format.at(j) == QLatin1Char('t'))
            ++j;
        // "(t)" and "[t]" go with their brackets.
        if (!out.isEmpty() && (out.back() == QLatin1Char('(') || out.back() == QLatin1Char('[')) && j < n
            && (format.at(j) == QLatin1Char(')') || format.at(j) == QLatin1Char(']'))) {
            out.chop(1);
            ++j;
        }
        // What set the zone apart from the time before it, or, for a zone in
        // front, the space after it.
        qsizetype k = out.size();
        while (k > 0 && isSeparator(out.at(k - 1)))
            --k;
        if (k < out.size()) {
            out.truncate(k);
        } else {
            while (j < n && format.at(j).isSpace())
                ++j;
        }
        i = j;
    }
    return out.trimmed();
}

} // namespace clockformat
