// Saves interrupted by a kill: a child process saves a settings file, the
// menus and two documents over and over, and is killed wherever it is.
// Afterwards every file holds one whole version (never an older one than
// before), and the next boot leaves nothing else beside them.
#include <gtest/gtest.h>
#include <signal.h>
#include <time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "formats/document_files.h"
#include "model/menu_store.h"
#include "platform/system.h"
#include "win16/kernel.h"

namespace {

namespace fs = std::filesystem;
using namespace winword;

// Each round forks a child that saves until its timer kills it, boots the system again on the same
// folder and reads all four files back. Versions are numbered upwards across the rounds, so a file
// that fell back to older contents can be told from one that was merely not saved again.
constexpr int kRounds = 24;
// The four saves take some 80 milliseconds together in the sanitizer
// build; the kills fall anywhere in the first round or so.
constexpr long kLatestKillUs = 120'000;
// The reader's buffer is sized from this, so the two change together.
constexpr int kPayloadBytes = 3000;
constexpr int kMenuItems = 60;
constexpr int kParagraphs = 150;
constexpr const char* kSettingsFile = "KILL.INI";
constexpr const char* kWordDocument = "C:\\DOCS\\KILL.DOC";
constexpr const char* kRichText = "C:\\DOCS\\KILL.RTF";

// The letter repeats after 26 versions: 1 and 27 both give 'b'. The number that saved_value puts
// in front keeps such versions apart.
std::string payload(int version) { return std::string(kPayloadBytes, static_cast<char>('a' + version % 26)); }

// Version 3 becomes "3:" and 3000 times 'd'. The colon ends the number for atoi when the value is
// read back.
std::string saved_value(int version) { return std::to_string(version) + ":" + payload(version); }

// The single 'v' before the number is what the menu reading skips to get at the version.
std::string item_text(int version, int item) { return "v" + std::to_string(version) + " item " + std::to_string(item); }

// The items go behind the default ones in rising order, and the menu reading relies on that to
// find item n at the default count plus n.
MenuSet menus_of(int version) {
    MenuSet menus = MenuSet::defaults();
    for (int item = 0; item < kMenuItems; ++item)
        menus.add_item(MenuType::Shortcut, "Text", {item_text(version, item), "VELM_Private1"}, -1);
    return menus;
}

// Every paragraph carries the version, so a file put together from two saves differs from
// document_of for either version.
formats::DocumentContent document_of(int version) {
    formats::DocumentContent content;
    for (int i = 0; i < kParagraphs; ++i)
        content.paragraphs.push_back({"Version " + std::to_string(version) + ", paragraph " + std::to_string(i) +
                                          " of a document that is saved again and again.",
                                      "Normal"});
    return content;
}

using Save = std::function<void(int version)>;

// The order is fixed, so a kill in the middle of a pass can leave the earlier files one version
// ahead of the later ones. That is allowed, and each file is therefore judged on its own.
const std::vector<Save>& saves() {
    static const std::vector<Save> all = {
        [](int v) { WritePrivateProfileString("Kill", "Saved", saved_value(v).c_str(), kSettingsFile); },
        [](int v) { save_menus(menus_of(v)); },
        [](int v) { formats::write_document(kWordDocument, formats::Format::Word6, document_of(v)); },
        [](int v) { formats::write_document(kRichText, formats::Format::Rtf, document_of(v)); },
    };
    return all;
}

// The version a file holds, when it holds one whole; 0 when there is no
// file yet, empty when it is damaged or mixed.
using Reading = std::function<std::optional<int>()>;

std::optional<int> version_in_document(const char* path) {
    const formats::ReadResult read = formats::read_document(path);
    // Versions start at 1, so 0 is free to mean that no save of this file has finished yet.
    if (read.failure == formats::Failure::CannotOpen) return 0;
    // The count is checked before front() is used, so an empty document is reported as damaged and
    // never indexed.
    if (!read.ok() || read.content.paragraphs.size() != kParagraphs) return std::nullopt;
    const std::string& first = read.content.paragraphs.front().text;
    // For "Version 12, paragraph 0" atoi starts at the digits and stops at the comma, giving 12.
    const int version = std::atoi(first.c_str() + std::string("Version ").size());
    // The number found is only a claim. Building that version again and comparing all paragraphs
    // shows whether the rest of the file agrees with it.
    if (read.content.paragraphs != document_of(version).paragraphs) return std::nullopt;
    return version;
}

// The names serve as keys of last_seen in the test as well as in its messages.
const std::map<std::string, Reading>& readings() {
    static const std::map<std::string, Reading> all = {
        {"settings",
         []() -> std::optional<int> {
             // The 16 extra bytes hold the version digits, the colon and the final NUL. A value
             // cut short by the buffer would count as damaged.
             char text[kPayloadBytes + 16] = "";
             GetPrivateProfileString("Kill", "Saved", "", text, sizeof text, kSettingsFile);
             if (text[0] == '\0') return 0;
             const int version = std::atoi(text);
             if (text != saved_value(version)) return std::nullopt;
             return version;
         }},
        {"menus",
         []() -> std::optional<int> {
             // Loading starts from the defaults, so a menu that is still not customised afterwards
             // means no saved menus were found, which is version 0.
             MenuSet menus = MenuSet::defaults();
             load_menus(menus);
             // This number has to find the same menu that menus_of fills under the name "Text".
             const Menu* menu = menus.find(MenuType::Shortcut, 21);
             if (!menu->customised) return 0;
             const std::size_t first = MenuSet::defaults().find(MenuType::Shortcut, 21)->items.size();
             // An exact count comes first, because back() and the indexes in the loop below depend
             // on it.
             if (menu->items.size() != first + kMenuItems) return std::nullopt;
             // The version is taken from the last item, and the loop then holds every added item
             // against it, so a mixture of two saves is caught.
             const int version = std::atoi(menu->items.back().text.c_str() + 1);
             for (int item = 0; item < kMenuItems; ++item)
                 if (menu->items[first + item].text != item_text(version, item)) return std::nullopt;
             return version;
         }},
        {"Word document", [] { return version_in_document(kWordDocument); }},
        {"rich text", [] { return version_in_document(kRichText); }},
    };
    return all;
}

class KillTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        // Process number and random number together keep test runs at the same time out of each
        // other's folders.
        root_ = fs::temp_directory_path() / ("velm-kill-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
        fs::create_directories(root_ / "drive_c" / "DOCS");
        fs::create_directories(root_ / "drive_c" / "WINWORD");
    }
    void TearDown() override {
        std::error_code ignored;
        // The overload with an error code does not throw, so a failed clean-up does not fail the
        // test.
        fs::remove_all(root_, ignored);
    }

