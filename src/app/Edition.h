#pragma once

namespace myovera {

// Which of the two programs runs: chosen in main() and asked by the code.
class Edition {
public:
    enum Kind { Workstation, Compact };

    constexpr explicit Edition(Kind kind) : kind_(kind) {}
    constexpr bool isCompact() const { return kind_ == Compact; }
    constexpr bool isWorkstation() const { return kind_ == Workstation; }

private:
    Kind kind_;
};

} // namespace myovera
