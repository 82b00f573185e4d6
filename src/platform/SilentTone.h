#pragma once

#include "Tone.h"

namespace myovera {

// A tone output that stays silent: for tools and benchmarks that run the
// program without anybody listening.
class SilentTone final : public Tone {
public:
    void play(int, int) override {}
    void pause(int) override {}
    void beep() override {}
    void drain(int) override {}
};

} // namespace myovera
