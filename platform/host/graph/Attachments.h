// State that other parts of the host keep with a node or with the host: one object per C++ type, made on first use.
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

namespace host {

class Attachments {
public:
    Attachments() = default;
    Attachments(const Attachments&) = delete;
    ~Attachments() { clear(); }

    template <class T>
    T* find() const
    {
        for (const Entry& entry : m_entries)
            if (entry.type == typeid(T))
                return static_cast<T*>(entry.object.get());
        return nullptr;
    }

    template <class T>
    T& get()
    {
        if (T* found = find<T>())
            return *found;
        const auto made = std::make_shared<T>();
        m_entries.push_back({typeid(T), made});
        return *made;
    }

    /// Destroys the newest first, so that an object may use older ones to the end.
    void clear()
    {
        while (!m_entries.empty()) {
            const Entry last = std::move(m_entries.back());
            m_entries.pop_back();
        }
    }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> object;
    };
    std::vector<Entry> m_entries;
};

} // namespace host