    // Both the child and the parent boot on the same root. The parent's boot after the kill is the
    // one expected to clear away what the interrupted saves left.
    void boot() const {
        plat::BootOptions options;
        options.root = root_;
        options.clock = plat::ClockMode::Manual;
        options.first_task = "TEST";
        plat::System::boot(options);
    }

    // Starts a child that saves everything again and again from
    // `first_version` on, until its own timer kills it `kill_after_us`
    // microseconds into its first save.
    pid_t start_saving(int first_version, long kill_after_us) const {
        // The fork comes before boot, so the child starts a system of its own; the parent has shut
        // down its system from the round before.
        const pid_t child = ::fork();
        // This returns in the parent, and also when fork fails with -1, which the caller's
        // ASSERT_GT reports.
        if (child != 0) return child;
        boot();
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        // SIGKILL cannot be caught or held back, so no destructor, flush or clean-up runs in the
        // child.
        event.sigev_signo = SIGKILL;
        timer_t timer{};
        itimerspec when{};
        when.it_value.tv_sec = kill_after_us / 1'000'000;
        // The time is split into whole seconds and a rest in nanoseconds: 45,678 microseconds give
        // 0 seconds and 45,678,000 nanoseconds. The interval stays zero, so the timer fires once.
        when.it_value.tv_nsec = (kill_after_us % 1'000'000) * 1000;
        // The timer is set only after boot, so the time counts from the first save. If it cannot
        // be set, _exit leaves without running the test framework in the child, and the parent
        // sees an ordinary exit instead of a kill.
        if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || ::timer_settime(timer, 0, &when, nullptr) != 0)
            ::_exit(1);
        // The loop has no end of its own; the child must not return into the parent's test code.
        for (int version = first_version;; ++version)
            for (const Save& save : saves()) save(version);
    }

    std::set<std::string> names_in(const std::string& folder) const {
        std::set<std::string> names;
        // Only the names directly in the folder are listed, with subfolders among them, which is
        // why "SYSTEM" is allowed in WINDOWS.
        for (const auto& entry : fs::directory_iterator(root_ / "drive_c" / folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    fs::path root_;
};

TEST_F(KillTest, EveryFileHoldsAWholeVersionAfterAKillAndNothingIsLeftBeside) {
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<long> kill_after_us(0, kLatestKillUs);
    std::map<std::string, int> last_seen;
    int next_version = 1;
    int rounds_with_leftovers = 0;
    for (int round = 0; round < kRounds; ++round) {
        const pid_t child = start_saving(next_version, kill_after_us(random));
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A crash or the child's _exit(1) ends here, so the checks below only ever judge files
        // after a real kill.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended otherwise: " << status;

        const std::set<std::string> before_boot = names_in("DOCS");
        // This looks before boot, as boot clears leftovers away. More than two names means
        // something lies beside the two documents; while a document is still missing, a leftover
        // can go uncounted.
        if (before_boot.size() > 2) ++rounds_with_leftovers;
        boot();
        for (const auto& [name, read_version] : readings()) {
            const std::optional<int> version = read_version();
            ASSERT_TRUE(version.has_value()) << name << " is damaged after round " << round;
            // A name not seen before starts at 0 in the map, so the first reading always passes.
            // Later ones may stay equal, when the kill came before the file was saved again.
            EXPECT_GE(*version, last_seen[name]) << name << " went back to an older version";
            last_seen[name] = *version;
            // If the files hold versions 7, 7, 6 and 6, this gives 8, past everything found on the
            // drive.
            next_version = std::max(next_version, *version + 1);
        }
        // The system is shut down before the folders are listed and before the next fork, so the
        // next child does not inherit a running one.
        plat::System::shut_down();
        const std::set<std::string> documents = names_in("DOCS");
        // Names are checked one by one and not as a complete set, because an early kill can come
        // before a file was ever written.
        for (const std::string& name : documents) EXPECT_TRUE(name == "KILL.DOC" || name == "KILL.RTF") << name;
        for (const std::string& name : names_in("WINWORD")) EXPECT_EQ(name, "WINWORD.MNU");
        for (const std::string& name : names_in("WINDOWS"))
            EXPECT_TRUE(name == "WIN.INI" || name == "SYSTEM.INI" || name == kSettingsFile || name == "SYSTEM") << name;
        // One more step, from 8 to 9 in the example above, makes the number rise even in a round
        // where no file was saved.
        next_version += 1;
    }
    // How many kills hit a save halfway depends on timing, so the number is recorded in the test
    // report and not judged.
    RecordProperty("rounds_with_leftovers", rounds_with_leftovers);
    RecordProperty("versions", next_version);
}

}  // namespace
