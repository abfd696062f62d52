// Delivering a due reminder by sound or by the dialog, and the break clock
// ticking through the open dialog's loop.
#include <gtest/gtest.h>

#include "break_clock.h"
#include "platform/sound.h"
#include "reminder_delivery.h"
#include "testing/desktop_test.h"
#include "win16/win16.h"

namespace {

// Checks CReminderDelivery alone and then joined to CBreakClock. The settings choose between
// playing the wave and calling the dialog function handed to the constructor, which here just
// counts in dialogs. DeliverReminder returns whether the reminder got through, false while the
// mouse capture holds the dialog back. The last test replaces the clock's time sources with small
// fakes, so that time moves only when the test sets it.
constexpr const char* kCaptureClass = "TamselCaptureWindow";

class ReminderDelivery : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        // A 100 ms wave of 8000 frames a second.
        std::string wave = "RIFF";
        // 100 ms at 8000 frames a second is 800 frames, and 16-bit mono takes 2 bytes a frame.
        const std::uint32_t data = 1600;
        // Appends the low n bytes of v, lowest first, as RIFF files store numbers.
        auto put = [&](std::uint32_t v, int n) {
            for (int i = 0; i < n; ++i) wave.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        // The RIFF size leaves out its own 8 leading bytes: of the 44 header bytes 36 remain, plus
        // the samples.
        put(36 + data, 4);
        wave += "WAVEfmt ";
        put(16, 4), put(1, 2), put(1, 2), put(8000, 4), put(16000, 4), put(2, 2), put(16, 2);
        wave += "data";
        put(data, 4);
        wave.append(data, '\0');
        write_file(drive_c("TAMSEL/DEFAULT.WAV"), wave);
    }
    CBreakSettings settings;
    int dialogs = 0;
};

TEST_F(ReminderDelivery, TheSoundMethodPlaysTheWaveAndAlwaysCountsAsDelivered) {
    settings.m_strWaveFile = "C:\\TAMSEL\\DEFAULT.WAV";
    CReminderDelivery delivery(settings, [this] { ++dialogs; });
    EXPECT_TRUE(delivery.DeliverReminder());
    ASSERT_EQ(plat::sound::played().size(), 1u);
    EXPECT_EQ(plat::sound::played().back().source, "C:\\TAMSEL\\DEFAULT.WAV");
    settings.m_strWaveFile = "C:\\TAMSEL\\GONE.WAV";
    EXPECT_TRUE(delivery.DeliverReminder());  // nothing to play, delivered all the same
    EXPECT_EQ(dialogs, 0);
}

TEST_F(ReminderDelivery, TheDialogWaitsWhileAWindowHoldsTheCapture) {
    settings.m_nSoundType = 1;
    CReminderDelivery delivery(settings, [this] { ++dialogs; });
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = kCaptureClass;
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND window = CreateWindow(kCaptureClass, "Dragging", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, 0, 0, 0,
                               nullptr);
    SetCapture(window);
    EXPECT_FALSE(delivery.DeliverReminder());
    EXPECT_EQ(dialogs, 0);
    ReleaseCapture();
    EXPECT_TRUE(delivery.DeliverReminder());
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(delivery.m_bReminderShowing);
    DestroyWindow(window);
}

TEST_F(ReminderDelivery, ATickWhileTheDialogIsOpenOpensNoSecondOne) {
    struct Ticks : CTickClock {
        DWORD ms = 0;
        DWORD GetTickCount() override { return ms; }
    } ticks;
    struct Calendar : CCalendar {
        LONG GetCurrentTime() override { return 1000; }
    } calendar;
    struct Typing : CActivitySource {
        Ticks& ticks;
        explicit Typing(Ticks& t) : ticks(t) {}
        // The last keystroke is reported as being now, so no idle time can put the reminder off.
        DWORD GetLastKeystrokeTime() override { return ticks.ms / 1000; }  // never idle
        void ResetLastKeystrokeTime() override {}
    } typing(ticks);
    settings.m_nSoundType = 1;
    // The dialog function needs the clock and the clock needs the delivery, so the pointer is
    // filled in once both exist, before the first tick.
    CBreakClock* clock = nullptr;
    CReminderDelivery delivery(settings, [&] {
        ++dialogs;
        ticks.ms += 10'000;  // the dialog's loop dispatches the next timer tick
        clock->OnTick();
    });
    CBreakClock break_clock(settings, ticks, calendar, typing, delivery);
    clock = &break_clock;
    ticks.ms = 10'000;
    break_clock.OnTick();  // starts the clock
    // Twenty minutes after the starting tick, at second 1210, the break is due. The dialog
    // function then moves the time to 1220 and ticks again from inside this call.
    ticks.ms = 10'000 + 20 * 60 * 1000;
    break_clock.OnTick();
    // Had the nested tick opened a dialog too, the function would have counted itself again.
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(break_clock.m_dwLastBreak, 1220u);  // the nested tick's time
}

}  // namespace
