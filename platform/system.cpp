/*
 * Converts between a Day (a day count) and a year/month/day triple, reads today's local date, and
 * writes and parses the date text stored in files. Parsing accepts the fixed yyyy-MM-dd form first
 * and falls back to the system locale's short date format only when the text does not match that
 * shape.
 */
#include "platform/system.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <cerrno>
#include <ctime>

namespace brisk {

// Howard Hinnant's days-from-civil algorithm.
Day dayFromCivil(int y, int m, int d) {
    // January and February count as months 13 and 14 of the year before, so a leap day falls at
    // the end of the shifted year.
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The shifted year starts in March: m=3 gives (153*0+2)/5 = 0, and m=1 maps to 10, giving
    // (153*10+2)/5 = 306 before d-1 is added.
    const unsigned doy =
        (153 * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return Day{static_cast<int64_t>(era) * 146097 + static_cast<int64_t>(doe) - 719468};
}

CivilDate civilFromDay(Day day) {
    int64_t z = day.value + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Converting mp back to a month also undoes the year shift: months 1 and 2 belong to the
    // following calendar year.
    return CivilDate{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

Day today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // struct tm counts years from 1900 and months from 0, so both are shifted back to calendar
    // values.
    return dayFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string formatIsoDate(Day d) {
    CivilDate c = civilFromDay(d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", c.year, c.month, c.day);
    return buf;
}

std::optional<Day> parseStoredDate(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    // The match must yield exactly three fields with no trailing character, and the text must be
    // exactly 10 bytes long. Text of that shape which is not a real date, such as month 13,
    // returns nullopt without trying the locale format.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) == 3 && text.size() == 10) {
        QDate q(y, m, d);
        if (q.isValid()) {
            return dayFromCivil(y, m, d);
        }
        return std::nullopt;
    }
    QString s = QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
    // The locale path reads the bytes in the local 8-bit encoding and returns nullopt when Qt
    // cannot parse them as the short format.
    QDate q = QLocale::system().toDate(s, QLocale::ShortFormat);
    if (!q.isValid()) {
        return std::nullopt;
    }
    return dayFromCivil(q.year(), q.month(), q.day());
}

}  // namespace brisk
