#pragma once
// The state an element is to show, written as a JSON object for the page's script.

#include <string>
#include <string_view>
#include <vector>

namespace controls::web {

// A JSON string literal: quoted, with quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view text);
// The same, appended to out.
void AppendJsonString(std::string& out, std::string_view text);

class TJson {
public:
    TJson& Add(std::string_view key, std::string_view value);
    TJson& Add(std::string_view key, const char* value) { return Add(key, std::string_view(value)); }
    TJson& Add(std::string_view key, const std::string& value) { return Add(key, std::string_view(value)); }
    TJson& Add(std::string_view key, int value);
    TJson& Add(std::string_view key, bool value);
    TJson& Add(std::string_view key, const std::vector<std::string>& values);
    TJson& Add(std::string_view key, const std::vector<int>& values);
    // A value already written as JSON (an object or array built by hand).
    TJson& AddJson(std::string_view key, std::string_view json);

    std::string Text() const { return "{" + body_ + "}"; }
    // The fields that are not as in before, as an object: each whose key and value differ from
    // the field in its place in before, every field when before has none.
    std::string ChangesSince(const TJson& before) const;

private:
    void Key(std::string_view key);
    // The field at index, "key":value.
    std::string_view Field(std::size_t index) const;

    std::string body_;
    std::vector<std::size_t> starts_;  // where each field begins in body_
};

}  // namespace controls::web
