/*
 * Keeps tone requests in the order they arrive, so that a test can compare the whole sequence or
 * count the tones of one frequency without sound or waiting.
 */
#pragma once

#include "platform/Tone.h"

#include <QList>
#include <algorithm>

namespace myovera::test {

// Records every tone request instead of sounding it.
class RecordingTone final : public Tone {
public:
    struct Request {
        enum Kind { Play, Pause, Beep } kind;
        int frequencyHz;
        int durationMs;
        // Compares all three fields; those a kind has no use for are 0, so a 200 ms pause equals
        // {Pause, 0, 200}.
        bool operator==(const Request&) const = default;
    };

    void play(int frequencyHz, int durationMs) override {
        requests.append({Request::Play, frequencyHz, durationMs});
    }
    void pause(int durationMs) override { requests.append({Request::Pause, 0, durationMs}); }
    void beep() override { requests.append({Request::Beep, 0, 0}); }
    void drain(int) override {}

    int count(int frequencyHz) const {
        return int(std::count_if(requests.begin(), requests.end(), [&](const Request& r) {
            return r.kind == Request::Play && r.frequencyHz == frequencyHz;
        }));
    }

    QList<Request> requests;
};

} // namespace myovera::test
