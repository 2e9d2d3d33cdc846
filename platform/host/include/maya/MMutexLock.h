// A lock that puts waiting threads to sleep. Not recursive.
#pragma once

#include <mutex>

class MMutexLock {
public:
    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }
    bool tryLock() { return m_mutex.try_lock(); }

private:
    std::mutex m_mutex;
};
