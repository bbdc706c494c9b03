#pragma once

// The key clicks and signal sounds: a sound file plays through Qt
// Multimedia on the default audio output; without an output, or for a file
// that cannot be played, the system beep sounds instead.

#include <QString>

// Answers whether the file went to an audio output (else the beep sounded).
bool PlaySoundFile(const QString &file);
