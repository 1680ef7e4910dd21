#pragma once

#include <xmlrt/CoreExport.h>

#include <cstddef>
#include <string>
#include <utility>

namespace xmlrt {

/// A byte string that is edited by position. A position beyond the end raises std::out_of_range.
class XMLRT_CORE_API CString {
public:
    enum caseCompare { exact = 0 };

    CString() = default;
    CString(const char* text) : text_(text) {}
    CString(std::string text) : text_(std::move(text)) {}

    /// The first position of `pattern` at or behind `start`, or -1 (all bits set).
    std::size_t index(const CString& pattern, std::size_t start = 0, int /*caseCompare*/ = exact) const
    {
        return text_.find(pattern.text_, start);
    }

    void remove(std::size_t position, std::size_t count) { text_.erase(position, count); }
    void insert(std::size_t position, const CString& text) { text_.insert(position, text.text_); }

    const char* data() const noexcept { return text_.c_str(); }
    std::size_t length() const noexcept { return text_.size(); }

private:
    std::string text_;
};

} // namespace xmlrt
