#pragma once

#include <optional>
#include <string>
#include <string_view>

// An absolute URL with scheme and host, kept as text and split into its parts.
class URL {
public:
    // Absolute URLs only ("scheme://host[:port][/path][?query][#fragment]"); nothing else.
    static std::optional<URL> parse(std::string_view text);

    const std::string& absoluteString() const { return text_; }
    const std::string& scheme() const { return scheme_; }
    const std::string& host() const { return host_; }
    std::optional<int> port() const { return port_; }
    const std::string& path() const { return path_; }
    // Without the "?".
    const std::optional<std::string>& query() const { return query_; }
    const std::optional<std::string>& fragment() const { return fragment_; }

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
    URL() = default;
    void rebuildText();

    std::string text_;
    std::string scheme_;
    std::string authority_;
    std::string host_;
    std::optional<int> port_;
    std::string path_;
    std::optional<std::string> query_;
    std::optional<std::string> fragment_;
};
