#pragma once

#include "Task.h"

namespace myovera {

// Options and device information (states 81 to 83).
class OptionsTask final : public Task {
public:
    using Task::Task;

    quint8 base() const override;
    bool showState(quint8 state) override;
    void advance(bool forward) override;
};

} // namespace myovera
