// How a due reminder is given: the wave file played without waiting, or
// the reminder dialog, which waits while a window holds the mouse capture
// and is never opened twice.
#pragma once

#include <functional>

#include "break_settings.h"
#include "break_sources.h"

class CReminderDelivery : public CReminderSink {
public:
    // `run_dialog` shows the reminder dialog modally and returns when it is closed.
    CReminderDelivery(const CBreakSettings& settings, std::function<void()> run_dialog);

    bool DeliverReminder() override;

    bool m_bReminderShowing = false;

private:
    bool ShowDialog();

    const CBreakSettings& m_settings;
    std::function<void()> m_runDialog;
};
