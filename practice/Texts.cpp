/*
 * Looks texts up through one shared translator, giving them back unchanged while none is set, and
 * puts figures into translated sentences.
 */
#include "Texts.h"

namespace practice::texts {

namespace {
TTranslator translator = nullptr;
}

void SetTranslator(TTranslator t) { translator = t; }

std::string_view Translated(std::string_view text) { return Translated("Practice", text); }

std::string_view Translated(std::string_view context, std::string_view text) {
    return translator ? translator(context, text) : text;
}

std::string Filled(std::string_view sentence,
                   std::initializer_list<std::pair<std::string_view, std::string>> figures) {
    std::string text(Translated(sentence));
    for (const auto& [name, value] : figures) {
        const std::string mark = "{" + std::string(name) + "}";
        // The search goes on after the inserted value, so a value that contains the mark itself is
        // not filled again without end.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace practice::texts
