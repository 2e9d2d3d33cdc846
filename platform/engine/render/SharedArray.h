// An immutable array that keeps its storage alive, so that a snapshot need not copy the graph's arrays.
#pragma once

#include <memory>
#include <span>
#include <vector>

namespace engine::render {

template <class T>
class SharedArray : public std::span<const T> {
public:
    SharedArray() = default;
    SharedArray(std::span<const T> items, std::shared_ptr<const void> owner)
        : std::span<const T>(items), m_owner(std::move(owner))
    {
    }
    SharedArray(std::vector<T> items) : SharedArray(std::make_shared<const std::vector<T>>(std::move(items))) {}

    bool has(int index) const { return index >= 0 && static_cast<size_t>(index) < this->size(); }
    T valueOr(size_t index, const T& fallback) const { return index < this->size() ? (*this)[index] : fallback; }

private:
    explicit SharedArray(const std::shared_ptr<const std::vector<T>>& items) : SharedArray(*items, items) {}

    std::shared_ptr<const void> m_owner;
};

} // namespace engine::render
