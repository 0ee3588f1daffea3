/*
 * Writes a form's menu tree as nested JSON and finds a chosen item again from its path of indexes.
 * Both sides count positions in Items(), so a path fits only while the order stays as it was
 * written.
 */
#include "WebMenu.h"

#include <charconv>

#include "WebJson.h"

namespace controls::web {

namespace {

// Recurses into each item; one without children gets an empty array, which ends the recursion.
std::string ItemsJson(const TMenuItem& parent) {
    std::string json = "[";
    for (const auto& item : parent.Items()) {
        if (json.size() > 1) json += ',';
        json += TJson().Add("caption", item->Caption()).AddJson("items", ItemsJson(*item)).Text();
    }
    return json + "]";
}

// The item at path below root, or nullptr.
TMenuItem* ItemAt(TMenuItem& root, const std::string& path) {
    TMenuItem* item = &root;
    const char* p = path.data();
    const char* end = p + path.size();
    while (p < end) {
        std::size_t index = 0;
        const auto [next, error] = std::from_chars(p, end, index);
        // The index is unsigned, so a minus sign, a letter or an overflowing number fails here
        // too.
        if (error != std::errc() || index >= item->Items().size()) return nullptr;
        item = item->Items()[index].get();
        p = next;
        if (p == end) break;
        // Refuses "1x" and "1."; "1.0" goes on to parse the 0.
        if (*p != '.' || p + 1 == end) return nullptr;
        ++p;
    }
    // An empty path skips the loop and leaves root, which is no item.
    return item == &root ? nullptr : item;
}

}  // namespace

std::string MenuJson(const TMainMenu& menu) { return ItemsJson(menu.Items()); }

void ChooseMenuItem(TMainMenu& menu, const std::string& path, TApplication& application) {
    TMenuItem* item = ItemAt(menu.Items(), path);
    if (!item || !item->Items().empty()) return;
    application.Dispatch([item] { item->Click(); });
}

}  // namespace controls::web
