/*
 * Synthesises a mono tone sample by sample and puts a WAV header in front of it. Tones and
 * silences alternate in slots of equal length, and the header's sizes are taken from the finished
 * sample data.
 */
#include "cwavwriter.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Poker::tools
{

namespace
{

void put32(QByteArray& out, uint32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void put16(QByteArray& out, uint16_t value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

} // namespace

QByteArray makeToneWav(double from, double to, int milliseconds, int repeats, double volume, int sampleRate)
{
    // At least one sample, as the length is a divisor below. 100 ms at 22050 Hz gives 2205.
    const int toneSamples = std::max(1, sampleRate * milliseconds / 1000);
    repeats = std::max(1, repeats);
    // Three repeats make five slots: even ones sound, odd ones are silent.
    const int total = toneSamples * (2 * repeats - 1);
    // The fade lasts 5 ms (110 samples at 22050 Hz) but at most a quarter of the tone.
    const int edge = std::max(1, std::min(toneSamples / 4, sampleRate / 200));
    QByteArray data;
    data.reserve(total * 2);
    double phase = 0;
    for (int i = 0; i < total; ++i)
    {
        const int slot = i / toneSamples;
        const int at = i % toneSamples;
        double sample = 0;
        if (slot % 2 == 0)
        {
            const double t = static_cast<double>(at) / toneSamples;
            const double frequency = from + (to - from) * t;
            // Summing the phase keeps the wave continuous while the frequency glides.
            phase += 2 * M_PI * frequency / sampleRate;
            double envelope = 1.0;
            if (at < edge)
                envelope = static_cast<double>(at) / edge;
            else if (toneSamples - at < edge)
                envelope = static_cast<double>(toneSamples - at) / edge;
            // A little decay keeps it short and soft.
            envelope *= 1.0 - 0.6 * t;
            sample = std::sin(phase) * envelope * volume;
        }
        // Volume must stay within 1 for the sample to fit 16 bits.
        put16(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(sample * 32767))));
    }
    QByteArray out;
    out.append("RIFF", 4);
    // The 36 counts the header bytes after this field.
    put32(out, static_cast<uint32_t>(36 + data.size()));
    out.append("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, static_cast<uint32_t>(sampleRate));
    put32(out, static_cast<uint32_t>(sampleRate * 2));
    put16(out, 2);
    put16(out, 16);
    out.append("data", 4);
    put32(out, static_cast<uint32_t>(data.size()));
    out.append(data);
    return out;
}

} // namespace Poker::tools
