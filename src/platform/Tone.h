#pragma once

namespace myovera {

// Tone output. Requests are queued and played one after the other, so a
// sequence of tones and pauses sounds as written without blocking the program.
class Tone {
public:
    virtual ~Tone() = default;

    virtual void play(int frequencyHz, int durationMs) = 0;
    virtual void pause(int durationMs) = 0; // silence between tones of a sequence
    virtual void beep() = 0;                // the short default signal

    // Blocks at most maxMs until everything queued has sounded (program end).
    virtual void drain(int maxMs) = 0;
};

} // namespace myovera
