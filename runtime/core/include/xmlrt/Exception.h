#pragma once

#include <xmlrt/CoreExport.h>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace xmlrt {

/// What the runtime, and the bindings built on it, raise for a fault in a text or in a call.
class XMLRT_CORE_API Exception : public std::runtime_error {
public:
    explicit Exception(const char* message);
    explicit Exception(const std::string& message, std::size_t line = 0, std::size_t column = 0);

    /// Where in the text a read failed, in characters counted from 1; 0 for any other failure.
    std::size_t getLine() const noexcept { return line_; }
    std::size_t getColumn() const noexcept { return column_; }

private:
    std::size_t line_ = 0;
    std::size_t column_ = 0;
};

} // namespace xmlrt
