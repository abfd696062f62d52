#include "reminder_delivery.h"

#include <utility>

#include "win16/win16.h"

CReminderDelivery::CReminderDelivery(const CBreakSettings& settings, std::function<void()> run_dialog)
    : m_settings(settings), m_runDialog(std::move(run_dialog)) {}

bool CReminderDelivery::DeliverReminder() {
    if (m_settings.m_nSoundType == kPlaySoundType) {
        // Delivered whether or not the file could be played.
        sndPlaySound(m_settings.m_strWaveFile.c_str(), SND_ASYNC);
        return true;
    }
    // A drag or another capture in progress: try again at the next tick.
    if (GetCapture() != 0) return false;
    // A tick from inside the open dialog's own loop.
    if (m_bReminderShowing) return true;
    return ShowDialog();
}

bool CReminderDelivery::ShowDialog() {
    m_bReminderShowing = true;
    if (m_runDialog) m_runDialog();
    m_bReminderShowing = false;
    return true;
}
