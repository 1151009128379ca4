// A queue of fixed capacity between threads: what the passes over a file hand from one thread to the next.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace quillane {

// push() waits while the queue is full and pop() while it is empty, so a fast producer never runs more
// than capacity items ahead of a slow consumer. close() ends every wait: push() then refuses, pop()
// hands out what is left and then nothing.
template <typename T> class BoundedQueue {
public:
    explicit BoundedQueue(std::size_t capacity) : m_capacity(capacity > 0 ? capacity : 1) {}
    BoundedQueue(const BoundedQueue&) = delete;
    BoundedQueue& operator=(const BoundedQueue&) = delete;

    // False, and the item dropped, once the queue is closed.
    bool push(T item)
    {
        {
            std::unique_lock lock(m_mutex);
            m_notFull.wait(lock, [&] { return m_closed || m_items.size() < m_capacity; });
            if (m_closed)
                return false;
            m_items.push_back(std::move(item));
        }
        m_notEmpty.notify_one();
        return true;
    }

    // The oldest item; nothing once the queue is closed and empty.
    std::optional<T> pop()
    {
        std::optional<T> item;
        {
            std::unique_lock lock(m_mutex);
            m_notEmpty.wait(lock, [&] { return m_closed || !m_items.empty(); });
            if (m_items.empty())
                return std::nullopt;
            item.emplace(std::move(m_items.front()));
            m_items.pop_front();
        }
        m_notFull.notify_one();
        return item;
    }

    void close()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_closed = true;
        }
        m_notFull.notify_all();
        m_notEmpty.notify_all();
    }

private:
    const std::size_t m_capacity;
    std::mutex m_mutex;
    std::condition_variable m_notFull;
    std::condition_variable m_notEmpty;
    std::deque<T> m_items;
    bool m_closed = false;
};

} // namespace quillane
