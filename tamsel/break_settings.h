// The break reminder's settings and their place in TAMSEL.INI.
#pragma once

#include <string>

#include "win16/types.h"

struct CBreakSettings {
    short m_nMinutes = 15;        // kept in the file; nothing depends on it
    short m_nBreakLength = 3;     // minutes without input that count as a break
    short m_nBreakInterval = 20;  // minutes of work after which a break is due
    short m_nSoundType = 0;       // 0 plays the wave file; else beep and dialog
    std::string m_strWaveFile;    // the wave file of the sound reminder
};

// The method that plays the wave file; any other value shows the dialog.
constexpr short kPlaySoundType = 0;

// The settings file of the program at `program_path`: its file name with
// the extension INI and no directory, so the profile functions keep it in
// the Windows directory ("C:\TAMSEL\TAMSEL.EXE" gives "TAMSEL.INI").
std::string SettingsFileName(const std::string& program_path);

// Fills `settings` from the file; a missing file, section or key gives the
// default. An empty wave file becomes DEFAULT.WAV in the program's own
// directory (written to the file only by the next save).
void LoadSettings(CBreakSettings& settings, const std::string& program_path);
void SaveSettings(const CBreakSettings& settings, const std::string& program_path);
