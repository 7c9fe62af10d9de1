#pragma once
// Holds a busy flag up for as long as it lives, also when the work leaves by an exception.
namespace torpi {

class Varaus {
public:
    explicit Varaus(bool& lippu) : lippu_(lippu) { lippu_ = true; }
    ~Varaus() { lippu_ = false; }
    Varaus(const Varaus&) = delete;
    Varaus& operator=(const Varaus&) = delete;

private:
    bool& lippu_;
};

} // namespace torpi
