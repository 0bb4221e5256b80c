#pragma once

// The time the platform runs on. `now()` gives monotonic seconds for
// scheduling and media time; wall time (seconds since 1970, for dates) is a
// wall origin fixed when the clock is made plus those seconds, so dates move
// exactly with the run loop's time, real or virtual.

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    [[nodiscard]] virtual double now() const = 0;

    // A virtual clock moves only when the run loop moves it; a real one moves
    // by itself and the run loop waits for it.
    [[nodiscard]] virtual bool isVirtual() const = 0;

    [[nodiscard]] double timeIntervalSince1970() const { return m_wallOrigin + now(); }
    [[nodiscard]] double wallOrigin() const { return m_wallOrigin; }

protected:
    explicit Clock(double wallOrigin)
        : m_wallOrigin(wallOrigin)
    {
    }

private:
    double m_wallOrigin;
};

}
