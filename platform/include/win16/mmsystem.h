// Sound: playing wave files and wave images held in memory.
#pragma once

#include "win16/types.h"

// Flags of sndPlaySound.
constexpr UINT SND_SYNC = 0x0000;       // return when the sound has ended
constexpr UINT SND_ASYNC = 0x0001;      // return once the sound has started
constexpr UINT SND_NODEFAULT = 0x0002;  // no default sound in place of one that cannot play
constexpr UINT SND_MEMORY = 0x0004;     // the name points at a wave image in memory
constexpr UINT SND_LOOP = 0x0008;       // repeat until the next sndPlaySound (plays asynchronously)
constexpr UINT SND_NOSTOP = 0x0010;     // fail instead of cutting off a sound that is playing

// Plays `sound_name`: a key of the [sounds] section of WIN.INI (whose value
// names a file, "C:\WINDOWS\CHIMES.WAV,Chimes"), else a wave file's DOS path,
// searched for like OpenFile searches; with SND_MEMORY a RIFF wave image.
// A null name stops the sound that is playing.
//
// TRUE when the sound asked for started (with SND_SYNC: and has ended).
// FALSE when it cannot be found or decoded; then, unless SND_NODEFAULT is
// given, the default sound (the "SystemDefault" key of [sounds]) plays in
// its place, and the answer is FALSE all the same. FALSE, with nothing
// changed, when SND_NOSTOP is given and a sound is still playing.
//
// A synchronous sound lets the other tasks run while the caller waits for
// its end on the platform clock.
BOOL sndPlaySound(LPCSTR sound_name, UINT flags);
