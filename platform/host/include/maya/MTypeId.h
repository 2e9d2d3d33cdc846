// The number that identifies a node or data type.
#pragma once

class MTypeId {
public:
    constexpr MTypeId() = default;
    constexpr MTypeId(unsigned id) : m_id(id) {}

    constexpr unsigned id() const { return m_id; }
    constexpr bool operator==(const MTypeId&) const = default;

private:
    unsigned m_id = 0;
};
