#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quil_platform {

// Any link a person can be sent to, as the platform's URL(string:) reads it: an absolute URL of
// any scheme ("tel://0100", "mailto:a@b.example", "https://maps.example/?q=x") or a reference
// without a scheme ("www.example.com"). The text is kept exactly as given. The HTTP stack's `URL`
// (absolute, with a host) is a narrower type.
class URLReference {
public:
    // Nothing for an empty text, a character outside printable ASCII or the unsafe set
    // (blank, " < > \ ^ ` { | }), a "%" that starts no two-digit hex escape, a second "#", or a
    // text whose part before its first ":" (ahead of any "/", "?" or "#") is not a valid scheme.
    static std::optional<URLReference> parse(std::string_view text);

    const std::string& absoluteString() const { return text_; }
    // The scheme without its ":"; nothing for a reference without one.
    std::optional<std::string_view> scheme() const;

    friend bool operator==(const URLReference& a, const URLReference& b) { return a.text_ == b.text_; }

private:
    explicit URLReference(std::string text, std::size_t schemeLength)
        : text_(std::move(text)), schemeLength_(schemeLength) {}

    std::string text_;
    // 0 when there is no scheme.
    std::size_t schemeLength_ = 0;
};

}  // namespace quil_platform
