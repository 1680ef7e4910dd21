/*
 * Checks values and counts against the limits of a schema and collects what fails as messages, in
 * a tree of validators. Each check returns whether it passed and records a finding if not, so a
 * caller can go on and gather more. A child is filled in first and then handed to its parent
 * through isValid(), which merges its verdict. getFindings() walks the tree and builds the path of
 * each message from the names on the way down.
 */
#include "Characters.h"
#include "Pattern.h"

#include <xmlrt/XmlValidator.h>

#include <charconv>
#include <functional>

namespace xmlrt {
namespace {

std::string normalized(const std::string& text, XmlValidator::WhiteSpace whiteSpace)
{
    return whiteSpace == XmlValidator::Collapse ? collapseWhiteSpace(text) : text;
}

} // namespace

std::size_t stringHash(const std::string& text) noexcept
{
    return std::hash<std::string>()(text);
}

XmlSchemaException::XmlSchemaException(std::string path, const std::string& message)
    : Exception(path.empty() ? message : path + ": " + message), path_(std::move(path))
{
}

void XmlValidator::clear() noexcept
{
    valid_ = true;
    messages_.clear();
    children_.clear();
}

void XmlValidator::addFinding(std::string message)
{
    valid_ = false;
    messages_.push_back(std::move(message));
}

// Returns false in all cases, so that a check can end in `|| reject(...)`. The checks pass the
// text as given, not as normalised, for the message to quote.
bool XmlValidator::reject(std::string_view subject, const std::string& text, const std::string& reason)
{
    addFinding(std::string(subject) + " \"" + text + "\" " + reason);
    return false;
}

bool XmlValidator::checkEnumerations(const std::string& text, const HashSet<std::string>& allowed,
                                     WhiteSpace whiteSpace, std::string_view subject)
{
    return allowed.contains(normalized(text, whiteSpace)) || reject(subject, text, "is not an allowed value");
}

bool XmlValidator::checkPatterns(const std::string& text, const std::vector<std::string>& patterns,
                                 WhiteSpace whiteSpace, std::string_view subject)
{
    const std::string value = normalized(text, whiteSpace);
    bool passed = true;
    // Every pattern has to match, and one that is not understood counts as a failure. The loop
    // goes on after a failure, so each gets its own finding.
    for (const std::string& pattern : patterns) {
        const Match match = matchPattern(pattern, value);
        if (match == Match::No)
            passed = reject(subject, text, "does not match the pattern " + pattern);
        else if (match == Match::NotUnderstood)
            passed =
                reject(subject, text, "cannot be checked: the pattern " + pattern + " is not understood");
    }
    return passed;
}

bool XmlValidator::checkFraction(const std::string& text, const std::string& digits, WhiteSpace whiteSpace,
                                 std::string_view subject)
{
    std::size_t allowed = 0;
    const char* const end = digits.data() + digits.size();
    const auto [last, error] = std::from_chars(digits.data(), end, allowed);
    // The whole string must be a number without a sign; an empty one, -1 and 2x are refused.
    if (error != std::errc() || last != end)
        return reject(subject, text, "cannot be checked: \"" + digits + "\" is no number of digits");

    const std::string value = normalized(text, whiteSpace);
    // With 2 digits allowed, 3.145 has 5 - 1 - 1 = 3 and fails; a value without a point passes.
    const std::size_t point = value.find('.');
    return point == value.npos || value.size() - point - 1 <= allowed ||
           reject(subject, text, "has more than " + digits + " fraction digits");
}

// A negative maximum means no upper bound.
bool XmlValidator::checkVectorBounds(int count, int minimum, int maximum, std::string_view subject)
{
    if (count >= minimum && (maximum < 0 || count <= maximum))
        return true;
    addFinding(
        std::string(subject) + " occurs " + std::to_string(count) + " times, expected " +
        (count < minimum ? "at least " + std::to_string(minimum) : "at most " + std::to_string(maximum)));
    return false;
}

bool XmlValidator::isValid(XmlValidator child)
{
    // The verdict is merged before the child is moved from, and the child is kept for its
    // messages.
    valid_ = valid_ && child.valid_;
    return children_.emplace_back(std::move(child)).valid_;
}

std::vector<XmlSchemaException> XmlValidator::getFindings() const
{
    std::vector<XmlSchemaException> findings;
    collectFindings({}, findings);
    return findings;
}

// The recursion is as deep as the schema, whatever the document.
void XmlValidator::collectFindings(const std::string& path, std::vector<XmlSchemaException>& findings) const
{
    for (const std::string& message : messages_)
        findings.emplace_back(path, message);
    for (const XmlValidator& child : children_) {
        if (child.valid_)
            continue;
        std::string childPath = path;
        // Below the path order, a Single child named id gives order/id, a child named item at
        // position 2 gives order/item[2], and an Inline child keeps the path as it is.
        if (child.position_ != Inline) {
            childPath += path.empty() ? child.name_ : '/' + child.name_;
            if (child.position_ != Single)
                childPath += '[' + std::to_string(child.position_) + ']';
        }
        child.collectFindings(childPath, findings);
    }
}

} // namespace xmlrt
