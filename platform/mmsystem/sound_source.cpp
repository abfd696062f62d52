/*
 * Turns a sound name, or a wave image in memory, into a decoded wave. A name is looked up in the
 * profile first and otherwise taken as a file; either way the file is located, mapped to a host
 * path and decoded. Each step that fails gives an empty result, which leaves the choice of a
 * substitute to the caller.
 */
#include "sound_source.h"

#include <cstring>

#include "platform/dos_paths.h"
#include "wave_cache.h"
#include "win16/kernel.h"

namespace plat::sound {

namespace {

constexpr const char* kSoundsSection = "sounds";
constexpr const char* kDefaultSoundKey = "SystemDefault";
constexpr int kSoundEntryRoom = 256;
// A RIFF image starts with "RIFF" and the length of what follows.
constexpr std::size_t kRiffHeaderBytes = 8;

// The file part of a [sounds] value ("C:\WINDOWS\DING.WAV,Ding"); empty
// when `name` is no key there.
std::string file_of_sound_entry(const std::string& name) {
    char entry[kSoundEntryRoom] = {};
    // The empty default makes an unknown key read as an empty entry.
    GetProfileString(kSoundsSection, name.c_str(), "", entry, sizeof entry);
    std::string file(entry);
    if (std::size_t comma = file.find(','); comma != std::string::npos) file.erase(comma);
    while (!file.empty() && file.back() == ' ') file.pop_back();
    return file;
}

std::optional<FoundSound> decode_file(const std::string& file) {
    if (file.empty()) return std::nullopt;
    OFSTRUCT found{};
    // OF_EXIST only tests for the file and leaves no handle open, but it fills in the full path.
    // So "chord.wav" can come back as "C:\WINDOWS\CHORD.WAV", which becomes the source.
    if (OpenFile(file.c_str(), &found, OF_EXIST | OF_READ | OF_SHARE_DENY_NONE) == HFILE_ERROR) return std::nullopt;
    std::optional<std::filesystem::path> host = dos::host_path(found.szPathName);
    if (!host) return std::nullopt;
    std::shared_ptr<const Wave> wave = wave_of_file(*host);
    if (!wave) return std::nullopt;
    return FoundSound{found.szPathName, std::move(wave)};
}

DWORD little_endian_dword(const BYTE* at) {
    return static_cast<DWORD>(at[0]) | static_cast<DWORD>(at[1]) << 8 | static_cast<DWORD>(at[2]) << 16 |
           static_cast<DWORD>(at[3]) << 24;
}

}  // namespace

std::optional<FoundSound> find_sound(const std::string& name) {
    // A key takes precedence over a file of the same name. If the key's file cannot be decoded,
    // the name is not tried as a file.
    if (std::string file = file_of_sound_entry(name); !file.empty()) return decode_file(file);
    return decode_file(name);
}

std::optional<FoundSound> default_sound() { return decode_file(file_of_sound_entry(kDefaultSoundKey)); }

// The caller must keep the whole image readable, as its size is known only from its header.
std::shared_ptr<const Wave> wave_in_memory(const void* image) {
    const auto* header = static_cast<const BYTE*>(image);
    if (std::memcmp(header, "RIFF", 4) != 0) return nullptr;
    // The stated length leaves out the first 8 bytes, so a stated 16 means 24 in all.
    const std::size_t length = kRiffHeaderBytes + little_endian_dword(header + 4);
    if (length > kMaxWaveImageBytes) return nullptr;
    std::optional<Wave> wave = decode_wave({static_cast<const std::byte*>(image), length});
    return wave ? std::make_shared<const Wave>(std::move(*wave)) : nullptr;
}

}  // namespace plat::sound
