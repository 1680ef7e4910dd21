#pragma once

#include "Characters.h"
#include "Namespaces.h"

#include <cstddef>
#include <map>
#include <string_view>
#include <vector>

namespace xmlrt {

/// The namespace declarations in force at one point of a text, as a stack, outermost first. It keeps
/// views: the texts given to it must outlive it.
class NamespaceScope {
public:
    struct Binding {
        std::string_view prefix;
        std::string_view uri;
        /// The element for which a reader last listed this binding as used.
        const char* listedFor = nullptr;
        std::size_t shadowed = Unbound;
    };

    static constexpr std::size_t Unbound = static_cast<std::size_t>(-1);
    /// The bindings at the bottom of every stack. find() never gives them.
    enum Builtin : std::size_t { Undeclared, UsualXsi, UsualXsd };

    NamespaceScope() : bindings_{{"", ""}, {"xsi", XsiUri}, {"xsd", XsdUri}}
    {
        push("xml", XmlUri);
        push("", "");
        recent_ = innermost_.begin();
    }
    NamespaceScope(const NamespaceScope&) = delete;
    NamespaceScope& operator=(const NamespaceScope&) = delete;

    std::size_t size() const { return bindings_.size(); }
    Binding& operator[](std::size_t index) { return bindings_[index]; }

    void push(std::string_view prefix, std::string_view uri)
    {
        std::size_t& innermost = innermost_.try_emplace(prefix, Unbound).first->second;
        bindings_.push_back({prefix, uri, nullptr, innermost});
        innermost = bindings_.size() - 1;
    }

    void popTo(std::size_t size)
    {
        for (; bindings_.size() > size; bindings_.pop_back())
            innermost_[bindings_.back().prefix] = bindings_.back().shadowed;
    }

    /// The index of the binding of `prefix`, or Unbound.
    std::size_t find(std::string_view prefix)
    {
        // Documents use one prefix for nearly every name.
        if (!same(recent_->first, prefix)) {
            const auto found = innermost_.find(prefix);
            if (found == innermost_.end())
                return Unbound;
            recent_ = found;
        }
        return recent_->second;
    }

private:
    std::vector<Binding> bindings_;
    // A tree, so that no choice of prefixes can make it slow. Entries stay when their scope ends.
    std::map<std::string_view, std::size_t> innermost_;
    std::map<std::string_view, std::size_t>::const_iterator recent_;
};

} // namespace xmlrt
