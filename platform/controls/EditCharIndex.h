// EditCharIndex: converts between character positions and byte offsets of a UTF-8
// text without walking it from the start on every call. The owner keeps the text
// and calls Rebuild after every change; ASCII text converts directly, other text
// through a byte offset kept for every 64th character.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform::ctl {

class EditCharIndex {
public:
    explicit EditCharIndex(const std::string& text) : m_text(text) {}
    EditCharIndex(const EditCharIndex&) = delete;
    EditCharIndex& operator=(const EditCharIndex&) = delete;

    void Rebuild();
    int Length() const { return m_length; }
    // Both clamp: positions to [0, Length()], bytes to [0, size].
    size_t ByteOf(int pos) const;
    int CharOf(size_t byte) const;

private:
    static constexpr int kStep = 64;

    const std::string& m_text;
    int m_length = 0;
    bool m_ascii = true;
    std::vector<size_t> m_marks;   // byte offset of character k * kStep
};

} // namespace platform::ctl
