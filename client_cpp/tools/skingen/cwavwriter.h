#pragma once

#include <QByteArray>

namespace Poker::tools
{

// A short tone as a 16-bit mono PCM WAV file: a sine from `from` to `to` Hz (a glide when
// they differ) with soft edges, `repeats` times with a gap of the same length between.
QByteArray makeToneWav(double from, double to, int milliseconds, int repeats = 1, double volume = 0.5,
                       int sampleRate = 22050);

} // namespace Poker::tools
