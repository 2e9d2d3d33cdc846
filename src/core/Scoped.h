// Guards that undo something when their scope ends.
#pragma once

#include <utility>

/// Holds an MSpinLock or MMutexLock. (std::lock_guard would do; this spares every user the <mutex> header.)
template <class Lock>
class [[nodiscard]] ScopedLock {
public:
    explicit ScopedLock(Lock& lock) : m_Lock(lock) { m_Lock.lock(); }
    ~ScopedLock() { m_Lock.unlock(); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    Lock& m_Lock;
};

/// Raises a flag, then puts back what it held, so that nested guards lower it only once.
class [[nodiscard]] ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : m_Flag(flag), m_bPrevious(std::exchange(flag, true)) {}
    ~ScopedFlag() { m_Flag = m_bPrevious; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& m_Flag;
    bool m_bPrevious;
};
