#pragma once
// Walks a vector of owning or plain pointers and hands out the elements as
// pointers to T, so that a const list gives const elements.
#include <cstddef>
#include <iterator>

template <class T, class Inner>
class CElementIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T* const*;
    using reference = T*;

    CElementIterator() = default;
    explicit CElementIterator(Inner at) : m_at(at) {}

    T* operator*() const { return &**m_at; }
    CElementIterator& operator++() {
        ++m_at;
        return *this;
    }
    CElementIterator operator++(int) {
        CElementIterator was = *this;
        ++m_at;
        return was;
    }
    bool operator==(const CElementIterator& other) const { return m_at == other.m_at; }

private:
    Inner m_at{};
};
