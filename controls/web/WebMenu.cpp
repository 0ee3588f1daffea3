/*
 * Writes a main menu's tree and its current state as JSON, and applies the page's pointer acts to
 * the menu. Both directions name a title or an item by the same text, built in MenuStateJson and
 * read by PlaceOf. An index of -1 stands for none throughout.
 */
#include "WebMenu.h"

#include <charconv>
#include <optional>
#include <string>

#include "WebJson.h"

namespace controls::web {

namespace {

// Calls itself for each item's own items; an item without any gets an empty array, which ends the
// recursion.
std::string ItemsJson(const TMenuItem& parent) {
    std::string json = "[";
    for (const auto& item : parent.Items()) {
        if (json.size() > 1) json += ',';
        json += TJson().Add("name", item->Name()).Add("caption", item->Caption()).AddJson("items", ItemsJson(*item)).Text();
    }
    return json + "]";
}

// A place "menu" or "menu.item", each a number; nothing for anything else.
struct TPlace {
    int menu = -1;
    int item = -1;
};
// "1.0" reads menu 1, stops at the dot and reads item 0; "1" leaves item at -1, which means the
// title. "", "-1", "1." and "1.0x" all give nothing.
std::optional<TPlace> PlaceOf(const std::string& text) {
    TPlace place;
    const char* p = text.data();
    const char* end = p + text.size();
    auto [next, error] = std::from_chars(p, end, place.menu);
    if (error != std::errc() || place.menu < 0) return std::nullopt;
    if (next == end) return place;
    if (*next != '.') return std::nullopt;
    const auto [last, itemError] = std::from_chars(next + 1, end, place.item);
    if (itemError != std::errc() || last != end || place.item < 0) return std::nullopt;
    return place;
}

}  // namespace

std::string MenuJson(const TMainMenu& menu) { return ItemsJson(menu.Items()); }

std::string MenuStateJson(const TMainMenu& menu) {
    const TMainMenu::TPlace focused = menu.Focused();
    std::string focus;
    if (focused.menu >= 0) focus = std::to_string(focused.menu);
    if (focused.item >= 0) focus += "." + std::to_string(focused.item);
    return TJson().Add("active", menu.Active()).Add("open", menu.OpenMenu()).Add("focus", focus).Text();
}

void MenuInput(TMainMenu& menu, TWebVerb verb, const std::string& a, TApplication& application) {
    // Handled before the place is read, as leaving needs none.
    if (verb == TWebVerb::MenuLeave) {
        application.Dispatch([&] { menu.Leave(); });
        return;
    }
    const auto place = PlaceOf(a);
    if (!place) return;
    // Each verb acts only on its own kind of place: Menu with "1" or MenuPress with "1.0" does
    // nothing, while MenuPoint takes both.
    const bool item = place->item >= 0;
    application.Dispatch([&] {
        switch (verb) {
        case TWebVerb::Menu:
            if (item) menu.ClickItem(place->menu, place->item);
            break;
        case TWebVerb::MenuPress:
            if (!item) menu.PressTitle(place->menu);
            break;
        case TWebVerb::MenuOpen:
            if (!item) menu.OpenTitle(place->menu);
            break;
        case TWebVerb::MenuPoint:
            if (item) menu.PointItem(place->menu, place->item);
            else menu.PointTitle(place->menu);
            break;
        default:
            break;
        }
    });
}

}  // namespace controls::web
