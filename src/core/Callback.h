// Owns one Maya callback and removes it when it dies, so that no callback outlives its client or the library.
#pragma once

#include <maya/MMessage.h>

#include <utility>

/// Takes the result of any of Maya's add...Callback functions, which is 0 when the registration failed:
///
///     m_TimeChangedCallbackID = MDGMessage::addTimeChangeCallback(timeChangedCallback, this, &status);
class Callback {
public:
    Callback() = default;
    Callback(MCallbackId id) : m_Id(id) {}
    Callback(Callback&& other) noexcept : m_Id(std::exchange(other.m_Id, 0)) {}
    ~Callback() { remove(); }

    Callback& operator=(Callback&& other) noexcept
    {
        const MCallbackId id = std::exchange(other.m_Id, 0);
        remove();
        m_Id = id;
        return *this;
    }

    explicit operator bool() const { return m_Id != 0; }

    void remove()
    {
        if (m_Id != 0)
            MMessage::removeCallback(std::exchange(m_Id, 0));
    }

private:
    MCallbackId m_Id = 0;
};
