/*
 * Builds a JSON object as text and finds which fields differ from an earlier one. The Add methods
 * and AddJson go through Key, which notes in starts_ where the field begins in body_; Field cuts
 * fields out by those offsets. ChangesSince compares them by position, so both objects need the
 * same keys in the same order.
 */
#include "WebJson.h"

namespace controls::web {

namespace {

// Where char is signed, UTF-8 bytes from 0x80 up are negative and without the cast would count as
// control characters.
bool NeedsEscape(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    // Runs of plain characters go in whole; only the few that need it are escaped.
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!NeedsEscape(c)) continue;
        out.append(text.data() + from, i - from);
        from = i + 1;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            const auto byte = static_cast<unsigned char>(c);
            const char escaped[6] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
            out.append(escaped, sizeof escaped);
        }
    }
    // The run after the last escape, or the whole text if nothing was escaped.
    out.append(text.data() + from, text.size() - from);
    out += '"';
}

std::string JsonString(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    AppendJsonString(out, text);
    return out;
}

void TJson::Key(std::string_view key) {
    if (!body_.empty()) body_ += ',';
    // Noted after the comma, so a field starts at its key's opening quote.
    starts_.push_back(body_.size());
    AppendJsonString(body_, key);
    body_ += ':';
}

std::string_view TJson::Field(std::size_t index) const {
    const std::size_t start = starts_[index];
    // The 1 taken off is the comma before the next field: in "a":1,"b":2 the starts are 0 and 6,
    // and field 0 is the first 5 characters.
    const std::size_t end = index + 1 < starts_.size() ? starts_[index + 1] - 1 : body_.size();
    return std::string_view(body_).substr(start, end - start);
}

std::string TJson::ChangesSince(const TJson& before) const {
    std::string out = "{";
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        const std::string_view field = Field(i);
        // A field past the end of before counts as changed, so against an empty object every field
        // is given.
        if (i < before.starts_.size() && before.Field(i) == field) continue;
        // Size 1 is the opening brace alone, so the first field written gets no comma.
        if (out.size() > 1) out += ',';
        out += field;
    }
    return out + "}";
}

TJson& TJson::Add(std::string_view key, std::string_view value) {
    Key(key);
    AppendJsonString(body_, value);
    return *this;
}

TJson& TJson::Add(std::string_view key, int value) {
    Key(key);
    body_ += std::to_string(value);
    return *this;
}

TJson& TJson::Add(std::string_view key, bool value) {
    Key(key);
    body_ += value ? "true" : "false";
    return *this;
}

TJson& TJson::Add(std::string_view key, const std::vector<std::string>& values) {
    Key(key);
    body_ += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) body_ += ',';
        AppendJsonString(body_, values[i]);
    }
    body_ += ']';
    return *this;
}

TJson& TJson::Add(std::string_view key, const std::vector<int>& values) {
    Key(key);
    body_ += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) body_ += ',';
        body_ += std::to_string(values[i]);
    }
    body_ += ']';
    return *this;
}

TJson& TJson::AddJson(std::string_view key, std::string_view json) {
    Key(key);
    // Goes in unescaped, so it must already be a complete JSON value.
    body_ += json;
    return *this;
}

}  // namespace controls::web
