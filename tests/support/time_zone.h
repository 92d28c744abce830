// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <ctime>

// Puts the process in a time zone (TZ) for as long as it lives, as a user
// who changes the zone puts the programs started after it; set() changes it
// again on the way, as on a running system.
class TimeZoneForTest
{
public:
    explicit TimeZoneForTest(const QByteArray &zone)
        : m_old(qgetenv("TZ")), m_wasSet(qEnvironmentVariableIsSet("TZ"))
    {
        set(zone);
    }
    ~TimeZoneForTest()
    {
        if (m_wasSet)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    TimeZoneForTest(const TimeZoneForTest &) = delete;
    TimeZoneForTest &operator=(const TimeZoneForTest &) = delete;

    static void set(const QByteArray &zone)
    {
        qputenv("TZ", zone);
        tzset();
    }

private:
    QByteArray m_old;
    bool m_wasSet;
};
