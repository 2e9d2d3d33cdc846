// A list of distinct items in the order of their insertion, from which any item is removed in constant time.
#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace host {

/// `T{}` marks a gap and cannot be an item. Copy items() before a loop that may change the list.
template <class T, class Hash = std::hash<T>>
class IndexedList {
public:
    void add(const T& item)
    {
        m_items.push_back(item);
        if (m_positions)
            (*m_positions)[item] = m_items.size() - 1;
    }

    void remove(const T& item)
    {
        const std::size_t position = find(item);
        if (position == m_items.size())
            return;
        if (m_positions)
            m_positions->erase(item);
        if (position + 1 == m_items.size()) {
            m_items.pop_back();
            return;
        }
        m_items[position] = T{};
        if (++m_gaps > m_items.size() / 2)
            closeGaps();
    }

    /// `item` must be in the list, and `successor` not.
    void replace(const T& item, const T& successor)
    {
        const std::size_t position = find(item);
        if (m_positions) {
            m_positions->erase(item);
            (*m_positions)[successor] = position;
        }
        m_items[position] = successor;
    }

    const std::vector<T>& items() const
    {
        closeGaps();
        return m_items;
    }

    bool contains(const T& item) const { return find(item) != m_items.size(); }
    std::size_t size() const { return m_items.size() - m_gaps; }
    bool empty() const { return size() == 0; }
    const T& operator[](std::size_t index) const { return items()[index]; }
    auto begin() const { return items().begin(); }
    auto end() const { return items().end(); }

private:
    static constexpr std::size_t kLongestScan = 16;

    std::size_t find(const T& item) const
    {
        if (m_items.size() <= kLongestScan)
            return std::find(m_items.begin(), m_items.end(), item) - m_items.begin();
        if (!m_positions) {
            m_positions = std::make_unique<Positions>();
            for (std::size_t i = 0; i < m_items.size(); ++i)
                (*m_positions)[m_items[i]] = i;
        }
        const auto found = m_positions->find(item);
        return found == m_positions->end() ? m_items.size() : found->second;
    }

    void closeGaps() const
    {
        if (m_gaps == 0)
            return;
        std::erase(m_items, T{});
        m_gaps = 0;
        m_positions.reset();
    }

    using Positions = std::unordered_map<T, std::size_t, Hash>;
    mutable std::vector<T> m_items;
    mutable std::size_t m_gaps = 0;
    mutable std::unique_ptr<Positions> m_positions; // built when a long list is first searched
};

} // namespace host
