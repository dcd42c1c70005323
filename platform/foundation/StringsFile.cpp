/*
 * Reads key and value strings files. The raw bytes are first turned into UTF-8 according to their
 * byte-order mark, then `Parser` walks the text with a single offset, collecting `"key" =
 * "value";` statements. Errors are thrown as `ParseError` from wherever parsing fails and caught
 * in `run`, which keeps them as a message carrying a line and column; pairs read before the error
 * stay in the result. `read` puts the file's path in front of any message and reports a file that
 * cannot be read itself.
 */
#include "platform/foundation/StringsFile.h"

#include "platform/foundation/TextUtilities.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace quil_platform {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// UTF-16 (after its byte-order mark) to UTF-8; unpaired surrogates become U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        // Each unit is two bytes in the order the mark gave: bytes 0x41 0x00 read little-endian
        // give 0x0041.
        return static_cast<char32_t>(bigEndian ? (first << 8 | second) : (second << 8 | first));
    };
    std::string text;
    // The `i + 1 < size` test stops before a trailing odd byte, which is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t unit = unitAt(i);
        // A high surrogate joins only when a whole second unit follows and is a low one: D83D DE00
        // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the extra `i += 2` skips the
        // consumed low unit.
        if (isHighSurrogate(unit) && i + 3 < bytes.size() && isLowSurrogate(unitAt(i + 2))) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00);
            i += 2;
        }
        TextUtilities::appendUtf8(text, unit);
    }
    return text;
}

std::string toUtf8(std::string_view data) {
    // Only a UTF-8 mark is stripped with the rest kept as it is; text with no mark is taken to be
    // UTF-8 already.
    if (data.starts_with("\xEF\xBB\xBF")) return std::string(data.substr(3));
    if (data.starts_with("\xFF\xFE")) return utf16ToUtf8(data.substr(2), false);
    if (data.starts_with("\xFE\xFF")) return utf16ToUtf8(data.substr(2), true);
    return std::string(data);
}

struct ParseError {
    std::string message;
};

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    StringsFile::Result run() {
        StringsFile::Result result;
        try {
            for (skipBlanksAndComments(); !atEnd(); skipBlanksAndComments()) {
                auto [key, value] = statement();
                // A repeated key keeps the value of its last statement.
                result.pairs[std::move(key)] = std::move(value);
            }
        } catch (const ParseError& error) {
            result.error = error.message;
        }
        return result;
    }

private:
    std::pair<std::string, std::string> statement() {
        std::string key = token("a key");
        skipBlanksAndComments();
        if (peek() == ';') {  // `"key";` stands for `"key" = "key";`
            ++offset_;
            return {key, key};
        }
        expect('=', "'=' after the key \"" + key + "\"");
        skipBlanksAndComments();
        std::string value = token("a value for the key \"" + key + "\"");
        skipBlanksAndComments();
        expect(';', "';' after the value of the key \"" + key + "\"");
        return {std::move(key), std::move(value)};
    }

    std::string token(const std::string& what) {
        // A key or value is either quoted text or a bare run of word characters; anything else,
        // including the end of the text, where `peek` gives NUL, fails.
        if (peek() == '"') return quoted();
        std::string word;
        while (!atEnd() && isWordCharacter(peek())) word.push_back(text_[offset_++]);
        if (word.empty()) fail("expected " + what);
        return word;
    }

    static bool isWordCharacter(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-' ||
               c == '$' || c == ':' || c == '/';
    }

    std::string quoted() {
        const std::size_t start = offset_++;
        std::string text;
        while (!atEnd()) {
            const char c = text_[offset_++];
            if (c == '"') return text;
            if (c == '\\') {
                escape(text);
            } else {
                text.push_back(c);
            }
        }
        // The offset goes back to the opening quote so that the error points at where the
        // unterminated text began rather than at the end of the file.
        offset_ = start;
        fail("unterminated quoted text");
    }

    void escape(std::string& text) {
        if (atEnd()) fail("unterminated quoted text");
        const char c = text_[offset_++];
        switch (c) {
            case 'n': text.push_back('\n'); break;
            case 't': text.push_back('\t'); break;
            case 'r': text.push_back('\r'); break;
            case 'u':
            case 'U': TextUtilities::appendUtf8(text, unicodeEscape()); break;
            default: text.push_back(c);  // \" \\ and any other escaped character stand for themselves
        }
    }

    // \uXXXX after the 'u'; a high surrogate takes the low one of a following \uXXXX with it.
    char32_t unicodeEscape() {
        char32_t c = hexDigits();
        if (!isHighSurrogate(c)) return isLowSurrogate(c) ? replacementCharacter : c;
        if (text_.substr(offset_, 2) != "\\u" && text_.substr(offset_, 2) != "\\U") {
            return replacementCharacter;
        }
        offset_ += 2;
        const char32_t low = hexDigits();
        if (!isLowSurrogate(low)) return replacementCharacter;
        return 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
    }

    char32_t hexDigits() {
        char32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            if (atEnd() || !std::isxdigit(static_cast<unsigned char>(peek()))) {
                fail("expected four hexadecimal digits after \\u");
            }
            const char digit = text_[offset_++];
            // Exactly four digits in either case are read: "00e9" gives ((0·16+0)·16+14)·16+9 =
            // 233, which is U+00E9.
            value = value * 16 +
                    static_cast<char32_t>(std::isdigit(static_cast<unsigned char>(digit))
                                              ? digit - '0'
                                              : std::tolower(static_cast<unsigned char>(digit)) -
                                                    'a' + 10);
        }
        return value;
    }

    void skipBlanksAndComments() {
        while (!atEnd()) {
            if (std::isspace(static_cast<unsigned char>(peek()))) {
                ++offset_;
            } else if (text_.substr(offset_, 2) == "//") {
                const auto end = text_.find('\n', offset_);
                offset_ = end == std::string_view::npos ? text_.size() : end + 1;
            } else if (text_.substr(offset_, 2) == "/*") {
                const auto end = text_.find("*/", offset_ + 2);
                if (end == std::string_view::npos) fail("unterminated comment");
                offset_ = end + 2;
            } else {
                return;
            }
        }
    }

    void expect(char c, const std::string& what) {
        if (peek() != c) fail("expected " + what);
        ++offset_;
    }

    [[noreturn]] void fail(const std::string& message) const {
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < offset_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) {
                ++column;
            }
        }
        std::ostringstream text;
        text << "line " << line << ", column " << column << ": " << message;
        throw ParseError{text.str()};
    }

    bool atEnd() const { return offset_ >= text_.size(); }
    // Giving NUL at the end lets `expect` and `token` fail with their own messages instead of
    // reading past the view.
    char peek() const { return atEnd() ? '\0' : text_[offset_]; }

    std::string_view text_;
    std::size_t offset_ = 0;
};

}  // namespace

StringsFile::Result StringsFile::parse(std::string_view data) {
    // `text` must outlive the parser, which holds only a view into it.
    const std::string text = toUtf8(data);
    return Parser(text).run();
}

StringsFile::Result StringsFile::read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream data;
    if (stream) data << stream.rdbuf();
    // An unopened stream and a failed read both give an error with no pairs.
    if (!stream || stream.bad()) {
        return Result{{}, "cannot read the strings file \"" + file.string() + "\""};
    }
    Result result = parse(data.str());
    if (result.error) result.error = file.string() + ": " + *result.error;
    return result;
}

}  // namespace quil_platform
