#pragma once

namespace xmlrt {

/// Opens the load-time statics of a binding's source unit. This runtime keeps numbers as text, so
/// there is no decimal arithmetic for it to set up.
struct DecimalInit {
    DecimalInit() noexcept {} // not trivial, or compilers would call each such static unused
};

} // namespace xmlrt
