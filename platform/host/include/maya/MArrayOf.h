/*
 * Wraps a std::vector in an interface of unsigned indices and MStatus results. Changes that take
 * an index check it and leave the array as it was on failure, while operator[] checks nothing.
 * Iterators are those of the vector, so growing or removing can invalidate them.
 */
#pragma once

#include <maya/MStatus.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

/// The one implementation behind MIntArray, MStringArray and the other array classes.
template <class T>
class MArrayOf {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    MArrayOf() = default;
    // Explicit, so that a number cannot silently become an array. In an int array, (3) gives three
    // zeros, but {3} picks the list constructor and gives one item of 3.
    explicit MArrayOf(unsigned size, const T& value = T()) : m_items(size, value) {}
    MArrayOf(const T* items, unsigned count) : m_items(items, items + count) {}
    MArrayOf(std::initializer_list<T> items) : m_items(items) {}

    unsigned length() const { return static_cast<unsigned>(m_items.size()); }
    // The index must be below length(); beyond it the behaviour is undefined.
    T& operator[](unsigned index) { return m_items[index]; }
    const T& operator[](unsigned index) const { return m_items[index]; }
    bool operator==(const MArrayOf& other) const { return m_items == other.m_items; }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    MStatus setLength(unsigned length)
    {
        // Growing appends value-initialized items, such as zeros for int; shrinking drops items
        // from the end.
        m_items.resize(length);
        return MS::kSuccess;
    }

    MStatus clear() { return setLength(0); }

    MStatus append(const T& item)
    {
        m_items.push_back(item);
        return MS::kSuccess;
    }

    MStatus set(const T& item, unsigned index)
    {
        if (index >= length())
            return MS::kInvalidParameter;
        m_items[index] = item;
        return MS::kSuccess;
    }

    MStatus insert(const T& item, unsigned index)
    {
        // An index equal to length() is allowed and appends, unlike in set() and remove().
        if (index > length())
            return MS::kInvalidParameter;
        m_items.insert(m_items.begin() + index, item);
        return MS::kSuccess;
    }

    MStatus remove(unsigned index)
    {
        if (index >= length())
            return MS::kInvalidParameter;
        m_items.erase(m_items.begin() + index);
        return MS::kSuccess;
    }

    MStatus copy(const MArrayOf& source)
    {
        m_items = source.m_items;
        return MS::kSuccess;
    }

    /// Copies every item to `destination`, which must have room for length() of them.
    MStatus get(T* destination) const
    {
        std::copy(begin(), end(), destination);
        return MS::kSuccess;
    }

    /// The position of the first equal item, or -1.
    int indexOf(const T& item) const
    {
        const auto found = std::find(begin(), end(), item);
        // The cast makes the result signed, so that -1 can stand for no match.
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

private:
    std::vector<T> m_items;
};
