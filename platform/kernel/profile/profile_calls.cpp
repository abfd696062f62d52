// The profile calls of the kernel, over the cached settings file.
#include <optional>
#include <string_view>

#include "caller_buffer.h"
#include "ini_document.h"
#include "ini_text.h"
#include "profile_cache.h"
#include "profile_location.h"
#include "profile_number.h"
#include "win16/kernel/profile.h"

namespace {

using plat::profile::IniDocument;
using Edit = plat::profile::ProfileCache::Edit;

}  // namespace

// Looks up inside the cache callback and leaves the outcome in `copied`. It stays empty for a null
// section, a file that cannot be read, or a missing section or key, and all of these end in the
// fallback below. A null entry asks for the section's key names instead of a value.
int GetPrivateProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault, LPSTR lpszReturnBuffer,
                            int cbReturnBuffer, LPCSTR lpszFilename) {
    // Without room for even a terminator nothing can be stored, so the buffer is left untouched.
    if (lpszReturnBuffer == nullptr || cbReturnBuffer < 1) return 0;
    std::optional<int> copied;
    // A null section name asks for nothing that a 16-bit settings file
    // answers: it reads as a section that does not exist.
    if (lpszSection != nullptr) {
        plat::profile::cache().read(lpszFilename, [&](const IniDocument& document) {
            if (lpszEntry == nullptr) {
                if (document.has_section(lpszSection))
                    copied = plat::profile::copy_name_list(document.keys(lpszSection), lpszReturnBuffer,
                                                           cbReturnBuffer);
            } else if (const auto value = document.value(lpszSection, lpszEntry)) {
                // The value is a view into the cached document, so it must be copied before the
                // callback returns and the lock is released. A key with an empty value still sets
                // `copied`, so the default is not used for it.
                copied = plat::profile::copy_to_buffer(plat::profile::strip_quotes(*value), lpszReturnBuffer,
                                                       cbReturnBuffer);
            }
        });
    }
    if (copied) return *copied;
    // A missing section lists no keys; a missing entry gives the default.
    if (lpszEntry == nullptr) return plat::profile::copy_name_list({}, lpszReturnBuffer, cbReturnBuffer);
    // The default is copied as given; quotes are stripped only from values found in the file.
    return plat::profile::copy_to_buffer(lpszDefault != nullptr ? lpszDefault : "", lpszReturnBuffer,
                                         cbReturnBuffer);
}

UINT GetPrivateProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault, LPCSTR lpszFilename) {
    // A default of -1 comes back as the largest UINT, because the result is unsigned.
    const auto fallback = static_cast<UINT>(nDefault);
    std::optional<UINT> number;
    if (lpszSection != nullptr && lpszEntry != nullptr) {
        plat::profile::cache().read(lpszFilename, [&](const IniDocument& document) {
            // Quotes go first, so "12" in quotes reads as 12. An existing but empty value also
            // gives the default.
            if (const auto value = document.value(lpszSection, lpszEntry))
                number = plat::profile::read_profile_number(plat::profile::strip_quotes(*value), fallback);
        });
    }
    return number.value_or(fallback);
}

// The null arguments choose the action: all three null drops the cached copy, a null entry removes
// the section, and a null string removes the key. Otherwise the value is set. Names and values are
// checked before the file is touched.
BOOL WritePrivateProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszString, LPCSTR lpszFilename) {
    if (lpszSection == nullptr && lpszEntry == nullptr && lpszString == nullptr)
        return plat::profile::cache().flush(lpszFilename) ? TRUE : FALSE;
    if (lpszSection == nullptr || !plat::profile::writable_section_name(lpszSection)) return FALSE;
    if (lpszEntry != nullptr && !plat::profile::writable_key(lpszEntry)) return FALSE;
    if (lpszString != nullptr && !plat::profile::writable_value(lpszString)) return FALSE;

    const bool done = plat::profile::cache().modify(lpszFilename, [&](IniDocument& document) {
        // Removing something that is absent counts as success: Unchanged makes modify() return
        // true without writing.
        if (lpszEntry == nullptr) return document.remove_section(lpszSection) ? Edit::Changed : Edit::Unchanged;
        if (lpszString == nullptr)
            return document.remove_key(lpszSection, lpszEntry) ? Edit::Changed : Edit::Unchanged;
        document.set(lpszSection, lpszEntry, lpszString);
        // Reported even when the value was the same already; modify() compares the bytes and skips
        // a needless write.
        return Edit::Changed;
    });
    return done ? TRUE : FALSE;
}

// The system-wide calls differ from the private ones only in the file, whose bare name leads to
// the Windows directory.
int GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault, LPSTR lpszReturnBuffer,
                     int cbReturnBuffer) {
    return GetPrivateProfileString(lpszSection, lpszEntry, lpszDefault, lpszReturnBuffer, cbReturnBuffer,
                                   plat::profile::kSystemSettingsFile);
}

UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault) {
    return GetPrivateProfileInt(lpszSection, lpszEntry, nDefault, plat::profile::kSystemSettingsFile);
}

BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszString) {
    return WritePrivateProfileString(lpszSection, lpszEntry, lpszString, plat::profile::kSystemSettingsFile);
}
