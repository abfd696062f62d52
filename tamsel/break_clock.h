// The break clock: on every timer tick it decides whether the user has just
// taken a break unasked, whether a reminder is due, or whether to wait a
// little because the user seems to be resting already.
#pragma once

#include "break_settings.h"
#include "break_sources.h"

class CBreakClock {
public:
    CBreakClock(const CBreakSettings& settings, CTickClock& ticks, CCalendar& calendar, CActivitySource& activity,
                CReminderSink& reminder);

    // One tick of the main window's timer.
    void OnTick();
    // Whole minutes since the latest restart; 0 before the first.
    int MinutesSinceLastBreak();

    DWORD m_dwLastBreak = 0;    // start of the work period, tick-clock seconds; 0: not started
    bool m_bGraceGiven = false;  // a due reminder of this period was put off once
    DWORD m_dwNow = 0;          // the tick clock at the latest tick, in seconds
    LONG m_timeLastBreak = 0;   // calendar time of the latest restart; 0: none yet

private:
    void Restart();
    bool IdleForABreak();
    bool BreakDue() const;
    bool PutOffOnce();

    const CBreakSettings& m_settings;
    CTickClock& m_ticks;
    CCalendar& m_calendar;
    CActivitySource& m_activity;
    CReminderSink& m_reminder;
};
