/*
 * Reads and writes the reminder's settings through the Windows profile functions, all in one
 * section of a file named after the program. Loading and saving both derive that name from the
 * program's path, so they meet in the same file as long as they are given the same path. Numbers
 * pass through 16-bit values and no range is checked here.
 */
#include "break_settings.h"

#include "win16/kernel.h"

namespace {

constexpr const char* kSection = "Tamsel";
constexpr const char* kMinutesKey = "Minutes";
constexpr const char* kBreakLengthKey = "BreakLength";
constexpr const char* kBreakIntervalKey = "BreakInterval";
constexpr const char* kSoundTypeKey = "PlaySoundType";
constexpr const char* kWaveFileKey = "WaveFile";
constexpr const char* kDefaultWaveFile = "DEFAULT.WAV";
constexpr const char* kSettingsExtension = "INI";
// Room for a wave file path read from the file, the terminating zero included.
constexpr int kWaveFileRoom = 1024;

// The cast keeps the low 16 bits, so an entry of 65535 comes back as -1.
short read_short(const char* key, short fallback, const std::string& file) {
    return static_cast<short>(GetPrivateProfileInt(kSection, key, fallback, file.c_str()));
}

void write_number(const char* key, short value, const std::string& file) {
    char text[kWsprintfLimit];
    wsprintf(text, "%d", static_cast<int>(value));
    WritePrivateProfileString(kSection, key, text, file.c_str());
}

// The program's directory with its backslash, or nothing when the path has none.
std::string directory_of(const std::string& path) {
    const std::size_t slash = path.rfind('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::string SettingsFileName(const std::string& program_path) {
    std::string name = program_path.substr(directory_of(program_path).size());
    // The directory is already cut off, so a dot in a directory name does no harm:
    // C:\APPS.1\TAMSEL still gives TAMSEL.INI.
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
    return name + "." + kSettingsExtension;
}

void LoadSettings(CBreakSettings& settings, const std::string& program_path) {
    const std::string file = SettingsFileName(program_path);
    // A fresh object carries the defaults from the member initialisers, so they are written down
    // in one place only.
    const CBreakSettings defaults;
    settings.m_nMinutes = read_short(kMinutesKey, defaults.m_nMinutes, file);
    settings.m_nBreakLength = read_short(kBreakLengthKey, defaults.m_nBreakLength, file);
    settings.m_nBreakInterval = read_short(kBreakIntervalKey, defaults.m_nBreakInterval, file);
    settings.m_nSoundType = read_short(kSoundTypeKey, defaults.m_nSoundType, file);
    char wave[kWaveFileRoom] = {};
    // A path of more than 1023 characters is cut to fit, the last byte being kept for the
    // terminating zero.
    GetPrivateProfileString(kSection, kWaveFileKey, "", wave, sizeof wave, file.c_str());
    settings.m_strWaveFile = wave;
    if (settings.m_strWaveFile.empty()) settings.m_strWaveFile = directory_of(program_path) + kDefaultWaveFile;
}

void SaveSettings(const CBreakSettings& settings, const std::string& program_path) {
    const std::string file = SettingsFileName(program_path);
    write_number(kMinutesKey, settings.m_nMinutes, file);
    // Writes the path as it stands, including a default filled in by LoadSettings. From then on
    // the file names that full path, even if the program is moved.
    WritePrivateProfileString(kSection, kWaveFileKey, settings.m_strWaveFile.c_str(), file.c_str());
    write_number(kBreakLengthKey, settings.m_nBreakLength, file);
    write_number(kBreakIntervalKey, settings.m_nBreakInterval, file);
    write_number(kSoundTypeKey, settings.m_nSoundType, file);
}
