// What the break clock reads and whom it tells: the tick clock, the
// calendar, the activity hook and the reminder. The program passes the
// system's; tests pass fakes.
#pragma once

#include "win16/types.h"

// The system's millisecond tick count.
class CTickClock {
public:
    virtual ~CTickClock() = default;
    virtual DWORD GetTickCount() = 0;
};

// Calendar time in whole seconds.
class CCalendar {
public:
    virtual ~CCalendar() = default;
    virtual LONG GetCurrentTime() = 0;
};

// The latest keyboard or mouse input, in seconds of the tick clock.
class CActivitySource {
public:
    virtual ~CActivitySource() = default;
    virtual DWORD GetLastKeystrokeTime() = 0;
    virtual void ResetLastKeystrokeTime() = 0;
};

class CReminderSink {
public:
    virtual ~CReminderSink() = default;
    // True when a reminder was delivered (or counts as delivered); false
    // when none can be delivered now, so that the next tick tries again.
    virtual bool DeliverReminder() = 0;
};

// The platform's tick clock and calendar.
class CSystemTickClock : public CTickClock {
public:
    DWORD GetTickCount() override;
};

class CSystemCalendar : public CCalendar {
public:
    // Seconds since 1970 of the local date and time.
    LONG GetCurrentTime() override;
};
