#pragma once

namespace Gelmora {

/// The namespace of every element of the format, and the prefix it is written with.
inline constexpr char TargetUri[] = "http://example.org/Gelmora";
inline constexpr char TargetPrefix[] = "Gelmora";

} // namespace Gelmora
