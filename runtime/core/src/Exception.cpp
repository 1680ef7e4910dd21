/*
 * Builds errors from a message, with the line and column where a position is known.
 */
#include <xmlrt/Exception.h>

namespace xmlrt {

Exception::Exception(const char* message) : std::runtime_error(message) {}

Exception::Exception(const std::string& message, std::size_t line, std::size_t column)
    : std::runtime_error(message), line_(line), column_(column)
{
}

} // namespace xmlrt
