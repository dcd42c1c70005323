#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quil_platform {

// An absolute URL with scheme and host: one string and the ranges of its parts, so a copy is one
// allocation.
class URL {
public:
    // Absolute URLs only ("scheme://host[:port][/path][?query][#fragment]"); nothing else.
    static std::optional<URL> parse(std::string_view text);

    const std::string& absoluteString() const { return text_; }
    std::string_view scheme() const { return part(scheme_); }
    // Without brackets for IPv6 hosts.
    std::string_view host() const { return part(host_); }
    std::optional<int> port() const { return port_; }
    std::string_view path() const { return part(path_); }
    // Without the "?".
    std::optional<std::string_view> query() const { return optionalPart(query_); }
    std::optional<std::string_view> fragment() const { return optionalPart(fragment_); }

    // Joins with exactly one "/"; characters not allowed in a path are percent-escaped, "/" kept.
    // A valid "%XX" escape is kept as it is, so segments made by percentEncodePathSegment are not
    // escaped twice; a "%" that starts no escape becomes "%25".
    URL appendingPathComponent(std::string_view component) const;
    // Appends an already encoded query after any existing one, joined by "&".
    URL appendingQuery(std::string_view encodedQuery) const;

    // Escapes everything but unreserved characters ("/" included): for ids put into a path.
    static std::string percentEncodePathSegment(std::string_view segment);

    friend bool operator==(const URL& a, const URL& b) { return a.text_ == b.text_; }

private:
    // Offset and length of a part within text_.
    struct Range {
        std::size_t start = 0;
        std::size_t length = 0;
        std::size_t end() const { return start + length; }
    };

    URL() = default;
    std::string_view part(Range range) const { return std::string_view(text_).substr(range.start, range.length); }
    std::optional<std::string_view> optionalPart(const std::optional<Range>& range) const {
        return range ? std::optional<std::string_view>(part(*range)) : std::nullopt;
    }
    // Inserts `text` at `position` (or replaces `replaced` characters there) and moves the query
    // and fragment ranges that follow.
    void splice(std::size_t position, std::size_t replaced, std::string_view text);

    std::string text_;
    Range scheme_;
    Range host_;
    std::optional<int> port_;
    Range path_;
    std::optional<Range> query_;
    std::optional<Range> fragment_;
};

}  // namespace quil_platform
