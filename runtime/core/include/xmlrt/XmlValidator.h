#pragma once

#include <xmlrt/Exception.h>
#include <xmlrt/HashSet.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace xmlrt {

/// One finding of a validation. It is collected, never thrown; what() starts with the path.
class XMLRT_CORE_API XmlSchemaException : public Exception {
public:
    XmlSchemaException(std::string path, const std::string& message);

    /// The way down from the element validated, like "Block/Item[3]"; empty for that element itself.
    const std::string& getPath() const noexcept { return path_; }

private:
    std::string path_;
};

/// Collects the findings of one element, and the validators of its children.
///
/// Each check returns whether it passed and records a finding if not. `subject` is what the finding
/// calls the attribute or child that was checked.
class XMLRT_CORE_API XmlValidator {
public:
    enum WhiteSpace { Preserve = 0, Collapse = 2 };

    /// The positions that are no place in a list: an only child, and content without an element of its
    /// own, which paths leave out.
    static constexpr std::size_t Single = 0;
    static constexpr std::size_t Inline = static_cast<std::size_t>(-1);

    /// `position` is the element's place in its list, counted from 1.
    explicit XmlValidator(std::string name, std::size_t position = Single)
        : name_(std::move(name)), position_(position)
    {
    }

    /// Drops the findings and the children.
    void clear() noexcept;
    void addFinding(std::string message);

    bool checkEnumerations(const std::string& text, const HashSet<std::string>& allowed,
                           WhiteSpace whiteSpace, std::string_view subject = "value");

    /// Each pattern must match the whole text. Literals, classes, `?`, `*` and `+` are understood; any
    /// other pattern is a finding.
    bool checkPatterns(const std::string& text, const std::vector<std::string>& patterns,
                       WhiteSpace whiteSpace, std::string_view subject = "value");

    /// At most `digits` characters may follow the first "." of the text.
    template <class Text>
    bool checkFractionDigits(const Text& text, const std::string& digits, WhiteSpace whiteSpace,
                             std::string_view subject = "value")
    {
        return checkFraction(text, digits, whiteSpace, subject);
    }

    /// A `maximum` of -1 is none.
    bool checkVectorBounds(int count, int minimum, int maximum, std::string_view subject = "child");

    /// Takes in a child's validator with its findings, and returns the child's verdict.
    bool isValid(XmlValidator child);
    /// The verdict: true unless this validator or one below it holds a finding.
    bool isValid() const noexcept { return valid_; }

    const std::string& getName() const noexcept { return name_; }
    /// The validators taken in, valid ones too, in order.
    const std::vector<XmlValidator>& getChildren() const noexcept { return children_; }
    /// The findings of the whole tree, an element's own before those of its children.
    std::vector<XmlSchemaException> getFindings() const;

private:
    bool checkFraction(const std::string& text, const std::string& digits, WhiteSpace whiteSpace,
                       std::string_view subject);
    bool reject(std::string_view subject, const std::string& text, const std::string& reason);
    void collectFindings(const std::string& path, std::vector<XmlSchemaException>& findings) const;

    std::string name_;
    std::size_t position_;
    bool valid_ = true;
    std::vector<std::string> messages_;
    std::vector<XmlValidator> children_;
};

} // namespace xmlrt
