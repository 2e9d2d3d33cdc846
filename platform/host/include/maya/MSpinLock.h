// A lock for very short stretches. Not recursive.
#pragma once

#include <atomic>

class MSpinLock {
public:
    void lock()
    {
        // Waking up does not grant the lock: another thread may have taken it first, so each
        // wake-up tries again.
        while (!tryLock())
            m_locked.wait(true, std::memory_order_relaxed);
    }

    void unlock()
    {
        // The store comes before the notify, or a woken thread could find the lock still held and
        // sleep on.
        m_locked.store(false, std::memory_order_release);
        m_locked.notify_one();
    }

    bool tryLock() { return !m_locked.exchange(true, std::memory_order_acquire); }

private:
    std::atomic<bool> m_locked{false};
};
