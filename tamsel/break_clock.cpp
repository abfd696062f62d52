#include "break_clock.h"

namespace {

constexpr DWORD kTicksPerSecond = 1000;
constexpr WORD kSecondsPerMinute = 60;
// Idle this long when a break falls due, the user may be resting already.
constexpr DWORD kGraceSeconds = 30;

// Minutes as seconds, in 16-bit unsigned arithmetic.
DWORD seconds_of(short minutes) { return static_cast<WORD>(static_cast<WORD>(minutes) * kSecondsPerMinute); }

}  // namespace

CBreakClock::CBreakClock(const CBreakSettings& settings, CTickClock& ticks, CCalendar& calendar,
                         CActivitySource& activity, CReminderSink& reminder)
    : m_settings(settings), m_ticks(ticks), m_calendar(calendar), m_activity(activity), m_reminder(reminder) {}

void CBreakClock::OnTick() {
    m_dwNow = m_ticks.GetTickCount() / kTicksPerSecond;
    if (m_dwLastBreak == 0) {
        Restart();
        return;
    }
    if (IdleForABreak()) {
        m_bGraceGiven = false;
        Restart();
        return;
    }
    if (!BreakDue()) return;
    if (PutOffOnce()) return;
    m_bGraceGiven = false;
    // The reminder sink may run a modal dialog whose loop ticks this clock
    // again; the restart then takes the latest tick's time.
    if (m_reminder.DeliverReminder()) Restart();
}

// Idle for at least the break length: a break taken unasked.
bool CBreakClock::IdleForABreak() {
    return m_activity.GetLastKeystrokeTime() + seconds_of(m_settings.m_nBreakLength) <= m_dwNow;
}

bool CBreakClock::BreakDue() const { return !(m_dwLastBreak + seconds_of(m_settings.m_nBreakInterval) > m_dwNow); }

// Due, but idle for 30 seconds already: the due moment moves on to when
// this idle stretch would make a break, plus the grace; once a period.
bool CBreakClock::PutOffOnce() {
    if (m_bGraceGiven) return false;
    const DWORD last_input = m_activity.GetLastKeystrokeTime();
    if (!(last_input + kGraceSeconds <= m_dwNow)) return false;
    m_bGraceGiven = true;
    m_dwLastBreak += last_input + seconds_of(m_settings.m_nBreakLength) - m_dwNow + kGraceSeconds;
    return true;
}

void CBreakClock::Restart() {
    m_dwLastBreak = m_dwNow;
    m_timeLastBreak = m_calendar.GetCurrentTime();
    m_activity.ResetLastKeystrokeTime();
}

int CBreakClock::MinutesSinceLastBreak() {
    if (m_timeLastBreak == 0) return 0;
    const WORD seconds = static_cast<WORD>(m_calendar.GetCurrentTime() - m_timeLastBreak);
    return seconds / kSecondsPerMinute;
}
